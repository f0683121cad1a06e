/*
 * Puts checks in front of the toolkit's radio button. An access key or a left press first makes
 * the focused control give up the focus, and goes on only if the option is still enabled. Enter
 * and a double click run the start handler instead of choosing the option.
 */
#include "ui/widgets/option_button.h"

#include "ui/widgets/default_button.h"
#include "ui/widgets/key_kinds.h"

namespace zp {

using finalcut::FKey;

OptionButton::OptionButton(const finalcut::FString& text,
                           finalcut::FWidget* parent)
    : FRadioButton{text, parent} {}

void OptionButton::SetStartHandler(std::function<void()> handler) {
  on_start_ = std::move(handler);
}

void OptionButton::onKeyPress(finalcut::FKeyEvent* ev) {
  if (HandOnToFocus(*this, ev))
    return;
  if (on_start_ && EnterRunsDefault(*ev, false, on_start_))
    return;
  FRadioButton::onKeyPress(ev);
}

bool OptionButton::FocusedControlLeft() {
  finalcut::FWidget* focused = finalcut::FWidget::getFocusWidget();
  if (!focused || focused == this || !focused->hasFocus())
    return isEnabled();
  focused->unsetFocus();
  // Asked only after unsetFocus(), because losing the focus can run a rule that disables this
  // option.
  if (isEnabled())
    return true;
  focused->setFocus();
  focused->redraw();
  return false;
}

void OptionButton::onAccel(finalcut::FAccelEvent* ev) {
  if (!isEnabled())
    return;
  // Accepted even if the option then refuses, so that the key goes no further.
  ev->accept();
  if (FocusedControlLeft())
    FRadioButton::onAccel(ev);
}

void OptionButton::onMouseDown(finalcut::FMouseEvent* ev) {
  if (ev->getButton() == finalcut::MouseButton::Left && !FocusedControlLeft())
    return;
  FRadioButton::onMouseDown(ev);
}

void OptionButton::onMouseDoubleClick(finalcut::FMouseEvent* ev) {
  if (ev->getButton() == finalcut::MouseButton::Left && on_start_) {
    // Set before the handler runs, so a release that arrives during it is dropped too.
    ending_double_click_ = true;
    on_start_();
    return;
  }
  FRadioButton::onMouseDoubleClick(ev);
}

void OptionButton::onMouseUp(finalcut::FMouseEvent* ev) {
  if (!isEnabled())
    return;
  if (ending_double_click_ && ev->getButton() == finalcut::MouseButton::Left) {
    ending_double_click_ = false;
    return;
  }
  FRadioButton::onMouseUp(ev);
}

}  // namespace zp
