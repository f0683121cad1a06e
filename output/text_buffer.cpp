/*
 * Edits text kept as a list of wide-character lines with a cursor, converting to and from UTF-8
 * only when the whole text is set or fetched. The list keeps at least one line, and the column
 * runs from 0 to the line's length, just past its last character. The editing methods index with
 * the cursor unchecked.
 */
#include "output/text_buffer.h"

#include <algorithm>

#include "output/clipboard.h"
#include "output/cp437.h"

namespace zp {

TextBuffer::TextBuffer() : lines_(1) {}

void TextBuffer::SetText(std::string_view utf8) {
  lines_.clear();
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = utf8.find(kClipboardLineBreak, start);
    // For the last line end is npos, and substr cuts the huge count to what is left.
    lines_.push_back(Utf8ToWide(utf8.substr(start, end - start)));
    if (end == std::string_view::npos)
      break;
    start = end + 1;
  }
  row_ = 0;
  col_ = 0;
}

std::string TextBuffer::Text() const {
  std::string text;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (i > 0)
      text += kClipboardLineBreak;
    text += WideToUtf8(lines_[i]);
  }
  return text;
}

int TextBuffer::LineLength(int row) const {
  return static_cast<int>(lines_[row].size());
}

void TextBuffer::MoveTo(int row, int col) {
  row_ = std::clamp(row, 0, LineCount() - 1);
  // Uses the new row's length: column 9 moved to a line of 4 becomes 4.
  col_ = std::clamp(col, 0, LineLength(row_));
}

void TextBuffer::Left() {
  if (col_ > 0) {
    --col_;
  } else if (row_ > 0) {
    --row_;
    col_ = LineLength(row_);
  }
}

void TextBuffer::Right() {
  if (col_ < LineLength(row_)) {
    ++col_;
  } else if (row_ + 1 < LineCount()) {
    ++row_;
    col_ = 0;
  }
}

void TextBuffer::Up(int rows) {
  MoveTo(row_ - rows, col_);
}
void TextBuffer::Down(int rows) {
  MoveTo(row_ + rows, col_);
}
void TextBuffer::Home() {
  col_ = 0;
}
void TextBuffer::End() {
  col_ = LineLength(row_);
}

void TextBuffer::Insert(wchar_t c) {
  lines_[row_].insert(lines_[row_].begin() + col_, c);
  ++col_;
}

void TextBuffer::NewLine() {
  std::wstring tail = lines_[row_].substr(col_);
  lines_[row_].erase(col_);
  lines_.insert(lines_.begin() + row_ + 1, std::move(tail));
  ++row_;
  col_ = 0;
}

void TextBuffer::Backspace() {
  if (col_ == 0 && row_ == 0)
    return;
  // From column 0 this lands on the previous line's end, where Delete joins the lines.
  Left();
  Delete();
}

void TextBuffer::Delete() {
  if (col_ < LineLength(row_)) {
    lines_[row_].erase(col_, 1);
  } else if (row_ + 1 < LineCount()) {
    lines_[row_] += lines_[row_ + 1];
    lines_.erase(lines_.begin() + row_ + 1);
  }
}

}  // namespace zp
