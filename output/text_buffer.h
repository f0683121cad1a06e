#ifndef ZP_OUTPUT_TEXT_BUFFER_H_
#define ZP_OUTPUT_TEXT_BUFFER_H_

#include <string>
#include <string_view>
#include <vector>

namespace zp {

// Editable lines of text with a cursor: the model behind the clipboard
// editor. The text goes in and out as UTF-8 with lines separated by a
// carriage return, so an unedited text comes back byte for byte.
class TextBuffer {
 public:
  TextBuffer();

  void SetText(std::string_view utf8);
  std::string Text() const;

  int LineCount() const { return static_cast<int>(lines_.size()); }
  const std::wstring& Line(int row) const { return lines_[row]; }
  int row() const { return row_; }
  int col() const { return col_; }

  // Puts the cursor at a row and column, clamped to the text.
  void MoveTo(int row, int col);
  // Left and Right wrap to the neighbouring line.
  void Left();
  void Right();
  void Up(int rows = 1);
  void Down(int rows = 1);
  void Home();
  void End();

  void Insert(wchar_t c);
  // Splits the line at the cursor.
  void NewLine();
  // Removes the character before the cursor, joining lines at a line start.
  void Backspace();
  // Removes the character at the cursor, joining lines at a line end.
  void Delete();

 private:
  int LineLength(int row) const;

  std::vector<std::wstring> lines_;
  int row_ = 0;
  int col_ = 0;
};

}  // namespace zp

#endif  // ZP_OUTPUT_TEXT_BUFFER_H_
