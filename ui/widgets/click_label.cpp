/*
 * Adds a click handler and lasting colours to a label; SetColours stores the colours and
 * resetColors puts them on, each time it is called.
 */
#include "ui/widgets/click_label.h"

namespace zp {

ClickLabel::ClickLabel(finalcut::FWidget* parent) : Label{parent} {}

void ClickLabel::SetClickHandler(std::function<void()> handler) {
  on_click_ = std::move(handler);
}

void ClickLabel::SetColours(finalcut::FColor fore, finalcut::FColor back) {
  if (own_colours_ && fore == fore_ && back == back_)
    return;
  own_colours_ = true;
  fore_ = fore;
  back_ = back;
  resetColors();
  if (isShown())
    redraw();
}

void ClickLabel::onMouseDown(finalcut::FMouseEvent* ev) {
  if (ev->getButton() != finalcut::MouseButton::Left)
    return;
  // A set handler replaces the toolkit's own click handling, which runs only without one.
  if (on_click_) {
    on_click_();
    return;
  }
  FLabel::onMouseDown(ev);
}

void ClickLabel::resetColors() {
  // The base class sets its theme colours first; the other way round they would overwrite the
  // label's own.
  FLabel::resetColors();
  if (!own_colours_)
    return;
  setForegroundColor(fore_);
  setBackgroundColor(back_);
}

}  // namespace zp
