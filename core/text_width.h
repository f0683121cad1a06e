#ifndef ZP_CORE_TEXT_WIDTH_H_
#define ZP_CORE_TEXT_WIDTH_H_

#include <string>
#include <string_view>

namespace zp {

// UTF-8 text helpers that count characters, not bytes: every character of the
// program (umlauts, box drawing, blocks) takes one screen cell.

// Number of characters in s.
int TextWidth(std::string_view s);
// s followed by blanks up to width characters; never cuts a longer s.
std::string PadRight(std::string_view s, int width);
// Blanks up to width characters, then s; never cuts a longer s.
std::string PadLeft(std::string_view s, int width);
// s without its first n characters ("" when s is shorter).
std::string DropChars(std::string_view s, int n);
// The first n characters of s (all of s when it is shorter).
std::string TakeChars(std::string_view s, int n);
// s n times in a row; "" for n <= 0.
std::string Repeat(std::string_view s, int n);

}  // namespace zp

#endif  // ZP_CORE_TEXT_WIDTH_H_
