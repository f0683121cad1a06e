#include "ui/count_box.h"

namespace zp {

CountBox::CountBox(finalcut::FWidget* parent) : NumberBox{parent} {}

void CountBox::SetLeaveHandler(std::function<void()> handler) {
  on_leave_ = std::move(handler);
}

void CountBox::onFocusOut(finalcut::FFocusEvent* ev) {
  NumberBox::onFocusOut(ev);
  if (on_leave_)
    on_leave_();
}

void StartingRadioButton::SetDoubleClickHandler(std::function<void()> handler) {
  on_double_click_ = std::move(handler);
}

void StartingRadioButton::onMouseDoubleClick(finalcut::FMouseEvent* ev) {
  FRadioButton::onMouseDoubleClick(ev);
  if (on_double_click_ && isEnabled())
    on_double_click_();
}

}  // namespace zp
