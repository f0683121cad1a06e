#include "ui/widgets/value_label_box.h"

namespace zp {

ValueLabelBox::ValueLabelBox(finalcut::FWidget* parent) : PictureBox{parent} {
  setGeometry({1, 1}, {kWidth, kHeight}, false);
  hide();
}

void ValueLabelBox::ShowValue(const ValueLabel& label,
                              finalcut::FColor chart_fore,
                              finalcut::FColor chart_back) {
  setPos({label.left + 1, label.top + 1}, false);
  Clear();
  SetBackColour(chart_fore);
  PrintText(label.caption, chart_back, false);
  show();
  redraw();
}

void ValueLabelBox::HideValue() {
  if (!isVisible())
    return;
  hide();
  if (finalcut::FWidget* chart = getParentWidget())
    chart->redraw();
}

void SetShownWithChildren(finalcut::FWidget& container,
                          std::initializer_list<finalcut::FWidget*> children,
                          bool shown) {
  if (!shown) {
    for (finalcut::FWidget* child : children)
      child->hide();
    container.hide();
    return;
  }
  container.show();
  for (finalcut::FWidget* child : children)
    child->show();
}

}  // namespace zp
