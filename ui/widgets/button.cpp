/*
 * Sends Up and Down to chosen controls and leaves other keys to the toolkit's button, after
 * HandOnToFocus has had the first chance at each key.
 */
#include "ui/widgets/button.h"

#include "ui/widgets/key_kinds.h"

namespace zp {

using finalcut::FKey;

Button::Button(finalcut::FString&& text, finalcut::FWidget* parent)
    : FButton{std::move(text), parent} {}

void Button::SetFocusTargets(finalcut::FWidget* up, finalcut::FWidget* down) {
  up_target_ = up;
  down_target_ = down;
}

void Button::onKeyPress(finalcut::FKeyEvent* ev) {
  if (HandOnToFocus(*this, ev))
    return;
  const FKey key = ev->key();
  finalcut::FWidget* target = key == FKey::Up     ? up_target_
                              : key == FKey::Down ? down_target_
                                                  : nullptr;
  if (!target) {
    FButton::onKeyPress(ev);
    return;
  }
  // The key is used up even when the target is disabled, so the focus then stays here instead of
  // moving the toolkit's way.
  ev->accept();
  if (target->isEnabled())
    MoveFocusTo(this, target);
}

}  // namespace zp
