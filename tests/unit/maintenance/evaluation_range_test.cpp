#include "maintenance/evaluation_range.h"

#include <gtest/gtest.h>

#include "core/app_state.h"
#include "core/draw.h"
#include "core/draw_store.h"

namespace zp {
namespace {

int PositionOf(int week, int year) {
  return MakeRangePosition(week, year - 1900);
}

TEST(EvaluationRangeTest, LabelsSplitWithTheWeekFiftyThreeRule) {
  struct Case {
    int position;
    const char* start;
    const char* end;
  };
  constexpr Case kCases[] = {
      {101 * 53, "Start (WW/JJJJ) : 53/2000", "Ende  (WW/JJJJ) : 53/2000"},
      {101 * 53 + 1, "Start (WW/JJJJ) : 01/2001", "Ende  (WW/JJJJ) : 01/2001"},
      {kFirstRangePosition, "Start (WW/JJJJ) : 01/1950",
       "Ende  (WW/JJJJ) : 01/1950"},
      {kLastRangePosition, "Start (WW/JJJJ) : 53/2049",
       "Ende  (WW/JJJJ) : 53/2049"},
      {7 + 96 * 53, "Start (WW/JJJJ) : 07/1996", "Ende  (WW/JJJJ) : 07/1996"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.position);
    EXPECT_EQ(StartLabelText(c.position), c.start);
    EXPECT_EQ(EndLabelText(c.position), c.end);
  }
}

TEST(EvaluationRangeTest, StartNeverPassesEnd) {
  AppState state;
  state.RangeDialogStart = PositionOf(10, 1995);
  state.RangeDialogEnd = PositionOf(20, 1995);

  MoveRangeStart(state, PositionOf(30, 1995));
  EXPECT_EQ(state.RangeDialogStart, PositionOf(20, 1995));
  MoveRangeStart(state, PositionOf(15, 1995));
  EXPECT_EQ(state.RangeDialogStart, PositionOf(15, 1995));

  MoveRangeEnd(state, PositionOf(2, 1995));
  EXPECT_EQ(state.RangeDialogEnd, PositionOf(15, 1995));
  MoveRangeEnd(state, PositionOf(40, 2030));
  EXPECT_EQ(state.RangeDialogEnd, PositionOf(40, 2030));
  // The bars end at 53/2049 and 01/1950.
  MoveRangeEnd(state, kLastRangePosition + 10);
  EXPECT_EQ(state.RangeDialogEnd, kLastRangePosition);
  MoveRangeStart(state, 0);
  EXPECT_EQ(state.RangeDialogStart, kFirstRangePosition);
}

TEST(EvaluationRangeTest, WholeFileAfterNarrowingTheRange) {
  AppState state;
  SetEvaluationRange(state, PositionOf(1, 1990), PositionOf(30, 1996));
  MoveRangeStart(state, PositionOf(1, 1993));
  MoveRangeEnd(state, PositionOf(12, 1994));
  ApplyEvaluationRange(state);
  EXPECT_EQ(state.StartYearCode, 93);
  EXPECT_EQ(state.EndWeek, 12);

  SelectWholeFile(state);
  EXPECT_EQ(state.RangeDialogStart, PositionOf(1, 1990));
  EXPECT_EQ(state.RangeDialogEnd, PositionOf(30, 1996));
  ApplyEvaluationRange(state);
  EXPECT_EQ(state.StartWeek, 1);
  EXPECT_EQ(state.StartYearCode, 90);
  EXPECT_EQ(state.EndWeek, 30);
  EXPECT_EQ(state.EndYearCode, 96);
}

}  // namespace
}  // namespace zp
