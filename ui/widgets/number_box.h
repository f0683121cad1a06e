#ifndef ZP_UI_WIDGETS_NUMBER_BOX_H_
#define ZP_UI_WIDGETS_NUMBER_BOX_H_

#include <functional>

#include <final/final.h>

#include "ui/widgets/selecting_line_edit.h"

namespace zp {

// Which characters a number box takes. Backspace, Delete, the cursor keys
// and the keys of the window (Alt+letter, F-keys, Tab, Enter) always pass.
enum class KeyFilter {
  kDigits,                 // digits; a beep at any other character
  kDigitsAndQuestionMark,  // digits and "?"; a beep at any other character
  kDigitsQuietly,          // digits; other characters are dropped silently
};

// A text box for numbers: the characters its filter lets pass, a beep at
// a digit beyond the maximum length, its text selected on entry (the first
// digit replaces it). Alt+letter and F-keys pass on even when the box is
// full.
class NumberBox : public SelectingLineEdit {
 public:
  explicit NumberBox(finalcut::FWidget* parent = nullptr);

  // Runs after every edit by the user.
  void SetChangeHandler(std::function<void()> handler);
  void SetKeyFilter(KeyFilter filter) { filter_ = filter; }
  // The text as a number; fallback when it is empty.
  int Value(int fallback = 0) const;

  void onKeyPress(finalcut::FKeyEvent* ev) override;

 private:
  bool Passes(finalcut::FKey key) const;
  void NotifyChange();

  std::function<void()> on_change_;
  KeyFilter filter_ = KeyFilter::kDigits;
};

}  // namespace zp

#endif  // ZP_UI_WIDGETS_NUMBER_BOX_H_
