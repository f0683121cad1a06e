#ifndef ZP_UI_OPTION_BUTTON_H_
#define ZP_UI_OPTION_BUTTON_H_

#include <functional>

#include <final/final.h>

namespace zp {

// An option button that also starts its window's computation: on a double
// click and on Enter, which the toolkit's option button would otherwise
// keep from the window's default button.
class OptionButton final : public finalcut::FRadioButton {
 public:
  OptionButton(const finalcut::FString& text, finalcut::FWidget* parent);

  void SetStartHandler(std::function<void()> handler);

  void onKeyPress(finalcut::FKeyEvent* ev) override;
  void onMouseDoubleClick(finalcut::FMouseEvent* ev) override;

 private:
  std::function<void()> on_start_;
};

}  // namespace zp

#endif  // ZP_UI_OPTION_BUTTON_H_
