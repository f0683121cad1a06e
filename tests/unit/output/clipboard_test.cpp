#include "output/clipboard.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/app_state.h"
#include "core/text_width.h"
#include "tests/unit/support/draw_notation.h"

namespace zp {
namespace {

using Lines = std::vector<std::string>;

constexpr long long kPlentyOfMemory = 1LL << 30;

std::string Separator() {
  return std::string(58, '-');
}

AppState MarkedFirst(int count) {
  AppState state;
  for (int n = 1; n <= count; ++n)
    MarkNumber(state, n);
  ReadNumberField(state);
  return state;
}

TEST(ClipboardTest, ClearedClipboardIsTheSeparatorLine) {
  AppState state;
  state.ClipboardText = "alt";
  ClearClipboard(state);
  EXPECT_EQ(state.ClipboardText, Separator() += '\r');
  EXPECT_EQ(TextWidth(state.ClipboardText), 59);
  EXPECT_EQ(ClipboardSize(state), 0);
}

TEST(ClipboardTest, NumberLinesBreakAfter57Characters) {
  EXPECT_EQ(ClipboardNumberLines(MarkedFirst(0)), Lines{"Zahlen  :"});
  EXPECT_EQ(ClipboardNumberLines(MarkedFirst(16)),
            Lines{"Zahlen  :  1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16"});
  EXPECT_EQ(ClipboardNumberLines(MarkedFirst(17)),
            (Lines{"Zahlen  :  1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16",
                   "          17"}));
  const Lines all = ClipboardNumberLines(MarkedFirst(49));
  EXPECT_EQ(all,
            (Lines{"Zahlen  :  1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16",
                   "          17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 32",
                   "          33 34 35 36 37 38 39 40 41 42 43 44 45 46 47 48 "
                   "49"}));
  EXPECT_EQ(TextWidth(all[2]), 60);
}

TEST(ClipboardTest, BlockOfSixMarkedNumbers) {
  AppState state;
  state.FileName = "LOTTO.ZP6";
  SetEvaluationRange(state, MakeRangePosition(1, 55),
                     MakeRangePosition(27, 126));
  test::MarkRow(state, {3, 11, 19, 25, 38, 45});
  // By code: 0..6 hits, 7 = 5 + Zusatzzahl, 8 = 3 + Zusatzzahl.
  state.HitClassCounts = {2000, 1500, 700, 90, 3, 1, 0, 123456, 4};
  EXPECT_EQ(HitAnalysisBlock(state),
            "Datei   :  LOTTO.ZP6    (Bereich  1/55 - 27/26)\r"
            "Zahlen  :  3 11 19 25 38 45\r"
            "             0T   1T   2T   3T  3+T   4T   5T  5+T   6T\r"
            "Ergebnis:  2000 1500  700   90    4    3    1.....    0\r" +
                Separator() + "\r");
}

TEST(ClipboardTest, AppendGrowsTheTextByTheBlock) {
  AppState state;
  ClearClipboard(state);
  test::MarkRow(state, {1, 2, 3, 4, 5, 6});
  const std::string block = HitAnalysisBlock(state);
  ASSERT_TRUE(ClipboardAppendHitAnalysis(state, kPlentyOfMemory));
  ASSERT_TRUE(ClipboardAppendHitAnalysis(state, kPlentyOfMemory));
  std::string expected = Separator();
  expected += '\r';
  expected += block;
  expected += block;
  EXPECT_EQ(state.ClipboardText, expected);
  EXPECT_EQ(ClipboardSize(state), 2 * TextWidth(block));
}

TEST(ClipboardTest, LimitsCountCharactersAndFreeMemory) {
  struct Case {
    int chars;
    long long free_memory;
    bool appended;
  };
  constexpr Case kCases[] = {
      {29999, kPlentyOfMemory, true},  {30000, kPlentyOfMemory, false},
      {31000, kPlentyOfMemory, false}, {100, 100 + 10001, true},
      {100, 100 + 10000, false},       {100, 0, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.chars);
    AppState state;
    // Umlauts take two bytes: the limit counts characters.
    state.ClipboardText = std::string("ä") + std::string(c.chars - 1, 'x');
    const std::string before = state.ClipboardText;
    EXPECT_EQ(ClipboardAppendHitAnalysis(state, c.free_memory), c.appended);
    EXPECT_EQ(state.ClipboardText,
              c.appended ? before + HitAnalysisBlock(state) : before);
  }
}

TEST(ClipboardStatusTest, CountsCharactersBeyondTheHeading) {
  struct Case {
    std::string clipboard;
    long long free_bytes;
    const char* expected;
  };
  const std::string heading(59, '-');
  const Case kCases[] = {
      {"", 123456, "  Zwischenspeicher = 0 Byte  ( 123456 )"},
      {heading, 0, "  Zwischenspeicher = 0 Byte  ( 0 )"},
      {heading + "Zahl 17 ▓ äöü\r\n", 8589934592LL,
       "  Zwischenspeicher = 15 Byte  ( 8589934592 )"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.expected);
    AppState state;
    state.ClipboardText = c.clipboard;
    EXPECT_EQ(ClipboardStatusText(state, c.free_bytes), c.expected);
  }
}

}  // namespace
}  // namespace zp
