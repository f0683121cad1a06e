#include "determinations/winning_numbers.h"

#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "core/draw_store.h"
#include "tests/unit/determinations/determination_fixtures.h"
#include "tests/unit/support/draw_notation.h"
#include "tests/unit/support/recording_host.h"

namespace zp {
namespace {

TEST(HitBoundsTest, DefaultsAcceptAnyCounts) {
  const HitBounds bounds = DefaultHitBounds();
  EXPECT_TRUE(MeetsHitBounds(HitCounts{}, bounds));
  EXPECT_TRUE(MeetsHitBounds(
      HitCounts{9999, 9999, 9999, 9999, 9999, 9999, 9999, 9999, 9999}, bounds));
  EXPECT_FALSE(
      MeetsHitBounds(HitCounts{10000, 0, 0, 0, 0, 0, 0, 0, 0}, bounds));
}

TEST(HitBoundsTest, EveryClassMustLieWithinItsBounds) {
  HitBounds bounds = DefaultHitBounds();
  bounds.low[8] = 2;
  bounds.high[8] = 3;
  bounds.high[0] = 100;
  struct Case {
    HitCounts counts;
    bool met;
  };
  const Case kCases[] = {
      {{100, 0, 0, 0, 0, 0, 0, 0, 2}, true},
      {{50, 0, 0, 0, 0, 0, 0, 0, 3}, true},
      {{101, 0, 0, 0, 0, 0, 0, 0, 2}, false},
      {{0, 0, 0, 0, 0, 0, 0, 0, 1}, false},
      {{0, 0, 0, 0, 0, 0, 0, 0, 4}, false},
  };
  for (const Case& c : kCases)
    EXPECT_EQ(MeetsHitBounds(c.counts, bounds), c.met);
}

TEST(HitBoundsTest, UpperBoundBelowTheLowerIsRaisedToIt) {
  HitBounds bounds = DefaultHitBounds();
  bounds.low[3] = 12;
  bounds.high[3] = 5;
  bounds.low[6] = 1;
  RaiseUpperBounds(bounds);
  EXPECT_EQ(bounds.high[3], 12);
  EXPECT_EQ(bounds.high[6], 9999);
  EXPECT_EQ(bounds.high[0], 9999);
}

// The search as its command runs it: the row found is marked and its counts
// are those the refresh scores.
struct Search {
  AppState state;
  test::RecordingHost host;
  std::mt19937 generator{314};
  DeterminedRow found;

  Search() {
    test::AddDraws(state, {"1/1990 1 2 3 4 5 6", "2/1990 10 11 12 13 14 15"});
  }
  bool Run(int size, const HitBounds& bounds) {
    found = FindRowWithHitDistribution(state, generator, size, bounds, host);
    SetMarkedRow(state, found.row);
    ResetHitClassCounts(state);
    ScoreDraws(state);
    EXPECT_EQ(found.counts, state.HitClassCounts);
    return found.completed;
  }
};

TEST(FindRowWithHitDistributionTest, DefaultBoundsAcceptTheFirstRow) {
  Search search;
  ASSERT_TRUE(search.Run(6, DefaultHitBounds()));
  // The row tried and the evaluation of the row found.
  ASSERT_EQ(search.host.shown.size(), 2u);
  EXPECT_EQ(search.host.shown[0].mask, search.state.MarkedMask);
  EXPECT_EQ(test::FieldNumbers(search.state).size(), 6u);
  EXPECT_EQ(test::NumbersOf(search.state.MarkedMask),
            test::FieldNumbers(search.state));
  EXPECT_EQ(search.state.MarkedCount, 6);
  EXPECT_EQ(search.host.shown[1].mask, search.found.row);
}

TEST(FindRowWithHitDistributionTest, TriesRowsUntilTheBoundsAreMet) {
  // Two hits in the first draw and none in the second: both numbers from
  // 1..6.
  Search search;
  HitBounds bounds = DefaultHitBounds();
  bounds.low[2] = 1;
  bounds.high[2] = 1;
  bounds.high[1] = 0;
  ASSERT_TRUE(search.Run(2, bounds));
  const std::vector<int> row = test::FieldNumbers(search.state);
  ASSERT_EQ(row.size(), 2u);
  EXPECT_LE(row[1], 6);
  const auto& shown = search.host.shown;
  ASSERT_GT(shown.size(), 2u);
  for (std::size_t i = 0; i + 2 < shown.size(); ++i) {
    EXPECT_EQ(test::NumbersOf(shown[i].mask).size(), 2u);
    EXPECT_FALSE(MeetsHitBounds(shown[i].counts, bounds));
  }
  EXPECT_TRUE(MeetsHitBounds(search.state.HitClassCounts, bounds));
}

TEST(FindRowWithHitDistributionTest, UnreachableBoundsRunUntilAborted) {
  Search search;
  HitBounds bounds = DefaultHitBounds();
  bounds.low[6] = 1;
  test::AbortAtPump(search.host, 500);
  EXPECT_FALSE(search.Run(2, bounds));
  EXPECT_EQ(search.host.pumps, 501);
  EXPECT_EQ(test::FieldNumbers(search.state).size(), 2u);
  EXPECT_EQ(search.state.MarkedCount, 2);
}

TEST(FindRowWithHitDistributionTest, FixedSeedGivesTheSameRows) {
  std::vector<int> rows[2];
  for (std::vector<int>& row : rows) {
    Search search;
    HitBounds bounds = DefaultHitBounds();
    bounds.low[0] = 2;
    ASSERT_TRUE(search.Run(5, bounds));
    row = test::FieldNumbers(search.state);
  }
  EXPECT_EQ(rows[0], rows[1]);
}

}  // namespace
}  // namespace zp
