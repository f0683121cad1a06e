#include "core/text_width.h"

#include <gtest/gtest.h>

namespace zp {
namespace {

TEST(TextWidthTest, CountsCharactersNotBytes) {
  EXPECT_EQ(TextWidth(""), 0);
  EXPECT_EQ(TextWidth("Null :"), 6);
  EXPECT_EQ(TextWidth("Fünf :"), 6);
  EXPECT_EQ(TextWidth("┌┬┼▌┴─"), 6);
  EXPECT_EQ(TextWidth("▓▓▓"), 3);
}

TEST(TextWidthTest, PadsToWidthWithoutCutting) {
  EXPECT_EQ(PadRight("Fünf", 6), "Fünf  ");
  EXPECT_EQ(PadLeft("Fünf", 6), "  Fünf");
  EXPECT_EQ(PadRight("├┼", 2), "├┼");
  EXPECT_EQ(PadRight("Sechs:", 3), "Sechs:");
  EXPECT_EQ(PadLeft("Sechs:", 3), "Sechs:");
  EXPECT_EQ(PadLeft("", 3), "   ");
  EXPECT_EQ(PadRight("ab", -1), "ab");
}

TEST(TextWidthTest, TakesAndDropsWholeCharacters) {
  struct Case {
    int n;
    const char* taken;
    const char* dropped;
  };
  constexpr Case kCases[] = {
      {-1, "", "äö▌x"}, {0, "", "äö▌x"}, {1, "ä", "ö▌x"},
      {3, "äö▌", "x"},  {4, "äö▌x", ""}, {9, "äö▌x", ""},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(TakeChars("äö▌x", c.n), c.taken);
    EXPECT_EQ(DropChars("äö▌x", c.n), c.dropped);
  }
}

TEST(TextWidthTest, Repeats) {
  EXPECT_EQ(Repeat("▓", 3), "▓▓▓");
  EXPECT_EQ(Repeat("ab", 2), "abab");
  EXPECT_EQ(Repeat("▓", 0), "");
  EXPECT_EQ(Repeat("▓", -2), "");
}

}  // namespace
}  // namespace zp
