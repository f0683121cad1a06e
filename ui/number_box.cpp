#include "ui/number_box.h"

#include <string>

#include "ui/message_box.h"

namespace zp {
namespace {

using finalcut::FKey;

bool IsDigitKey(FKey key) {
  return key >= FKey('0') && key <= FKey('9');
}

bool IsEraseKey(FKey key) {
  return key == FKey::Backspace || key == FKey::Erase || key == FKey::Del_char;
}

bool IsCharacterKey(FKey key) {
  return key >= FKey(0x20) && key < FKey(0x10000);
}

bool IsCursorKey(FKey key) {
  return key == FKey::Left || key == FKey::Right || key == FKey::Home ||
         key == FKey::End;
}

}  // namespace

NumberBox::NumberBox(finalcut::FWidget* parent) : FLineEdit{parent} {
  setShadow(false);
}

void NumberBox::SetFocusTargets(finalcut::FWidget* up,
                                finalcut::FWidget* down) {
  up_target_ = up;
  down_target_ = down;
}

void NumberBox::SetChangeHandler(std::function<void()> handler) {
  on_change_ = std::move(handler);
}

void NumberBox::SetValueText(const finalcut::FString& text) {
  setText(text);
  NotifyChange();
}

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

bool NumberBox::MoveFocus(FKey key) {
  finalcut::FWidget* target = nullptr;
  if (key == FKey::Up)
    target = up_target_;
  if (key == FKey::Down)
    target = down_target_;
  if (!target)
    return false;
  target->setFocus();
  target->redraw();
  redraw();
  return true;
}

void NumberBox::onKeyPress(finalcut::FKeyEvent* ev) {
  const FKey key = ev->key();
  if (MoveFocus(key)) {
    ev->accept();
    return;
  }
  const bool digit = IsDigitKey(key);
  if (IsCharacterKey(key) && !digit) {
    Beep();
    ev->accept();
    return;
  }
  if (!digit && !IsEraseKey(key)) {
    if (IsCursorKey(key)) {
      select_all_ = false;
      FLineEdit::onKeyPress(ev);
    }
    return;  // Alt+letter, F-keys, Tab and Enter go on to the dialog.
  }
  if (select_all_) {
    select_all_ = false;
    setText("");
    if (!digit) {
      ev->accept();
      redraw();
      NotifyChange();
      return;
    }
  }
  if (digit && getText().getLength() >= getMaxLength()) {
    Beep();
    ev->accept();
    return;
  }
  const finalcut::FString before = getText();
  FLineEdit::onKeyPress(ev);
  ev->accept();
  if (getText() != before)
    NotifyChange();
}

void NumberBox::onFocusIn(finalcut::FFocusEvent* ev) {
  FLineEdit::onFocusIn(ev);
  select_all_ = !getText().isEmpty();
  ShowSelection();
}

// FLineEdit has no selection of its own: the selected text is shown by
// printing it over the box in the selection colours.
void NumberBox::ShowSelection() {
  if (!select_all_ || !isShown())
    return;
  redraw();
  setColor(finalcut::FColor::Black, finalcut::FColor::Cyan);
  // FLineEdit draws its text from the second column.
  print() << finalcut::FPoint{2, 1} << getText();
}

void NumberBox::NotifyChange() {
  if (on_change_)
    on_change_();
}

}  // namespace zp
