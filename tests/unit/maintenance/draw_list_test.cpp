#include "maintenance/draw_list.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/app_state.h"
#include "core/draw_store.h"
#include "core/text_width.h"
#include "output/print_layout.h"
#include "tests/unit/support/draw_notation.h"
#include "tests/unit/support/temp_dir.h"

namespace zp {
namespace {

using Mode = DrawListMode;

std::string Shades(int n) {
  return Repeat("░", n);
}

DecodedDraw Draw(int week, int year, Row numbers, int zusatzzahl) {
  return {week, year - 1900, numbers, zusatzzahl};
}

TEST(DrawListTest, FormatDrawLineInBothLayouts) {
  struct Case {
    DecodedDraw draw;
    Mode mode;
    std::string line;
  };
  const Case kCases[] = {
      {Draw(5, 1996, {1, 2, 3, 4, 5, 49}, kNoZusatzzahl), Mode::kNumbers,
       "  5/1996:  1  2  3  4  5 49 / ..  AAAAAG  5T 1H 4U 2G   64"
       "          44"},
      {Draw(5, 1996, {1, 2, 3, 4, 5, 49}, kNoZusatzzahl), Mode::kDecades,
       "  5/1996:12345" + Shades(43) + "9          44"},
      {Draw(17, 1998, {3, 11, 19, 25, 38, 45}, 7), Mode::kNumbers,
       " 17/1998:  3 11 19 25 38 45 /  7  ABCDFG  3T 3H 5U 1G  141"
       "   4.085.567"},
      {Draw(17, 1998, {3, 11, 19, 25, 38, 45}, 7), Mode::kDecades,
       " 17/1998:" + Shades(2) + "3" + Shades(7) + "1" + Shades(7) + "9" +
           Shades(5) + "5" + Shades(12) + "8" + Shades(6) + "5" + Shades(4) +
           "   4.085.567"},
      {Draw(53, 2049, {44, 45, 46, 47, 48, 49}, 43), Mode::kNumbers,
       " 53/2049: 44 45 46 47 48 49 / 43  GGGGGG  0T 6H 3U 3G  279"
       "  13.983.816"},
      {Draw(1, 1955, {10, 20, 30, 40, 41, 42}, 1), Mode::kDecades,
       "  1/1955:" + Shades(9) + "0" + Shades(9) + "0" + Shades(9) + "0" +
           Shades(9) + "012" + Shades(7) + "  10.598.443"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.line);
    const std::string line = FormatDrawLine(c.draw, c.mode);
    EXPECT_EQ(line, c.line);
    EXPECT_EQ(TextWidth(line), 9 + 49 + 12);
  }
}

TEST(DrawListTest, KombiNrFollowsTheNumberRange) {
  // In 6 aus 42 the last row is the last combination of that range.
  EXPECT_EQ(FormatDrawLine(Draw(1, 2000, {37, 38, 39, 40, 41, 42}, 50),
                           Mode::kNumbers, 42)
                .substr(58),
            "   5.245.786");
}

TEST(DrawListTest, HeadersStandAboveTheirColumns) {
  const std::string numbers = DrawListHeader(Mode::kNumbers);
  EXPECT_EQ(numbers,
            " Wo/Jahr         Zahlen           Gruppe  Verteilung  Summe  "
            "Kombi-Nr");
  EXPECT_EQ(DrawListPrintHeader(Mode::kNumbers), TakeChars(numbers, 61));
  // Each "▌" stands above the cell of 10, 20, 30, 40.
  const std::string decades = DrawListHeader(Mode::kDecades);
  const std::string cells = TakeChars(DropChars(decades, 9), 49);
  for (int n : {10, 20, 30, 40}) {
    EXPECT_EQ(TakeChars(DropChars(cells, n - 1), 1), "▌") << n;
  }
  EXPECT_EQ(DropChars(decades, 61), "Kombi-Nr");
}

class DrawListStoreTest : public ::testing::Test {
 protected:
  // count draws in consecutive weeks from 1/1990, the first 1 2 3 4 5 6,
  // each following one shifted by one number.
  void AddWeeks(int count) {
    int index = DrawStoreEnd(state);
    for (int k = 0; k < count; ++k) {
      Row row{};
      for (int i = 0; i < 6; ++i)
        row[i] = 1 + k % 44 + i;
      ASSERT_TRUE(StoreDraw(state, 1 + k % 52, 90 + k / 52, row, 50, index));
      index += kWordsPerDraw;
    }
    state.LastDrawIndex = index / kWordsPerDraw - 1;
  }
  std::string LineOf(int k, Mode mode = Mode::kNumbers) {
    return FormatDrawLine(DecodeDrawAt(state, k * kWordsPerDraw), mode);
  }

  AppState state;
};

TEST_F(DrawListStoreTest, PageShowsHeaderAndUpToElevenDraws) {
  AddWeeks(5);
  const auto five = DrawPageLines(state, 0, Mode::kNumbers);
  ASSERT_EQ(five.size(), 6u);
  EXPECT_EQ(five[0], DrawListHeader(Mode::kNumbers));
  EXPECT_EQ(five[5], LineOf(4));
  const auto last = DrawPageLines(state, 4, Mode::kDecades);
  ASSERT_EQ(last.size(), 2u);
  EXPECT_EQ(last[0], DrawListHeader(Mode::kDecades));
  EXPECT_EQ(last[1], LineOf(4, Mode::kDecades));
  // Beyond the last draw the page stays as it was.
  EXPECT_TRUE(DrawPageLines(state, 5, Mode::kNumbers).empty());

  AddWeeks(20);
  const auto full = DrawPageLines(state, 3, Mode::kNumbers);
  ASSERT_EQ(full.size(), 12u);
  EXPECT_EQ(full[1], LineOf(3));
  EXPECT_EQ(full[11], LineOf(13));
}

TEST(DrawListMoveTest, MovesStayWithinTheList) {
  struct Case {
    DrawListMove move;
    int from;
    int last;
    int to;
  };
  using M = DrawListMove;
  constexpr Case kCases[] = {
      {M::kLineUp, 0, 4, 0},           {M::kLineUp, 3, 4, 2},
      {M::kLineDown, 4, 4, 4},         {M::kLineDown, 3, 4, 4},
      {M::kPageUp, 12, 100, 2},        {M::kPageUp, 9, 100, 0},
      {M::kPageDown, 85, 100, 95},     {M::kPageDown, 91, 100, 100},
      {M::kFirst, 57, 100, 0},         {M::kLast, 0, 4, 4},
      {M::kYearBack, 60, 100, 7},      {M::kYearBack, 40, 100, 0},
      {M::kYearBack, 53, 100, 0},      {M::kYearBack, 54, 100, 1},
      {M::kYearForward, 0, 4, 4},      {M::kYearForward, 0, 100, 53},
      {M::kYearForward, 47, 100, 100}, {M::kYearForward, 46, 100, 99},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.move) << " from "
                                    << c.from << " last " << c.last);
    EXPECT_EQ(MoveDrawListPosition(c.move, c.from, c.last), c.to);
  }
}

TEST_F(DrawListStoreTest, PrintLinesAreCutAndLimitedToFiftyThree) {
  AddWeeks(60);
  const auto lines = DrawListPrintLines(state, 2, Mode::kNumbers);
  ASSERT_EQ(lines.size(), 1u + 53u);
  EXPECT_EQ(lines[0], CenteredFrameLine(DrawListPrintHeader(Mode::kNumbers)));
  EXPECT_EQ(lines[1], CenteredFrameLine(TakeChars(LineOf(2), 60)));
  EXPECT_EQ(lines[53], CenteredFrameLine(TakeChars(LineOf(54), 60)));
  // On paper a line stops after the sum.
  EXPECT_EQ(TakeChars(LineOf(2), 60), TakeChars(LineOf(2), 58) + "  ");

  const auto tail = DrawListPrintLines(state, 58, Mode::kDecades);
  ASSERT_EQ(tail.size(), 3u);
  EXPECT_EQ(tail[2],
            CenteredFrameLine(TakeChars(LineOf(59, Mode::kDecades), 60)));
}

TEST_F(DrawListStoreTest, PrintDrawListWritesHeadWithoutRange) {
  AddWeeks(3);
  state.FileName = "LOTTO.ZP6";
  const test::TempDir dir;
  const std::string path = dir.path("LISTE.PRN");
  {
    PrintChannel channel(path);
    PrintDrawList(channel, state, 1, Mode::kNumbers, "31.12.26");
  }
  std::ifstream in(path, std::ios::binary);
  const std::string data{std::istreambuf_iterator<char>(in), {}};

  std::string expected;
  std::vector<std::string> lines = ReportHeaderLines(
      state, "Reihen anzeigen", "", kHeaderFileOnly, "31.12.26");
  for (const auto& l : DrawListPrintLines(state, 1, Mode::kNumbers))
    lines.push_back(l);
  for (const auto& l : ReportFooterLines())
    lines.push_back(l);
  for (const auto& l : lines)
    expected += std::string(kPrintMargin) + l + "\r\n";
  expected += "\f\f";
  EXPECT_EQ(data, expected);
  EXPECT_EQ(data.find("Bereich"), std::string::npos);
  EXPECT_NE(data.find("Datei: LOTTO.ZP6"), std::string::npos);
}

}  // namespace
}  // namespace zp
