#include "statistics/statistic_chart.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/text_width.h"

namespace zp {
namespace {

using Rows = std::vector<std::string>;

TEST(StatisticChartTest, FixedRulerSets) {
  struct Case {
    RulerSet set;
    RulerRows rows;
  };
  const Case kCases[] = {
      {RulerSet::kNumbers,
       {"└┬───┬────┬────┬────┬────┬────┬────┬────┬────┬───┬┘",
        " 1   5    10   15   20   25   30   35   40   45  49",
        "                        Zahl                       "}},
      {RulerSet::kGroups,
       {"└┬───┬────┬────┬────┬────┬────┬────┬────┬────┬───┬┘",
        " 1   5    10   15   20   25   30   35   40   45  49",
        "                       Gruppe                      "}},
      {RulerSet::kGaps,
       {"└┬───┬────┬────┬────┬────┬────┬────┬────┬────┬────┬────┬────┬┘",
        " 1   5    10   15   20   25   30   35   40   45   50   55   60",
        "                            Wochen                            "}},
      {RulerSet::kWeeks,
       {"└┬───┬────┬────┬────┬────┬────┬────┬────┬────┬────┬───┘",
        " 1   5    10   15   20   25   30   35   40   45   50   ",
        "                         Woche                         "}},
      {RulerSet::kRuns,
       {"└┬───┬────┬────┬────┬────┬────┬────┬────┬────┬───┘",
        " 1   5    10   15   20   25   30   35   40   45   ",
        "                       Gruppe                     "}},
      {RulerSet::kYears,
       {"└┬────┬────┬────┬────┬────┬────┬────┬────┬────┬────┬────┬────┘",
        "1955  60   65   70   75   80   85   90   95  2000  05   10    ",
        "                              Jahr                            "}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.set));
    EXPECT_EQ(FixedRulerRows(c.set), c.rows);
  }
}

TEST(StatisticChartTest, YearRulerOfALaterRange) {
  const RulerRows rows = YearRulerRows(1967);
  EXPECT_EQ(rows[0],
            "└───┬────┬────┬────┬────┬────┬────┬────┬────┬────┬────┬────┬─┘");
  EXPECT_EQ(rows[1],
            "   1970  75   80   85   90   95  2000  05   10   15   20   25 ");
  EXPECT_EQ(rows[2], FixedRulerRows(RulerSet::kYears)[2]);
  EXPECT_EQ(YearRulerRows(1955), FixedRulerRows(RulerSet::kYears));
}

TEST(StatisticChartTest, PlacementCentresTheChart) {
  struct Case {
    int columns;
    ChartPlacement placement;
  };
  const Case kCases[] = {
      {49, {6, 51}}, {60, {0, 62}},  {53, {4, 55}},
      {48, {6, 50}}, {30, {16, 32}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.columns);
    EXPECT_EQ(ShowBarChartPlacement(c.columns), c.placement);
  }
}

TEST(StatisticChartTest, RowsGetTheirRightBorderAndTheRuler) {
  const std::vector<int> values = {1, 0, 2};
  const RulerRows ruler = {"└┬┬┬┘", " 1 3 ", " Zahl"};
  EXPECT_EQ(StatisticChartRows(values, ruler),
            (Rows{"┌┬┬┬┐", "├┼┼┼┤", "├┼┼┼┤", "├┼┼┼┤", "├┼┼┼┤", "├┼┼┼┤", "├┼┼┼┤",
                  "├┼┼┴┤", "├┴┼▌┤", "├▌┴▌┤", "└┬┬┬┘", " 1 3 ", " Zahl"}));
}

TEST(StatisticChartTest, ValueLabelEndsAtThePointer) {
  AppState state;
  for (int i = 0; i <= 100; ++i)
    state.ResultCounts[i] = 100 + i;
  state.ResultCounts[3] = -4;
  struct Case {
    double x;
    double y;
    int offset;
    ValueLabel label;
  };
  const Case kCases[] = {
      {3.4, 5.0, 0, {3, 3, "-4"}},        {10.6, 1.0, 0, {3, 1, " 111"}},
      {9.0, 2.5, 0, {1, 0, " 109"}},      {0.4, 0.0, 0, {0, 0, " 100"}},
      {20.0, 12.0, 12, {12, 10, " 132"}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(ChartValueLabel(state, c.x, c.y, c.offset), c.label);
  }
}

}  // namespace
}  // namespace zp
