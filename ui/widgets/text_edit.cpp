#include "ui/widgets/text_edit.h"

#include <algorithm>

#include "ui/widgets/key_kinds.h"

namespace zp {

using finalcut::FKey;

TextEdit::TextEdit(finalcut::FWidget* parent) : FWidget{parent} {
  setFocusable(true);
  // Shown by the toolkit while the box has the focus. setFocus() sends no
  // focus event, so this cannot wait for onFocusIn.
  setVisibleCursor(true);
}

void TextEdit::SetText(std::string_view utf8) {
  buffer_.SetText(utf8);
  top_ = 0;
  left_ = 0;
  if (isShown())
    redraw();
}

bool TextEdit::HandleKey(FKey key) {
  switch (key) {
    case FKey::Left:
      buffer_.Left();
      break;
    case FKey::Right:
      buffer_.Right();
      break;
    case FKey::Up:
      buffer_.Up();
      break;
    case FKey::Down:
      buffer_.Down();
      break;
    case FKey::Home:
      buffer_.Home();
      break;
    case FKey::End:
      buffer_.End();
      break;
    case FKey::Page_up:
      buffer_.Up(Rows() - 1);
      break;
    case FKey::Page_down:
      buffer_.Down(Rows() - 1);
      break;
    case FKey::Return:
    case FKey::Enter:
      buffer_.NewLine();
      break;
    case FKey::Backspace:
    case FKey::Erase:
      buffer_.Backspace();
      break;
    case FKey::Del_char:
      buffer_.Delete();
      break;
    default:
      if (!IsCharacterKey(key))
        return false;
      buffer_.Insert(static_cast<wchar_t>(key));
  }
  return true;
}

void TextEdit::onKeyPress(finalcut::FKeyEvent* ev) {
  if (!HandleKey(ev->key()))
    return;
  ev->accept();
  KeepCursorVisible();
  redraw();
}

void TextEdit::onMouseDown(finalcut::FMouseEvent* ev) {
  if (ev->getButton() != finalcut::MouseButton::Left)
    return;
  if (!hasFocus())
    setFocus();
  buffer_.MoveTo(top_ + ev->getY() - 1, left_ + ev->getX() - 1);
  KeepCursorVisible();
  redraw();
}

void TextEdit::onMouseDoubleClick(finalcut::FMouseEvent* ev) {
  onMouseDown(ev);
}

void TextEdit::onFocusIn(finalcut::FFocusEvent*) {
  redraw();
}

void TextEdit::onFocusOut(finalcut::FFocusEvent*) {
  redraw();
}

void TextEdit::KeepCursorVisible() {
  top_ = std::clamp(top_, buffer_.row() - Rows() + 1, buffer_.row());
  left_ = std::clamp(left_, buffer_.col() - Columns() + 1, buffer_.col());
}

void TextEdit::draw() {
  const auto& theme = getColorTheme();
  setColor(theme->inputfield_active_fg, theme->inputfield_active_bg);
  for (int y = 0; y < Rows(); ++y) {
    std::wstring cells(static_cast<std::size_t>(Columns()), L' ');
    const int row = top_ + y;
    if (row < buffer_.LineCount()) {
      const std::wstring& line = buffer_.Line(row);
      if (left_ < static_cast<int>(line.size()))
        line.copy(cells.data(), cells.size(), static_cast<std::size_t>(left_));
    }
    print() << finalcut::FPoint{1, y + 1} << finalcut::FString{cells};
  }
  setCursorPos({1 + buffer_.col() - left_, 1 + buffer_.row() - top_});
}

}  // namespace zp
