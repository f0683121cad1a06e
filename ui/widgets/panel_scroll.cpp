/*
 * Lets the scroll bar handle a mouse press first and then gives the focus to focus_target_, which
 * must outlive the bar.
 */
#include "ui/widgets/panel_scroll.h"

namespace zp {

PanelScroll::PanelScroll(finalcut::Orientation orientation,
                         finalcut::FWidget* parent,
                         finalcut::FWidget& focus_target)
    : RangeScroll{orientation, parent}, focus_target_{focus_target} {
  setFocusable(false);
}

void PanelScroll::onMouseDown(finalcut::FMouseEvent* ev) {
  RangeScroll::onMouseDown(ev);
  focus_target_.setFocus();
  focus_target_.redraw();
}

}  // namespace zp
