#include "core/text_width.h"

#include <cstddef>

namespace zp {
namespace {

bool IsContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u;
}

// Byte offset at which character n starts; s.size() when s has fewer.
std::size_t ByteOffsetOfChar(std::string_view s, int n) {
  std::size_t i = 0;
  for (int count = 0; i < s.size(); ++i) {
    if (!IsContinuationByte(s[i]) && count++ == n)
      return i;
  }
  return s.size();
}

}  // namespace

int TextWidth(std::string_view s) {
  int width = 0;
  for (char c : s) {
    if (!IsContinuationByte(c))
      ++width;
  }
  return width;
}

std::string PadRight(std::string_view s, int width) {
  std::string result(s);
  const int missing = width - TextWidth(s);
  if (missing > 0)
    result.append(static_cast<std::size_t>(missing), ' ');
  return result;
}

std::string PadLeft(std::string_view s, int width) {
  const int missing = width - TextWidth(s);
  std::string result(missing > 0 ? static_cast<std::size_t>(missing) : 0, ' ');
  result.append(s);
  return result;
}

std::string DropChars(std::string_view s, int n) {
  if (n <= 0)
    return std::string(s);
  return std::string(s.substr(ByteOffsetOfChar(s, n)));
}

std::string TakeChars(std::string_view s, int n) {
  if (n <= 0)
    return {};
  return std::string(s.substr(0, ByteOffsetOfChar(s, n)));
}

std::string Repeat(std::string_view s, int n) {
  std::string result;
  if (n <= 0)
    return result;
  result.reserve(s.size() * static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i)
    result.append(s);
  return result;
}

}  // namespace zp
