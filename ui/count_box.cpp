#include "ui/count_box.h"

namespace zp {

CountBox::CountBox(finalcut::FWidget* parent) : NumberBox{parent} {
  NumberBox::SetChangeHandler([this] {
    CutToDigits();
    if (on_change_)
      on_change_();
  });
  SetDigits(digits_);
}

void CountBox::SetDigits(int digits) {
  digits_ = digits;
  setMaxLength(static_cast<std::size_t>(digits + 1));
}

void CountBox::SetChangeHandler(std::function<void()> handler) {
  on_change_ = std::move(handler);
}

void CountBox::CutToDigits() {
  const finalcut::FString text = getText();
  if (text.getLength() < static_cast<std::size_t>(digits_))
    return;
  setText(text.left(static_cast<std::size_t>(digits_)));
  // The toolkit counts this position from 1: digits_ puts the cursor
  // before the last digit.
  setCursorPosition(static_cast<std::size_t>(digits_));
  redraw();
}

void CountBox::SetLeaveHandler(std::function<void()> handler) {
  on_leave_ = std::move(handler);
}

void CountBox::SetJumpTargets(finalcut::FWidget* home, finalcut::FWidget* end) {
  home_target_ = home;
  end_target_ = end;
}

void CountBox::onKeyPress(finalcut::FKeyEvent* ev) {
  using finalcut::FKey;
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
  ev->accept();
  FocusLeaving();
  if (auto* box = dynamic_cast<SelectingLineEdit*>(target))
    box->FocusSelected();
  else
    target->setFocus();
  redraw();
  target->redraw();
}

void CountBox::onFocusOut(finalcut::FFocusEvent* ev) {
  NumberBox::onFocusOut(ev);
  FocusLeaving();
}

void CountBox::FocusLeaving() {
  if (on_leave_)
    on_leave_();
}

}  // namespace zp
