#include "determinations/lucky_row.h"

#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "core/draw_store.h"
#include "tests/unit/determinations/determination_fixtures.h"
#include "tests/unit/support/draw_notation.h"
#include "tests/unit/support/recording_host.h"

namespace zp {
namespace {

using Numbers = std::vector<int>;

TEST(LuckyTripleTargetTest, ByDrawsInRange) {
  struct Case {
    int draws;
    int target;
  };
  constexpr Case kCases[] = {{0, 0},   {199, 0}, {200, 1},  {499, 1},
                             {500, 2}, {999, 2}, {1000, 3}, {3700, 3}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.draws);
    EXPECT_EQ(LuckyTripleTarget(c.draws), c.target);
  }
}

// Runs the determination and does what its command does with the row: marks
// it and runs the scoring of the evaluation refresh, whose counts are the
// ones the engine returned. True when the determination completed.
bool Determine(bool lucky, AppState& state, test::RecordingHost& host,
               std::mt19937& generator, int size, RowStart start,
               const ConsideredClasses& considered) {
  const auto determine = lucky ? DetermineLuckyRow : DetermineUnluckyRow;
  const DeterminedRow determined =
      determine(state, generator, size, start, considered, host);
  SetMarkedRow(state, determined.row);
  ResetHitClassCounts(state);
  ScoreDraws(state);
  EXPECT_EQ(determined.counts, state.HitClassCounts);
  return determined.completed;
}

// Three draws; from 1 2 3 a fourth number of 4..9 makes a four-hit draw
// (148 points), 10..13 score 21, the rest 15.
void AddSmallStore(AppState& state) {
  test::AddDraws(state, {"1/1990 1 2 3 4 5 6", "2/1990 1 2 3 7 8 9",
                         "3/1990 1 2 10 11 12 13"});
}

TEST(DetermineRowTest,
     GreedyGrowthFromMarkedNumbersTakesTheLaterOfEqualScores) {
  struct Case {
    bool lucky;
    int size;
    Numbers row;
  };
  // Lucky, fifth number: 7 or 8 make a five-hit draw with 1 2 3 9 (7008).
  // Unlucky: every number from 14 on scores 15, the last one wins.
  const Case kCases[] = {
      {true, 4, {1, 2, 3, 9}},
      {true, 5, {1, 2, 3, 8, 9}},
      {false, 4, {1, 2, 3, 49}},
      {false, 5, {1, 2, 3, 48, 49}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.size);
    AppState state;
    AddSmallStore(state);
    test::MarkRow(state, {1, 2, 3});
    test::RecordingHost host;
    std::mt19937 generator{1};
    const bool done =
        Determine(c.lucky, state, host, generator, c.size,
                  RowStart::kMarkedNumbers, kAllClassesConsidered);
    EXPECT_TRUE(done);
    EXPECT_EQ(test::FieldNumbers(state), c.row);
    EXPECT_EQ(test::NumbersOf(state.MarkedMask), c.row);
    EXPECT_EQ(state.MarkedCount, c.size);
    EXPECT_EQ(DrawsInRange(state), 3);
    // Every candidate is shown: 46 for the fourth number, 45 for the fifth,
    // besides the first and the final scoring.
    const int candidates = c.size == 4 ? 46 : 46 + 45;
    EXPECT_EQ(static_cast<int>(host.shown.size()), candidates + 2);
    EXPECT_EQ(host.shown.back().counts, state.HitClassCounts);
  }
}

TEST(DetermineRowTest, ClassesLeftOutChangeTheChoice) {
  // Without three and four hits every candidate scores by two-hit draws
  // only: 4..9 leave one two-hit draw (1 point), 10..13 none, the rest one.
  AppState state;
  AddSmallStore(state);
  test::MarkRow(state, {1, 2, 3});
  test::RecordingHost host;
  std::mt19937 generator{1};
  ConsideredClasses none{};
  ASSERT_TRUE(Determine(false, state, host, generator, 4,
                        RowStart::kMarkedNumbers, none));
  EXPECT_EQ(test::FieldNumbers(state), (Numbers{1, 2, 3, 13}));
}

TEST(DetermineRowTest, MarkedRowAsLargeAsTheSizeStaysUnchanged) {
  for (int size : {3, 5}) {
    SCOPED_TRACE(size);
    AppState state;
    AddSmallStore(state);
    test::MarkRow(state, {4, 20, 30, 40, 45});
    test::RecordingHost host;
    std::mt19937 generator{1};
    ASSERT_TRUE(Determine(true, state, host, generator, size,
                          RowStart::kMarkedNumbers, kAllClassesConsidered));
    EXPECT_EQ(test::FieldNumbers(state), (Numbers{4, 20, 30, 40, 45}));
  }
}

// The start triples tried are the shown rows of three numbers; the last one
// is the start of the growth.
std::vector<test::ShownRow> TriplesTried(const test::RecordingHost& host) {
  std::vector<test::ShownRow> triples;
  for (const test::ShownRow& row : host.shown) {
    if (test::NumbersOf(row.mask).size() == 3)
      triples.push_back(row);
  }
  return triples;
}

TEST(DetermineRowTest, StartTripleMeetsTheTripleCountOfItsMode) {
  struct Case {
    bool lucky;
    int draws;
    int target;
  };
  constexpr Case kCases[] = {
      {true, 150, 0}, {true, 1200, 3}, {false, 150, 0}, {false, 1200, 0}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.lucky << " " << c.draws);
    AppState state;
    test::AddRandomDraws(state, c.draws, 77);
    test::RecordingHost host;
    std::mt19937 generator{2024};
    const bool done = Determine(c.lucky, state, host, generator, 6,
                                RowStart::kRandomTriple, kAllClassesConsidered);
    ASSERT_TRUE(done);
    const std::vector<test::ShownRow> triples = TriplesTried(host);
    ASSERT_FALSE(triples.empty());
    for (std::size_t i = 0; i + 1 < triples.size(); ++i)
      EXPECT_NE(triples[i].counts[3], c.target);
    EXPECT_EQ(triples.back().counts[3], c.target);
    EXPECT_EQ(state.MarkedCount, 6);
    for (int n : test::NumbersOf(triples.back().mask))
      EXPECT_TRUE(IsMarked(state, n)) << n;
  }
}

// Draws that leave no three numbers with the count the random start needs
// end the determination with a refusal instead of drawing forever: every
// triple of 1..7 drawn (the seven six-sets of the range 1..7), and 1000
// equal draws (every triple drawn 0 or 1000 times, never 3).
TEST(DetermineRowTest, MissingStartTripleEndsWithARefusal) {
  struct Case {
    bool lucky;
    int range;
    std::vector<Row> draws;
    const char* refusal;
  };
  std::vector<Row> sevens;
  for (int left_out = 1; left_out <= 7; ++left_out) {
    Row six{};
    int* next = six.data();
    for (int n = 1; n <= 7; ++n) {
      if (n != left_out)
        *next++ = n;
    }
    sevens.push_back(six);
  }
  const Case kCases[] = {
      {false, 7, sevens,
       "Im Auswertungsbereich wurde jede Dreierkombination schon gezogen."},
      {true, 49, std::vector<Row>(1000, Row{4, 8, 15, 16, 23, 42}),
       "Im Auswertungsbereich wurde keine Dreierkombination genau 3 mal "
       "gezogen."}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.refusal);
    AppState state;
    state.NumberRangeMax = c.range;
    for (std::size_t k = 0; k < c.draws.size(); ++k) {
      StoreDraw(state, static_cast<int>(k % 52) + 1,
                60 + static_cast<int>(k / 52), c.draws[k], kNoZusatzzahl,
                static_cast<int>(k) * kWordsPerDraw);
    }
    test::RecordingHost host;
    test::AbortAtPump(host, 100'000);  // fails instead of hanging
    std::mt19937 generator{3};
    const auto determine = c.lucky ? DetermineLuckyRow : DetermineUnluckyRow;
    const DeterminedRow determined =
        determine(state, generator, 6, RowStart::kRandomTriple,
                  kAllClassesConsidered, host);
    EXPECT_FALSE(host.stopped);
    EXPECT_FALSE(determined.completed);
    EXPECT_EQ(determined.refusal, c.refusal);
    EXPECT_EQ(determined.row, NumberMask{});
  }
}

TEST(DetermineRowTest, FixedSeedGivesTheSameRow) {
  std::vector<int> rows[2];
  for (std::vector<int>& row : rows) {
    AppState state;
    test::AddRandomDraws(state, 600, 5);
    test::RecordingHost host;
    std::mt19937 generator{99};
    ASSERT_TRUE(Determine(true, state, host, generator, 8,
                          RowStart::kRandomTriple, kAllClassesConsidered));
    row = test::FieldNumbers(state);
  }
  EXPECT_EQ(rows[0].size(), 8u);
  EXPECT_EQ(rows[0], rows[1]);
}

TEST(DetermineRowTest, AbortStopsAtTheNextCandidateAndEvaluatesTheField) {
  AppState state;
  AddSmallStore(state);
  test::MarkRow(state, {1, 2, 3});
  test::RecordingHost host;
  test::AbortAtPump(host, 10);
  std::mt19937 generator{1};
  EXPECT_FALSE(Determine(true, state, host, generator, 6,
                         RowStart::kMarkedNumbers, kAllClassesConsidered));
  EXPECT_EQ(test::FieldNumbers(state), (Numbers{1, 2, 3}));
  EXPECT_EQ(state.MarkedCount, 3);
  EXPECT_LT(host.shown.size(), 15u);
}

TEST(DetermineRowTest, EveryScoredCandidatePumpsOnce) {
  AppState state;
  AddSmallStore(state);
  test::MarkRow(state, {1, 2, 3});
  test::RecordingHost host;
  std::mt19937 generator{1};
  EXPECT_TRUE(Determine(true, state, host, generator, 6,
                        RowStart::kMarkedNumbers, kAllClassesConsidered));
  EXPECT_GT(host.shown.size(), 40u);
  EXPECT_EQ(static_cast<std::size_t>(host.pumps), host.shown.size());
}

}  // namespace
}  // namespace zp
