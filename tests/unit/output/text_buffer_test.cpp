#include "output/text_buffer.h"

#include <string>

#include <gtest/gtest.h>

namespace zp {
namespace {

// Keys: '<' '>' '^' 'v' arrows, '[' Home, ']' End, '|' Enter,
// '#' Backspace, '~' Delete; every other character is typed.
void Play(TextBuffer& buffer, const std::wstring& keys) {
  for (wchar_t key : keys) {
    switch (key) {
      case L'<':
        buffer.Left();
        break;
      case L'>':
        buffer.Right();
        break;
      case L'^':
        buffer.Up();
        break;
      case L'v':
        buffer.Down();
        break;
      case L'[':
        buffer.Home();
        break;
      case L']':
        buffer.End();
        break;
      case L'|':
        buffer.NewLine();
        break;
      case L'#':
        buffer.Backspace();
        break;
      case L'~':
        buffer.Delete();
        break;
      default:
        buffer.Insert(key);
    }
  }
}

TEST(TextBufferTest, EditingKeys) {
  struct Case {
    const char* text;
    const wchar_t* keys;
    const char* result;
    int row;
    int col;
  };
  const Case kCases[] = {
      {"", L"abc", "abc", 0, 3},
      {"ab\rcd", L"v]|x", "ab\rcd\rx", 2, 1},
      {"ab\rcd", L">|", "a\rb\rcd", 1, 0},
      {"ab\rcd", L"v#", "abcd", 0, 2},
      {"ab\rcd", L"]~", "abcd", 0, 2},
      {"ab\rcd", L"v<", "ab\rcd", 0, 2},
      {"ab\rcd", L"]>", "ab\rcd", 1, 0},
      {"abc\rd", L"]v^", "abc\rd", 0, 1},
      {"a", L"<#", "a", 0, 0},
      {"a", L"]~", "a", 0, 1},
      {"äb", L">ü", "äüb", 0, 2},
      {"ab\r", L"vvx", "ab\rx", 1, 1},
      {"a\rb", L"v]|", "a\rb\r", 2, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    TextBuffer buffer;
    buffer.SetText(c.text);
    Play(buffer, c.keys);
    EXPECT_EQ(buffer.Text(), c.result);
    EXPECT_EQ(buffer.row(), c.row);
    EXPECT_EQ(buffer.col(), c.col);
  }
}

TEST(TextBufferTest, TextRoundTripsUnchanged) {
  for (const char* text : {"", "\r", "a\r\rb", "Größe\r", "x\ry\rz"}) {
    TextBuffer buffer;
    buffer.SetText(text);
    EXPECT_EQ(buffer.Text(), text);
  }
}

TEST(TextBufferTest, MovesAreClampedToTheText) {
  TextBuffer buffer;
  buffer.SetText("eins\rzwei\rdrei");
  buffer.Down(14);
  EXPECT_EQ(buffer.row(), 2);
  buffer.MoveTo(1, 99);
  EXPECT_EQ(buffer.col(), 4);
  buffer.Up(14);
  EXPECT_EQ(buffer.row(), 0);
  EXPECT_EQ(buffer.LineCount(), 3);
  EXPECT_EQ(buffer.Line(1), L"zwei");
}

}  // namespace
}  // namespace zp
