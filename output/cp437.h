#ifndef ZP_OUTPUT_CP437_H_
#define ZP_OUTPUT_CP437_H_

#include <string>
#include <string_view>

namespace zp {

// UTF-8 text as code page 437 bytes for a printer. ASCII (controls included)
// passes unchanged; box drawing, blocks, umlauts and the other characters of
// the code page get their byte; anything else, and broken UTF-8, becomes "?".
std::string Utf8ToCp437(std::string_view utf8);

// Code page 437 bytes as UTF-8; bytes below 128 stay ASCII.
std::string Cp437ToUtf8(std::string_view cp437);

// UTF-8 as wide characters and back, for widgets that edit characters;
// broken UTF-8 becomes "?".
std::wstring Utf8ToWide(std::string_view utf8);
std::string WideToUtf8(std::wstring_view wide);

}  // namespace zp

#endif  // ZP_OUTPUT_CP437_H_
