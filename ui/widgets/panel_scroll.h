#ifndef ZP_UI_WIDGETS_PANEL_SCROLL_H_
#define ZP_UI_WIDGETS_PANEL_SCROLL_H_

#include <final/final.h>

#include "ui/widgets/range_scroll.h"

namespace zp {

// A scroll bar of the result panels: the keyboard stays with the window's
// buttons, so a click on the bar hands the focus back to bKombiNr.
class PanelScroll final : public RangeScroll {
 public:
  PanelScroll(finalcut::Orientation orientation, finalcut::FWidget* parent,
              finalcut::FWidget& focus_target);

  void onMouseDown(finalcut::FMouseEvent* ev) override;

 private:
  finalcut::FWidget& focus_target_;
};

}  // namespace zp

#endif  // ZP_UI_WIDGETS_PANEL_SCROLL_H_
