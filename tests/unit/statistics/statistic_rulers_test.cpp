#include "statistics/statistic_rulers.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace zp {
namespace {

TEST(StatisticRulersTest, FixedRulerSets) {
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

TEST(StatisticRulersTest, YearRulerOfALaterRange) {
  const RulerRows rows = YearRulerRows(1967);
  EXPECT_EQ(rows[0],
            "└───┬────┬────┬────┬────┬────┬────┬────┬────┬────┬────┬────┬─┘");
  EXPECT_EQ(rows[1],
            "   1970  75   80   85   90   95  2000  05   10   15   20   25 ");
  EXPECT_EQ(rows[2], FixedRulerRows(RulerSet::kYears)[2]);
  EXPECT_EQ(YearRulerRows(1955), FixedRulerRows(RulerSet::kYears));
}

}  // namespace
}  // namespace zp
