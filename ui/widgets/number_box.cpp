/*
 * Filters the keys of a line edit in a fixed order: focus moves first, then refused characters,
 * then a selected text, then the length limit, and last the toolkit's own editing.
 */
#include "ui/widgets/number_box.h"

#include <string>

#include "ui/widgets/key_kinds.h"
#include "ui/widgets/message_box.h"

namespace zp {

using finalcut::FKey;

NumberBox::NumberBox(finalcut::FWidget* parent) : SelectingLineEdit{parent} {}

void NumberBox::SetChangeHandler(std::function<void()> handler) {
  on_change_ = std::move(handler);
}

// Skips anything but digits, so "1?2" gives 12. Without a digit the result is fallback, while "0"
// gives 0.
int NumberBox::Value(int fallback) const {
  const std::string text = getText().toString();
  int value = 0;
  bool any = false;
  for (char c : text) {
    if (c < '0' || c > '9')
      continue;
    value = value * 10 + (c - '0');
    any = true;
  }
  return any ? value : fallback;
}

void NumberBox::onKeyPress(finalcut::FKeyEvent* ev) {
  if (HandOnToFocus(*this, ev))
    return;
  const FKey key = ev->key();
  if (MoveFocusByKey(key)) {
    ev->accept();
    return;
  }
  const bool passes = Passes(key);
  if (IsCharacterKey(key) && !passes) {
    if (filter_ != KeyFilter::kDigitsQuietly)
      Beep();
    ev->accept();
    return;
  }
  if (!passes && !IsEraseKey(key)) {
    if (IsCursorKey(key)) {
      TakeSelection(key);
      FLineEdit::onKeyPress(ev);
    }
    return;  // Alt+letter, F-keys, Tab and Enter go on to the dialog.
  }
  const finalcut::FString before = getText();
  // Comes before the length check, so that a key which TakeSelection uses up still works in a full
  // box.
  if (TakeSelection(key)) {
    ev->accept();
    NotifyChange();
    return;
  }
  if (passes && getText().getLength() >= getMaxLength()) {
    Beep();
    ev->accept();
    return;
  }
  FLineEdit::onKeyPress(ev);
  ev->accept();
  // An erase key that removes nothing, as in an empty box, does not count as a change.
  if (getText() != before)
    NotifyChange();
}

bool NumberBox::Passes(FKey key) const {
  return IsDigitKey(key) ||
         (filter_ == KeyFilter::kDigitsAndQuestionMark && key == FKey('?'));
}

void NumberBox::NotifyChange() {
  if (on_change_)
    on_change_();
}

}  // namespace zp
