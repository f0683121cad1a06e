#ifndef ZP_UI_WIDGETS_OPTION_BUTTON_H_
#define ZP_UI_WIDGETS_OPTION_BUTTON_H_

#include <functional>

#include <final/final.h>

namespace zp {

// An option button that also starts its window's computation: on a double
// click and on Enter, which the toolkit's option button would otherwise
// keep from the window's default button. The toolkit ends a double click
// with one more click; that one is dropped, so it does not count as a new
// choice of the option after the computation.
//
// The box that has the focus leaves it before a click or an access key
// chooses the option, since its leave rule may disable the option (a count
// above 1 in "Glückszahlen"): a disabled option then takes neither the
// focus nor the choice, and the focus stays in the box.
class OptionButton final : public finalcut::FRadioButton {
 public:
  OptionButton(const finalcut::FString& text, finalcut::FWidget* parent);

  void SetStartHandler(std::function<void()> handler);

  void onKeyPress(finalcut::FKeyEvent* ev) override;
  void onAccel(finalcut::FAccelEvent* ev) override;
  void onMouseDown(finalcut::FMouseEvent* ev) override;
  void onMouseDoubleClick(finalcut::FMouseEvent* ev) override;
  void onMouseUp(finalcut::FMouseEvent* ev) override;

 private:
  // False when the leave rule of the focused control disabled the option.
  bool FocusedControlLeft();

  std::function<void()> on_start_;
  bool ending_double_click_ = false;
};

}  // namespace zp

#endif  // ZP_UI_WIDGETS_OPTION_BUTTON_H_
