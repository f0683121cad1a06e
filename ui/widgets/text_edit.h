#ifndef ZP_UI_WIDGETS_TEXT_EDIT_H_
#define ZP_UI_WIDGETS_TEXT_EDIT_H_

#include <string>
#include <string_view>

#include <final/final.h>

#include "output/text_buffer.h"

namespace zp {

// A multi-line text box: cursor keys, Home/End, Page Up/Down, typing
// inserts, Backspace and Delete join lines at their ends, Enter splits the
// line, a left click places the cursor. The text goes in and out as UTF-8
// with lines separated by a carriage return. Tab, Esc, Alt+letter and
// function keys pass on to the dialog.
class TextEdit : public finalcut::FWidget {
 public:
  explicit TextEdit(finalcut::FWidget* parent = nullptr);

  void SetText(std::string_view utf8);
  std::string Text() const { return buffer_.Text(); }

  void onKeyPress(finalcut::FKeyEvent* ev) override;
  void onMouseDown(finalcut::FMouseEvent* ev) override;
  // A second click soon after the first still places the cursor.
  void onMouseDoubleClick(finalcut::FMouseEvent* ev) override;
  void onFocusIn(finalcut::FFocusEvent* ev) override;
  void onFocusOut(finalcut::FFocusEvent* ev) override;

 protected:
  void draw() override;

 private:
  int Rows() const { return static_cast<int>(getHeight()); }
  int Columns() const { return static_cast<int>(getWidth()); }
  // Handles an editing or cursor key; false for keys that pass on.
  bool HandleKey(finalcut::FKey key);
  // Scrolls so that the cursor is inside the box.
  void KeepCursorVisible();

  TextBuffer buffer_;
  int top_ = 0;
  int left_ = 0;
};

}  // namespace zp

#endif  // ZP_UI_WIDGETS_TEXT_EDIT_H_
