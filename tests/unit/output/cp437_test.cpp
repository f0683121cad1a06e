#include "output/cp437.h"

#include <string>

#include <gtest/gtest.h>

namespace zp {
namespace {

TEST(Cp437Test, PrinterCharacters) {
  struct Case {
    const char* utf8;
    const char* cp437;
  };
  const Case kCases[] = {
      {"╔═╗║╚╝╟─╢", "\xC9\xCD\xBB\xBA\xC8\xBC\xC7\xC4\xB6"},
      {"▓░█▄▀", "\xB2\xB0\xDB\xDC\xDF"},
      {"Fünf Größe ÄÖÜäöüß",
       "F\x81nf Gr\x94\xE1"
       "e \x8E\x99\x9A\x84\x94\x81\xE1"},
      {"\f\r\n", "\f\r\n"},
      {"€ x", "? x"},
      {"\xFF"
       "a\xC3",
       "?a?"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(Utf8ToCp437(c.utf8), c.cp437);
  }
}

TEST(Cp437Test, EveryHighByteRoundTrips) {
  std::string bytes;
  for (int b = 0; b < 256; ++b)
    bytes += static_cast<char>(b);
  EXPECT_EQ(Utf8ToCp437(Cp437ToUtf8(bytes)), bytes);
}

TEST(Cp437Test, WideRoundTrip) {
  const std::string text = "Größe ║ € 𝄞";
  const std::wstring wide = Utf8ToWide(text);
  EXPECT_EQ(wide.size(), 11u);
  EXPECT_EQ(wide[1], L'r');
  EXPECT_EQ(wide[2], L'ö');
  EXPECT_EQ(WideToUtf8(wide), text);
  EXPECT_EQ(Utf8ToWide("a\xFF"), L"a?");
}

}  // namespace
}  // namespace zp
