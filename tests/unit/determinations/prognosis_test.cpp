/*
 * Checks the prognosis, which ranks numbers by how often they followed the numbers of a base draw.
 * CountFollowers fills a table from pairs of consecutive draws and picks the base;
 * ComputePrognosis returns a row chosen from the ranking. The Prognosis helper adds the steps
 * around it, clearing the field first and marking the returned row last. Very small stores make
 * all ratings equal, which exposes the order used for ties.
 */
#include "determinations/prognosis.h"

#include <vector>

#include <gtest/gtest.h>

#include "core/draw_store.h"
#include "tests/unit/determinations/determination_fixtures.h"
#include "tests/unit/support/draw_notation.h"
#include "tests/unit/support/recording_host.h"

namespace zp {
namespace {

using Numbers = std::vector<int>;

// Three places for the rating and two for the number, padded with blanks, make entries compare as
// text by rating first and then by number: "  7 3" sorts before " 1245".
TEST(RankingEntryTest, RatingThenNumber) {
  EXPECT_EQ(RankingEntry(7, 3), "  7 3");
  EXPECT_EQ(RankingEntry(12, 45), " 1245");
  EXPECT_EQ(RankingEntry(999, 10), "99910");
}

// The prognosis as its command runs it: the field emptied first, the row
// marked afterwards.
struct Prognosis {
  AppState state;
  test::RecordingHost host;

  bool Run(PrognosisKind kind) {
    ClearNumberField(state);
    ReadNumberField(state);
    const DeterminedRow determined = ComputePrognosis(state, kind, host);
    // Runs after an abort as well, so the returned row has to be empty then for the field to stay
    // empty.
    SetMarkedRow(state, determined.row);
    return determined.completed;
  }
};

// Two draws: 7..12 follow 1..6 once; nothing follows 7..12, so every rating
// is 0 and the ranking runs in number order.
TEST(ComputePrognosisTest, TwoDrawsMarkByNumberOrder) {
  struct Case {
    PrognosisKind kind;
    Numbers marked;
  };
  // With equal ratings the higher number ranks higher, so the top 24 of 49 are 26 to 49 and the
  // lowest 24 are 1 to 24.
  const Case kCases[] = {
      {PrognosisKind::kFrequent, test::Span(26, 49)},
      {PrognosisKind::kRare, test::Span(1, 24)},
      // The 25th..36th highest (14..25), then positions 24..35 of the list
      // that keeps 13..49 twice (19..24).
      {PrognosisKind::kBalanced, test::Span(14, 25)},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    Prognosis prognosis;
    test::AddDraws(prognosis.state,
                   {"1/1990 1 2 3 4 5 6", "2/1990 7 8 9 10 11 12"});
    // Old marks that the run has to drop: 1 is outside the frequent row, 40 outside the rare one,
    // and both are outside the balanced one.
    test::MarkRow(prognosis.state, {1, 40});
    ASSERT_TRUE(prognosis.Run(c.kind));
    EXPECT_EQ(test::FieldNumbers(prognosis.state), c.marked);
    EXPECT_EQ(prognosis.state.MarkedCount, static_cast<int>(c.marked.size()));
    EXPECT_EQ(prognosis.host.progress_texts.back(), "");
  }
}

TEST(CountFollowersTest, CountsPairsWhoseFirstDrawLiesInTheRange) {
  AppState state;
  test::AddDraws(state, {"1/1990 1 2 3 4 5 6", "2/1990 1 7 8 9 10 11",
                         "3/1990 1 2 20 21 22 23"});
  test::RecordingHost host;

  FollowTable all;
  ASSERT_TRUE(CountFollowers(state, host, 3, all));
  EXPECT_EQ(all.pairs, 2);
  EXPECT_EQ(all.base, (Row{1, 2, 20, 21, 22, 23}));
  // table[a][b] counts the draws with b that come directly after a draw with a. The 1 is in all
  // three draws, which gives two pairs.
  EXPECT_EQ(all.table[1][1], 2);
  EXPECT_EQ(all.table[2][7], 1);
  EXPECT_EQ(all.table[7][20], 1);
  EXPECT_EQ(all.table[1][20], 1);
  // 2 and 20 are together in the third draw, but the draw before it has no 2, so nothing is
  // counted.
  EXPECT_EQ(all.table[2][20], 0);
  EXPECT_EQ(all.table[20][1], 0);
  EXPECT_EQ(host.progress,
            (std::vector<std::pair<long long, long long>>{{0, 3}, {1, 3}}));

  // A range ending before the last draw: the draw after it is the base.
  SetEvaluationRange(state, MakeRangePosition(1, 90), MakeRangePosition(1, 90));
  FollowTable first;
  ASSERT_TRUE(CountFollowers(state, host, 1, first));
  EXPECT_EQ(first.pairs, 1);
  EXPECT_EQ(first.base, (Row{1, 7, 8, 9, 10, 11}));
  // The pair of second and third draw has 7 followed by 20, but it starts outside the range and is
  // left out.
  EXPECT_EQ(first.table[7][20], 0);
}

TEST(ComputePrognosisTest, SeveralYearsMarkTwentyFourOrUpToTwentyFour) {
  for (PrognosisKind kind : {PrognosisKind::kFrequent, PrognosisKind::kRare,
                             PrognosisKind::kBalanced}) {
    SCOPED_TRACE(static_cast<int>(kind));
    Prognosis prognosis;
    // 520 draws are ten years of 52 weeks, enough for the ratings to differ.
    test::AddRandomDraws(prognosis.state, 520, 11);
    ASSERT_TRUE(prognosis.Run(kind));
    const int marked = prognosis.state.MarkedCount;
    if (kind == PrognosisKind::kBalanced) {
      // The balanced row joins two groups of up to twelve numbers that may overlap, so its size
      // varies, unlike the fixed 24 of the other kinds.
      EXPECT_GE(marked, 12);
      EXPECT_LE(marked, 24);
    } else {
      EXPECT_EQ(marked, 24);
    }
  }
}

TEST(ComputePrognosisTest, FollowersOfTheBaseDrawRankByTheirCount) {
  // 10 and 30..34 follow 1..6 ten times; the last draw, 1..6, is the base.
  struct Case {
    PrognosisKind kind;
    Numbers marked;
  };
  // The six followers come first, then the 18 highest of the numbers tied at zero: 27 to 29 and 35
  // to 49. The followers 30 to 34 already lie inside the span, so only 10 is added.
  Numbers frequent = test::Span(27, 49);
  frequent.insert(frequent.begin(), 10);
  // The lowest 24 skip the follower 10 and therefore reach up to 25.
  Numbers rare = test::Span(1, 9);
  for (int n : test::Span(11, 25))
    rare.push_back(n);
  const Case kCases[] = {{PrognosisKind::kFrequent, frequent},
                         {PrognosisKind::kRare, rare}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    Prognosis prognosis;
    // Even k store 1 to 6, odd k the followers. An odd total of 21 makes the last draw 1 to 6
    // again and leaves ten complete pairs.
    for (int k = 0; k < 21; ++k) {
      test::AddDraws(prognosis.state, {k % 2 ? "1/1990 10 30 31 32 33 34"
                                             : "1/1990 1 2 3 4 5 6"});
    }
    ASSERT_TRUE(prognosis.Run(c.kind));
    EXPECT_EQ(test::FieldNumbers(prognosis.state), c.marked);
  }
}

TEST(ComputePrognosisTest, AbortDuringTheWalkMarksNothing) {
  Prognosis prognosis;
  test::AddRandomDraws(prognosis.state, 100, 3);
  // Run clears these marks before the walk starts, so the abort does not bring them back.
  test::MarkRow(prognosis.state, {5, 6});
  test::AbortAtPump(prognosis.host, 20);
  EXPECT_FALSE(prognosis.Run(PrognosisKind::kFrequent));
  EXPECT_TRUE(test::FieldNumbers(prognosis.state).empty());
  EXPECT_EQ(prognosis.state.MarkedCount, 0);
  // The progress text is emptied after an abort too.
  EXPECT_EQ(prognosis.host.progress_texts.back(), "");
}

TEST(ComputePrognosisTest, SingleDrawFallsBackToNumberOrder) {
  Prognosis prognosis;
  prognosis.state.NumberRangeMax = 30;
  test::AddDraws(prognosis.state, {"1/1990 1 2 3 4 5 6"});
  ASSERT_TRUE(prognosis.Run(PrognosisKind::kFrequent));
  // One draw has no follower, so number order decides: the top 24 of 30 start at 30 - 24 + 1 = 7.
  EXPECT_EQ(test::FieldNumbers(prognosis.state), test::Span(7, 30));
}

}  // namespace
}  // namespace zp
