#ifndef ZP_UI_WIDGETS_VALUE_LABEL_BOX_H_
#define ZP_UI_WIDGETS_VALUE_LABEL_BOX_H_

#include <initializer_list>

#include <final/final.h>

#include "statistics/hit_analysis.h"
#include "ui/widgets/picture_box.h"

namespace zp {

// The small label (bzGrafik, 3 x 8) that shows the value of a chart column
// while the mouse button is held on the chart; a child of the chart
// picture, hidden otherwise.
class ValueLabelBox final : public PictureBox {
 public:
  static constexpr int kWidth = 8;
  static constexpr int kHeight = 3;

  explicit ValueLabelBox(finalcut::FWidget* parent);

  // At the label's place (cells from 0 inside the chart), the caption in
  // the chart's back colour on its fore colour.
  void ShowValue(const ValueLabel& label, finalcut::FColor chart_fore,
                 finalcut::FColor chart_back);
  // Hides it and redraws the chart where it stood.
  void HideValue();
};

// Shows or hides a container with the given children of it: a hidden
// container does not stop its children from drawing themselves when their
// content changes.
void SetShownWithChildren(finalcut::FWidget& container,
                          std::initializer_list<finalcut::FWidget*> children,
                          bool shown);

}  // namespace zp

#endif  // ZP_UI_WIDGETS_VALUE_LABEL_BOX_H_
