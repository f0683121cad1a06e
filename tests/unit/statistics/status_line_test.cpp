#include "statistics/status_line.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/app_state.h"
#include "core/draw_store.h"

namespace zp {
namespace {

AppState StateWithMarks(const std::vector<int>& marked, int draws_in_range) {
  AppState state;
  for (int n : marked)
    MarkNumber(state, n);
  ReadNumberField(state);
  state.HitClassCounts = {};
  state.HitClassCounts[0] = draws_in_range - draws_in_range / 3;
  state.HitClassCounts[kClassThreePlusZusatz] = draws_in_range / 3;
  return state;
}

TEST(StatusLineTest, IdleHelpTextByMarkedCount) {
  struct Case {
    std::vector<int> marked;
    int draws;
    const char* expected;
  };
  const Case kCases[] = {
      {{},
       0,
       "F1=Hilfe  Alt=Öffnet Menü - 0 Zahlen mit    0 Reihen wurden "
       "ausgewertet"},
      {{17},
       3693,
       "F1=Hilfe  Alt=Öffnet Menü  - 1 Zahl mit 3693 Reihen "
       "wurde ausgewertet"},
      {{3, 40},
       12,
       "F1=Hilfe  Alt=Öffnet Menü - 2 Zahlen mit   12 Reihen "
       "wurden ausgewertet"},
      {{1, 2, 3, 4, 5, 6, 7},
       5,
       "F1=Hilfe  Alt=Öffnet Menü - 7 Zahlen mit "
       "   5 Reihen wurden ausgewertet"},
      {{45, 3, 25, 11, 38, 19},
       3693,
       " 6 Zahlen (KombiNr 4.085.567, Summe 141) mit 3693 Reihen wurden "
       "ausgewertet"},
      {{1, 2, 3, 4, 5, 6},
       1,
       " 6 Zahlen (KombiNr 1, Summe 21) mit    1 Reihen wurden ausgewertet"},
      {{44, 45, 46, 47, 48, 49},
       10000,
       " 6 Zahlen (KombiNr 13.983.816, Summe 279) mit .... Reihen wurden "
       "ausgewertet"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(IdleHelpText(StateWithMarks(c.marked, c.draws)), c.expected);
  }
}

TEST(StatusLineTest, TitleLineShowsPaddedNameAndRange) {
  AppState state;
  EXPECT_EQ(TitleLineText(state),
            "ZAHLENPILOT Version 6.0  -  Aktive Datei: OHNENAME.ZP6 "
            "(01/1950-01/1950)");
  state.FileName = "LOTTO.ZP6";
  SetEvaluationRange(state, MakeRangePosition(40, 55),
                     MakeRangePosition(29, 126));
  EXPECT_EQ(TitleLineText(state),
            "ZAHLENPILOT Version 6.0  -  Aktive Datei: LOTTO.ZP6    "
            "(40/1955-29/2026)");
  // Week 53 of a year is position 53 * year + 53, never week 0.
  SetEvaluationRange(state, MakeRangePosition(53, 98),
                     MakeRangePosition(53, 98));
  EXPECT_EQ(TitleLineText(state).substr(55), "(53/1998-53/1998)");
}

}  // namespace
}  // namespace zp
