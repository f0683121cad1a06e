#ifndef ZP_UI_COUNT_BOX_H_
#define ZP_UI_COUNT_BOX_H_

#include <functional>

#include <final/final.h>

#include "ui/number_box.h"

namespace zp {

// A number box that reports when the focus leaves it, for windows that
// rewrite a count in its fixed format when the user moves on.
//
// A box of n digits takes one digit more while typing: a text of n or more
// characters is cut to its first n with the cursor before the last, so the
// digit typed next replaces the last one.
class CountBox : public NumberBox {
 public:
  explicit CountBox(finalcut::FWidget* parent = nullptr);

  void SetDigits(int digits);
  // Runs after every edit by the user, once the text is cut.
  void SetChangeHandler(std::function<void()> handler);
  void SetLeaveHandler(std::function<void()> handler);
  // Home (and Page Up, when the page keys do not already move by
  // SetFocusTargets) moves the focus to home, End (Page Down) to end;
  // either may be null.
  void SetJumpTargets(finalcut::FWidget* home, finalcut::FWidget* end);

  void onFocusOut(finalcut::FFocusEvent* ev) override;
  void onKeyPress(finalcut::FKeyEvent* ev) override;

 protected:
  void FocusLeaving() override;

 private:
  void CutToDigits();

  int digits_ = 2;
  std::function<void()> on_change_;
  std::function<void()> on_leave_;
  finalcut::FWidget* home_target_ = nullptr;
  finalcut::FWidget* end_target_ = nullptr;
};

}  // namespace zp

#endif  // ZP_UI_COUNT_BOX_H_
