/*
 * Keeps a number box's text short by cutting it after each edit, and lets Home, End and the page
 * keys jump to other controls. The box takes the base class's change handler for itself, so the
 * caller's handler in on_change_ runs after Cut and sees the shortened text.
 */
#include "ui/widgets/count_box.h"

#include "ui/widgets/key_kinds.h"

namespace zp {

CountBox::CountBox(finalcut::FWidget* parent) : NumberBox{parent} {
  NumberBox::SetChangeHandler([this] {
    Cut();
    if (on_change_)
      on_change_();
  });
  SetRules(rules_);
}

// One character more than the length fits while typing, so the text can
// be cut after it.
void CountBox::SetRules(const CountBoxRules& rules) {
  rules_ = rules;
  SetKeyFilter(rules.filter);
  setMaxLength(static_cast<std::size_t>(rules.length + 1));
}

void CountBox::SetChangeHandler(std::function<void()> handler) {
  on_change_ = std::move(handler);
}

void CountBox::Cut() {
  const finalcut::FString text = getText();
  const auto length = static_cast<std::size_t>(rules_.length);
  if (text.getLength() < length)
    return;
  // With length 2 and caret 1, "12" stays as it is but the cursor goes behind the 1; inserting 3
  // gives "132", which is cut to "13".
  setText(text.left(length));
  // The toolkit counts this position from 1.
  setCursorPosition(static_cast<std::size_t>(rules_.caret) + 1);
  redraw();
}

void CountBox::SetJumpTargets(finalcut::FWidget* home, finalcut::FWidget* end) {
  home_target_ = home;
  end_target_ = end;
}

void CountBox::onKeyPress(finalcut::FKeyEvent* ev) {
  using finalcut::FKey;
  if (HandOnToFocus(*this, ev))
    return;
  const FKey key = ev->key();
  finalcut::FWidget* target = nullptr;
  if (key == FKey::Home || key == FKey::Page_up)
    target = home_target_;
  else if (key == FKey::End || key == FKey::Page_down)
    target = end_target_;
  if (!target) {
    NumberBox::onKeyPress(ev);
    return;
  }
  // A disabled target still uses up the key; the focus just does not move.
  ev->accept();
  if (target->isEnabled())
    MoveFocusTo(this, target);
}

}  // namespace zp
