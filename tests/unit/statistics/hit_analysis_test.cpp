#include "statistics/hit_analysis.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/draw_store.h"
#include "core/text_width.h"
#include "tests/unit/support/draw_notation.h"

namespace zp {
namespace {

using test::AddDraws;
using test::MarkRow;

// The line with marked spans in brackets: " 17/98:  3 [ 7] 12 ...".
std::string Bracketed(const std::vector<TextSpan>& line) {
  std::string text;
  for (const TextSpan& span : line) {
    text += span.marked ? "[" + span.text + "]" : span.text;
  }
  return text;
}

std::string Plain(const std::vector<TextSpan>& line) {
  std::string text;
  for (const TextSpan& span : line)
    text += span.text;
  return text;
}

class HitAnalysisTest : public ::testing::Test {
 protected:
  void Score(int start_week, int start_year, int end_week, int end_year) {
    SetEvaluationRange(state_, MakeRangePosition(start_week, start_year - 1900),
                       MakeRangePosition(end_week, end_year - 1900));
    ResetHitClassCounts(state_);
    ScoreDraws(state_);
  }

  AppState state_;
};

TEST_F(HitAnalysisTest, HitRowLineMarksNumbersAndShowsTheClass) {
  AddDraws(state_, {
                       "17/1998  3 7 12 19 33 40 +25",  // 3 + Zusatzzahl
                       " 5/2003  1 2 3 7 12 19",        // 3, no Zusatzzahl
                       "52/2010  3 7 12 19 25 41 +45",  // 5 + Zusatzzahl
                       " 1/2011  3 7 12 19 25 40 +45",  // 4, Zusatzzahl plain
                       " 2/2011  5 6 8 9 10 11 +7",     // 0, Zusatzzahl plain
                   });
  MarkRow(state_, {3, 7, 12, 25, 41, 45});
  Score(1, 1990, 53, 2020);
  struct Case {
    int draw;
    const char* line;
  };
  const Case kCases[] = {
      {0, " 17/98: [ 3] [ 7] [12] 19 33 40 / [25]  :  3+T."},
      {1, "  5/03:  1  2 [ 3] [ 7] [12] 19 / ..  :  3 T."},
      {2, " 52/10: [ 3] [ 7] [12] 19 [25] [41] / [45]  :  5+T."},
      {3, "  1/11: [ 3] [ 7] [12] 19 [25] 40 / 45  :  4 T."},
      {4, "  2/11:  5  6  8  9 10 11 /  7  :  0 T."},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.draw);
    const auto line = HitRowLine(state_, c.draw * kWordsPerDraw);
    EXPECT_EQ(Bracketed(line), c.line);
    EXPECT_EQ(TextWidth(Plain(line)), 39);
  }
}

TEST_F(HitAnalysisTest, PagesOfAClassAndOfAllHits) {
  AddDraws(state_, {
                       " 1/2000  1 2 3 4 5 6",        // 6 hits
                       " 2/2000  10 11 12 13 14 15",  // 0
                       " 3/2000  1 20 21 22 23 24",   // 1
                       " 4/2000  1 2 3 30 31 32 +4",  // 3 + Zusatzzahl
                       " 5/2000  1 40 41 42 43 44",   // 1
                       " 6/2001  1 45 46 47 48 49",   // 1, outside the range
                       " 7/2000  2 40 41 42 43 44",   // 1
                   });
  MarkRow(state_, {1, 2, 3, 4, 5, 6});
  Score(1, 2000, 53, 2000);
  EXPECT_EQ(HitRowTotal(state_, 1), 3);
  EXPECT_EQ(HitRowTotal(state_, kClassAllHits), 5);
  EXPECT_EQ(HitRowTotal(state_, 0), 1);

  struct Case {
    int hit_class, first, count;
    std::vector<int> draws;
  };
  const Case kCases[] = {
      {1, 0, 10, {2, 4, 6}},
      {1, 1, 1, {4}},
      {1, 3, 10, {}},
      {kClassAllHits, 0, 10, {0, 2, 3, 4, 6}},
      {kClassAllHits, 2, 2, {3, 4}},
      {0, 0, 10, {1}},
      {kClassThreePlusZusatz, 0, 10, {3}},
      {kClassFivePlusZusatz, 0, 10, {}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.hit_class << " from " << c.first);
    std::vector<int> words;
    for (int d : c.draws)
      words.push_back(d * kWordsPerDraw);
    EXPECT_EQ(HitRowsPage(state_, c.hit_class, c.first, c.count), words);
  }
}

TEST(HitRowsBarTest, MaximumIsTotalMinusNineOrBothZero) {
  struct Case {
    int total, value;
    ScrollBarState bar;
  };
  constexpr Case kCases[] = {
      {100, 0, {91, 0}}, {100, 91, {91, 91}}, {100, 92, {0, 0}},
      {10, 0, {1, 0}},   {9, 0, {0, 0}},      {3, 0, {0, 0}},
      {0, 0, {0, 0}},    {20, 15, {0, 0}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.total << " at " << c.value);
    EXPECT_EQ(HitRowsBar(c.total, c.value), c.bar);
  }
}

TEST(ScrolledValueTest, KeysOfTheListAndOfTheGraph) {
  using K = ScrollKey;
  struct Case {
    K key;
    int value, maximum;
    bool graph;
    int result;
  };
  constexpr Case kCases[] = {
      {K::kPageUp, 25, 91, false, 15},   {K::kPageUp, 10, 91, false, 0},
      {K::kPageUp, 3, 91, false, 0},     {K::kPageDown, 0, 91, false, 10},
      {K::kPageDown, 81, 91, false, 91}, {K::kPageDown, 80, 91, false, 90},
      {K::kEnd, 5, 91, false, 91},       {K::kHome, 50, 91, false, 0},
      {K::kPageDown, 0, 20, true, 10},   {K::kPageDown, 10, 20, true, 19},
      {K::kPageDown, 19, 20, true, 19},  {K::kEnd, 0, 20, true, 19},
      {K::kPageUp, 20, 20, true, 10},    {K::kHome, 20, 20, true, 0},
      {K::kPageDown, 0, 0, false, 0},    {K::kEnd, 0, 0, false, 0},
      {K::kPageUp, 0, 0, false, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.key) << " " << c.value
                                    << "/" << c.maximum << " " << c.graph);
    EXPECT_EQ(ScrolledValue(c.key, c.value, c.maximum, c.graph), c.result);
  }
}

TEST_F(HitAnalysisTest, WeekChartCountsTheClassPerWeek) {
  AddDraws(state_, {
                       " 1/2000  1 2 3 4 5 6",
                       " 1/2001  1 2 3 4 5 7",  // 5 hits
                       " 1/2002  1 8 9 10 11 12", "53/2004  1 2 8 9 10 11",
                       " 2/2003  8 9 10 11 12 13",  // 0 hits
                   });
  MarkRow(state_, {1, 2, 3, 4, 5, 6});
  Score(1, 2000, 53, 2010);
  const ResultValues all = CountWeekHits(state_, kClassAllHits);
  EXPECT_EQ(all[1], 3);
  EXPECT_EQ(all[53], 1);
  EXPECT_EQ(all[2], 0);
  EXPECT_EQ(all[60], 0);

  const ResultValues none = CountWeekHits(state_, 0);
  EXPECT_EQ(none[1], 0);
  EXPECT_EQ(none[2], 1);

  // Week 1 holds three, week 53 one, the maximum 3 is below the six rows: one
  // cell per draw, a zero week shows its cap in the bottom row.
  const std::vector<std::string> rows = {
      "┌" + Repeat("┬", 53),
      "├" + Repeat("┼", 53),
      "├" + Repeat("┼", 53),
      "├┴" + Repeat("┼", 52),
      "├▌" + Repeat("┼", 52),
      "├▌" + Repeat("┼", 51) + "┴",
      "├▌" + Repeat("┴", 51) + "▌",
      "└┬───┬────┬────┬────┬────┬────┬────┬────┬────┬────┬───",
      " 1        10        20        30        40        50  ",
  };
  EXPECT_EQ(WeekChartRows(all), rows);

  const auto left = VisibleWeekChart(rows, 0);
  ASSERT_EQ(left.size(), 9u);
  EXPECT_EQ(left[8], " 1        10        20        30        40");
  EXPECT_EQ(left[6], "├▌" + Repeat("┴", 40));
  const auto right = VisibleWeekChart(rows, 20);
  ASSERT_EQ(right.size(), 9u);
  for (const auto& row : right)
    EXPECT_EQ(TextWidth(row), 34) << row;
  EXPECT_EQ(right[8], "20        30        40        50  ");
  EXPECT_EQ(right[5], Repeat("┼", 33) + "┴");
}

TEST_F(HitAnalysisTest, ValueLabelFollowsThePointerAndTheScroll) {
  ResultValues weeks{};
  for (int week = 1; week <= 53; ++week)
    weeks[week] = week * 2;
  struct Case {
    double x, y;
    int offset;
    ValueLabel label;
  };
  const Case kCases[] = {
      {12, 5, 0, {4, 3, " 24"}},  {3, 1, 0, {3, 1, " 6"}},
      {9, 3, 0, {1, 1, " 18"}},   {8.5, 2.5, 0, {8, 0, " 16"}},
      {12, 5, 20, {4, 3, " 64"}}, {0, 0, 0, {0, 0, " 0"}},
      {41, 8, 20, {33, 6, " 0"}},  // column 61 lies beyond week 53
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << "+" << c.offset);
    EXPECT_EQ(WeekGraphValueLabel(weeks, c.x, c.y, c.offset), c.label);
  }
}

TEST_F(HitAnalysisTest, InformationPanelLines) {
  state_.FileName = "LOTTO.ZP6";
  SetEvaluationRange(state_, MakeRangePosition(1, 55),
                     MakeRangePosition(0, 126));
  MarkRow(state_, {3, 11, 19, 25, 38});
  const std::vector<std::string> five = {
      " Dateiname       : LOTTO.ZP6   ", " Auswertestart   : 01/1955",
      " Auswerteende    : 53/2025",      " Anzahl Zahlen   : 5",
      " Zahlengruppen   : ABCDF",        " Dekaden         : 01123",
      " Endzahlen       : 31958",        " Ungerade/Gerade : UUUUG",
      " Tief/Hoch       : TTTHH",
  };
  EXPECT_EQ(RowInfoLines(state_), five);

  MarkRow(state_, {45});
  std::vector<std::string> six = {
      " Dateiname       : LOTTO.ZP6   ", " Auswertestart   : 01/1955",
      " Auswerteende    : 53/2025",      " Anzahl Zahlen   : 6",
      " Zahlengruppen   : ABCDFG",       " Dekaden         : 011234",
      " Endzahlen       : 319585",       " Ungerade/Gerade : UUUUGU",
      " Tief/Hoch       : TTTHHH",       " Kombination-Nr  : 4.085.567",
  };
  EXPECT_EQ(RowInfoLines(state_), six);

  ClearNumberField(state_);
  ReadNumberField(state_);
  const auto none = RowInfoLines(state_);
  ASSERT_EQ(none.size(), 9u);
  EXPECT_EQ(none[3], " Anzahl Zahlen   : 0");
  EXPECT_EQ(none[4], " Zahlengruppen   : ");
}

}  // namespace
}  // namespace zp
