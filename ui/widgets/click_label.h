#ifndef ZP_UI_WIDGETS_CLICK_LABEL_H_
#define ZP_UI_WIDGETS_CLICK_LABEL_H_

#include <functional>
#include <utility>

#include <final/final.h>

#include "ui/widgets/label.h"

namespace zp {

// A label that runs a handler on a left click and keeps the colours it was
// given through enable, disable and theme changes. SetColours redraws only
// when the colours change.
class ClickLabel : public Label {
 public:
  explicit ClickLabel(finalcut::FWidget* parent = nullptr);

  void SetClickHandler(std::function<void()> handler);
  void SetColours(finalcut::FColor fore, finalcut::FColor back);

  void onMouseDown(finalcut::FMouseEvent* ev) override;
  void resetColors() override;

 private:
  std::function<void()> on_click_;
  bool own_colours_ = false;
  finalcut::FColor fore_ = finalcut::FColor::Default;
  finalcut::FColor back_ = finalcut::FColor::Default;
};

// A description beside an option: a click selects the option, a double
// click starts the window's computation as well.
class DescriptionLabel final : public ClickLabel {
 public:
  using ClickLabel::ClickLabel;

  void SetDoubleClickHandler(std::function<void()> handler) {
    on_double_click_ = std::move(handler);
  }
  void onMouseDoubleClick(finalcut::FMouseEvent* ev) override {
    ClickLabel::onMouseDoubleClick(ev);
    if (on_double_click_)
      on_double_click_();
  }

 private:
  std::function<void()> on_double_click_;
};

}  // namespace zp

#endif  // ZP_UI_WIDGETS_CLICK_LABEL_H_
