#include "ui/widgets/range_scroll.h"

#include <algorithm>

namespace zp {

using finalcut::FKey;
using ScrollType = finalcut::FScrollbar::ScrollType;

RangeScroll::RangeScroll(finalcut::Orientation orientation,
                         finalcut::FWidget* parent)
    : FScrollbar{orientation, parent} {
  setFocusable(true);
  FScrollbar::setRange(0, max_ - min_);
  addCallback("change-value", this, &RangeScroll::cb_ChangeValue);
}

// The toolkit places the slider by value / (max - min), which is right
// only for a range from 0: it holds the offset from min.
void RangeScroll::SetRange(int min, int max) {
  const int value = std::clamp(Value(), min, std::max(min, max));
  min_ = min;
  max_ = std::max(min, max);
  FScrollbar::setRange(0, max_ - min_);
  setValue(value - min_);
  last_value_ = Value();
  if (isShown())
    redraw();
}

void RangeScroll::SetChangeHandler(std::function<void()> handler) {
  on_change_ = std::move(handler);
}

void RangeScroll::SetValue(int value) {
  Apply(value);
  if (isShown())
    redraw();
}

void RangeScroll::cb_ChangeValue() {
  int value = Value();
  switch (getScrollType()) {
    case ScrollType::StepBackward:
    case ScrollType::WheelUp:
      value -= small_change_;
      break;
    case ScrollType::StepForward:
    case ScrollType::WheelDown:
      value += small_change_;
      break;
    case ScrollType::PageBackward:
      value -= large_change_;
      break;
    case ScrollType::PageForward:
      value += large_change_;
      break;
    default:
      break;
  }
  Apply(value);
}

void RangeScroll::Apply(int value) {
  value = std::clamp(value, min_, max_);
  if (value != Value()) {
    setValue(value - min_);
    if (isShown())
      drawBar();
  }
  if (value == last_value_)
    return;
  last_value_ = value;
  if (on_change_)
    on_change_();
}

void RangeScroll::onKeyPress(finalcut::FKeyEvent* ev) {
  const FKey key = ev->key();
  int value = Value();
  if (key == FKey::Left || key == FKey::Up) {
    value -= small_change_;
  } else if (key == FKey::Right || key == FKey::Down) {
    value += small_change_;
  } else if (key == FKey::Page_up) {
    value -= large_change_;
  } else if (key == FKey::Page_down) {
    value += large_change_;
  } else if (key == FKey::Home) {
    value = min_;
  } else if (key == FKey::End) {
    value = max_;
  } else {
    return;  // Tab and the rest go on to the window.
  }
  ev->accept();
  SetValue(value);
}

void RangeScroll::onMouseDown(finalcut::FMouseEvent* ev) {
  FScrollbar::onMouseDown(ev);
  setFocus();
}

}  // namespace zp
