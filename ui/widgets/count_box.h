#ifndef ZP_UI_WIDGETS_COUNT_BOX_H_
#define ZP_UI_WIDGETS_COUNT_BOX_H_

#include <functional>

#include <final/final.h>

#include "ui/widgets/number_box.h"

namespace zp {

// How a count box keeps its text short: once it holds `length` characters
// or more it is cut to its first `length`, with the cursor after the first
// `caret` of them, so the next character typed goes there. filter says
// which characters pass.
struct CountBoxRules {
  int length = 2;
  int caret = 1;
  KeyFilter filter = KeyFilter::kDigits;
};

// The number box of the windows whose boxes hold a count of a few digits:
// cut while typing by its rules (two digits, the caret after the first,
// unless set otherwise), its text selected whenever it gets the focus, its
// leave handler run however the focus leaves it.
class CountBox : public NumberBox {
 public:
  explicit CountBox(finalcut::FWidget* parent = nullptr);

  void SetRules(const CountBoxRules& rules);
  // Runs after every edit by the user, once the text is cut.
  void SetChangeHandler(std::function<void()> handler);
  // Home (and Page Up, when the page keys do not already move by
  // SetFocusTargets) moves the focus to home, End (Page Down) to end;
  // either may be null.
  void SetJumpTargets(finalcut::FWidget* home, finalcut::FWidget* end);

  void onKeyPress(finalcut::FKeyEvent* ev) override;

 private:
  void Cut();

  CountBoxRules rules_;
  std::function<void()> on_change_;
  finalcut::FWidget* home_target_ = nullptr;
  finalcut::FWidget* end_target_ = nullptr;
};

}  // namespace zp

#endif  // ZP_UI_WIDGETS_COUNT_BOX_H_
