#ifndef ZP_OUTPUT_UTF8_H_
#define ZP_OUTPUT_UTF8_H_

#include <cstddef>
#include <string_view>

namespace zp {

// What NextCodePoint returns for a broken sequence; no code point decodes
// to it.
inline constexpr char32_t kInvalidCodePoint = 0xFFFFFFFF;

// Decodes the character at s[i] and advances i past it; kInvalidCodePoint
// for a broken sequence, of which one byte is consumed.
char32_t NextCodePoint(std::string_view s, std::size_t& i);

}  // namespace zp

#endif  // ZP_OUTPUT_UTF8_H_
