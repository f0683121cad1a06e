/*
 * Decodes UTF-8 one character at a time: the lead byte gives the length and each following byte
 * adds six bits.
 */
#include "output/utf8.h"

namespace zp {
namespace {

int SequenceLength(unsigned char lead) {
  if (lead < 0x80)
    return 1;
  if ((lead & 0xE0) == 0xC0)
    return 2;
  if ((lead & 0xF0) == 0xE0)
    return 3;
  if ((lead & 0xF8) == 0xF0)
    return 4;
  return 0;
}

}  // namespace

char32_t NextCodePoint(std::string_view s, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(s[i]);
  const int length = SequenceLength(lead);
  if (length == 0 || i + length > s.size()) {
    ++i;
    return kInvalidCodePoint;
  }
  // For length 3 the mask is 0x7F >> 3 = 0x0F.
  char32_t c = length == 1 ? lead : lead & (0x7F >> length);
  for (int k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(s[i + k]);
    if ((next & 0xC0) != 0x80) {
      // Skips just the lead, so a character that cuts this sequence short can still be decoded by
      // a later call.
      ++i;
      return kInvalidCodePoint;
    }
    c = (c << 6) | (next & 0x3F);
  }
  i += length;
  return c;
}

}  // namespace zp
