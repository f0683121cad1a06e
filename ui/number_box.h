#ifndef ZP_UI_NUMBER_BOX_H_
#define ZP_UI_NUMBER_BOX_H_

#include <functional>

#include <final/final.h>

#include "ui/selecting_line_edit.h"

namespace zp {

// A text box for numbers: digits, Backspace and Delete only, a beep at any
// other character and at a digit beyond the maximum length, its text
// selected on entry (the first digit replaces it). Alt+letter and F-keys
// pass on even when the box is full.
class NumberBox : public SelectingLineEdit {
 public:
  explicit NumberBox(finalcut::FWidget* parent = nullptr);

  // Runs after every edit by the user.
  void SetChangeHandler(std::function<void()> handler);
  // The text as a number; fallback when it is empty.
  int Value(int fallback = 0) const;
  // Lets one character other than the digits pass, as a pattern needs.
  void AcceptAlso(char c) { also_accepted_ = c; }

  void onKeyPress(finalcut::FKeyEvent* ev) override;

 private:
  void NotifyChange();

  std::function<void()> on_change_;
  char also_accepted_ = '0';
};

}  // namespace zp

#endif  // ZP_UI_NUMBER_BOX_H_
