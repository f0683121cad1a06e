#include "statistics/repetition_counts.h"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/draw_store.h"
#include "core/lottery_file.h"
#include "tests/unit/support/draw_notation.h"
#include "tests/unit/support/reference_score.h"
#include "tests/unit/support/repetition_reference.h"

namespace zp {
namespace {

using test::ReferenceRepetitions;

// A search of either kind, the subset counts against the plain passes.
struct Search {
  int repeat_count;  // 2..4 for the fours, 5 for the fives
  int start_year_code;
  int stop_at = 0;  // the candidate at which a stop comes; 0 for none
};

std::string Name(const Search& s) {
  return (s.repeat_count == 5 ? std::string("fives")
                              : std::to_string(s.repeat_count) + " x") +
         " from " + std::to_string(s.start_year_code) + ", stop at " +
         std::to_string(s.stop_at);
}

struct Run {
  RepetitionFindings found;
  std::vector<int> candidates;
  bool lines_grew_in_order = true;
};

Run Fast(const AppState& state, const Search& s) {
  Run run;
  std::size_t lines_seen = 0;
  const RepetitionStepper step = [&](const RepetitionStep& step) {
    run.candidates.push_back(step.word_index);
    run.lines_grew_in_order &= step.lines->size() >= lines_seen;
    lines_seen = step.lines->size();
    return static_cast<int>(run.candidates.size()) != s.stop_at;
  };
  run.found =
      s.repeat_count == 5
          ? FindRepeatedFives(state, s.start_year_code, step)
          : FindRepeatedFours(state, s.repeat_count, s.start_year_code, step);
  return run;
}

ReferenceRepetitions Reference(const AppState& state, const Search& s) {
  return s.repeat_count == 5
             ? test::ReferenceFives(state, s.start_year_code, s.stop_at)
             : test::ReferenceFours(state, s.repeat_count, s.start_year_code,
                                    s.stop_at);
}

// Everything the window shows afterwards, and the candidates announced.
RepetitionFindings ExpectSame(const AppState& state, const Search& s) {
  SCOPED_TRACE(Name(s));
  const ReferenceRepetitions expected = Reference(state, s);
  const Run run = Fast(state, s);
  EXPECT_EQ(run.found.lines, expected.lines);
  EXPECT_EQ(run.found.limit_reached, expected.limit_reached);
  EXPECT_EQ(run.found.has_subset, expected.has_subset);
  EXPECT_EQ(run.found.subset, expected.subset);
  EXPECT_EQ(run.found.subset_counts, expected.subset_counts);
  EXPECT_EQ(run.found.last_counts, expected.last_counts);
  EXPECT_EQ(run.candidates, expected.candidates);
  EXPECT_TRUE(run.lines_grew_in_order);
  return run.found;
}

int RandomOther(std::mt19937& random, const Row& row, int pool) {
  for (;;) {
    const int n = std::uniform_int_distribution<int>(1, pool)(random);
    if (std::find(row.begin(), row.end(), n) == row.end())
      return n;
  }
}

// Large stores hold two draws a week, as both series would.
int DrawsPerWeek(int draws) {
  return draws > 5000 ? 2 : 1;
}

int WeeksUsed(int draws) {
  return (draws + DrawsPerWeek(draws) - 1) / DrawsPerWeek(draws);
}

// Random draws over the numbers 1..pool, in store order from week 01/1950
// on, among them copies of earlier draws, draws sharing five numbers with
// an earlier one, and Zusatzzahlen that are none (50), another number or
// one of the six.
void FillStore(AppState& state, std::mt19937& random, int draws, int pool) {
  ClearDrawStore(state);
  std::vector<Row> rows;
  auto pick = [&random](int n) {
    return std::uniform_int_distribution<int>(0, n - 1)(random);
  };
  for (int k = 0; k < draws; ++k) {
    Row row{};
    const int kind = rows.empty() ? 0 : pick(20);
    if (kind == 0 || kind > 3) {
      const std::vector<int> six = test::RandomNumbers(random, 6);
      std::copy(six.begin(), six.end(), row.begin());
      for (int& n : row)
        n = (n - 1) % pool + 1;
      std::sort(row.begin(), row.end());
      if (std::adjacent_find(row.begin(), row.end()) != row.end()) {
        --k;
        continue;
      }
    } else {
      row = rows[static_cast<std::size_t>(pick(static_cast<int>(rows.size())))];
      if (kind >= 2) {  // five of an earlier draw
        row[static_cast<std::size_t>(pick(6))] = RandomOther(random, row, pool);
        std::sort(row.begin(), row.end());
      }
    }
    rows.push_back(row);
    int zusatzzahl = kNoZusatzzahl;
    const int z = pick(10);
    if (z < 6)
      zusatzzahl = RandomOther(random, row, 49);
    else if (z < 8)
      zusatzzahl = row[static_cast<std::size_t>(pick(6))];
    const int week_slot = k / DrawsPerWeek(draws);
    ASSERT_TRUE(StoreDraw(state, week_slot % 53 + 1, 50 + week_slot / 53, row,
                          zusatzzahl, k * kWordsPerDraw));
  }
  state.LastDrawIndex = draws - 1;
}

// The ranges of the trials: every week, the weeks from a random one to the
// end, and a random part of the weeks (which may leave out the candidates).
void SetRange(AppState& state, std::mt19937& random, int draws, int trial) {
  const int last = kFirstRangePosition + WeeksUsed(draws) - 1;
  if (trial == 0) {
    SetEvaluationRange(state, kFirstRangePosition, kLastRangePosition);
  } else if (trial == 1) {
    SetEvaluationRange(
        state,
        std::uniform_int_distribution<int>(kFirstRangePosition, last)(random),
        last);
  } else {
    test::SetRandomRange(state, random, WeeksUsed(draws));
  }
}

// The start year of a trial: the first of the last `years` years used, or
// then at random one of them, the year before them or one after every draw
// (no candidate then).
int StartYear(std::mt19937& random, int draws, int years, int trial) {
  const int last_year = 50 + (WeeksUsed(draws) - 1) / 53;
  if (trial == 0)
    return last_year - years + 1;
  return std::uniform_int_distribution<int>(last_year - years,
                                            last_year + 1)(random);
}

// A random store, its numbers, and from how many of its last years the
// candidates come.
struct RandomStore {
  int draws;
  int pool;  // few numbers give many repeats and full lists
  int candidate_years;
  int trials = 3;  // of SetRange
};

class RepetitionCountsOnRandomStores
    : public testing::TestWithParam<RandomStore> {};

// From 50 to 10 000 draws; the large stores take their candidates from
// their last years only, the counts from all draws of the range.
TEST_P(RepetitionCountsOnRandomStores, MatchTheDesignedPasses) {
  const RandomStore& store = GetParam();
  std::mt19937 random(static_cast<unsigned>(store.draws * 100 + store.pool));
  AppState state;
  FillStore(state, random, store.draws, store.pool);
  bool tested = false;
  for (int trial = 0; trial < store.trials; ++trial) {
    SetRange(state, random, store.draws, trial);
    const int start =
        StartYear(random, store.draws, store.candidate_years, trial);
    for (int r : {2, 3, 4, 5})
      tested |= ExpectSame(state, {r, start}).has_subset;
  }
  EXPECT_TRUE(tested) << "no subset tested at all";
}

INSTANTIATE_TEST_SUITE_P(
    Stores, RepetitionCountsOnRandomStores,
    testing::Values(RandomStore{50, 12, 2}, RandomStore{50, 49, 2},
                    RandomStore{200, 14, 4}, RandomStore{300, 49, 6},
                    RandomStore{1000, 20, 20}, RandomStore{1000, 49, 20},
                    RandomStore{2000, 49, 10}, RandomStore{5400, 49, 2, 2},
                    RandomStore{kMaxDraws, 49, 1, 2},
                    RandomStore{kMaxDraws, 30, 1, 2}));

// Over few numbers the lists fill up: each limit is reached, and the
// searches agree up to it.
TEST(RepetitionCountsTest, LimitsMatchTheDesignedPasses) {
  struct Case {
    int draws;
    int pool;
    int repeat_count;
  };
  const Case cases[] = {
      {1000, 20, 2}, {1000, 20, 3}, {400, 13, 4}, {400, 13, 5}};
  for (const Case& c : cases) {
    std::mt19937 random(static_cast<unsigned>(c.repeat_count));
    AppState state;
    FillStore(state, random, c.draws, c.pool);
    SetEvaluationRange(state, kFirstRangePosition, kLastRangePosition);
    EXPECT_TRUE(ExpectSame(state, {c.repeat_count, 50}).limit_reached)
        << c.repeat_count;
  }
}

// A stop at any candidate leaves what the designed search leaves when the
// stop is seen at that candidate's pass.
TEST(RepetitionCountsTest, StopsMatchTheDesignedPasses) {
  std::mt19937 random(77);
  AppState state;
  FillStore(state, random, 400, 16);
  SetEvaluationRange(state, kFirstRangePosition, kLastRangePosition);
  for (int stop_at : {1, 2, 3, 17, 150, 399, 400}) {
    for (int r : {2, 3, 4, 5})
      ExpectSame(state, {r, 50, stop_at});
  }
}

// Draws that differ only in the Zusatzzahl, held among their own numbers:
// for a five such a draw is "5 + Zusatzzahl", not five hits, and is not
// counted; for the filter it still shares five numbers.
TEST(RepetitionCountsTest, FiveWhoseDrawHoldsItsZusatzzahl) {
  AppState state;
  test::AddDraws(state, {
                            " 1/1990  1 2 3 4 5 10 +5",
                            " 2/1990  1 2 3 4 5 11 +1",
                            " 3/1990  1 2 3 4 5 12",
                            " 4/1990  1 2 3 4 5 13 +20",
                        });
  SetEvaluationRange(state, kFirstRangePosition, kLastRangePosition);
  const RepetitionFindings found = FindRepeatedFives(state, 90);
  EXPECT_EQ(found.lines,
            std::vector<std::string>{" 1  2  3  4  5  =  2 mal 5 Treffer"});
  ExpectSame(state, {5, 90});
  for (int r : {2, 3, 4})
    ExpectSame(state, {r, 90});
}

TEST(RepetitionCountsTest, NothingTestedWithoutACandidate) {
  AppState state;
  test::AddDraws(state, {" 1/1990  1 2 3 4 5 6", " 2/1990  1 2 3 4 5 6"});
  SetEvaluationRange(state, kFirstRangePosition, kLastRangePosition);
  int steps = 0;
  const RepetitionFindings found =
      FindRepeatedFours(state, 2, 91, [&](const RepetitionStep&) {
        ++steps;
        return true;
      });
  EXPECT_EQ(steps, 0);
  EXPECT_TRUE(found.lines.empty());
  EXPECT_FALSE(found.has_subset);
  EXPECT_EQ(found.last_counts, HitCounts{});
}

// The shipped history, every line in order, from several start years and
// over a part of it.
struct HistorySearch {
  int repeat_count;
  int start_year_code;
  bool part;  // 20/1980 .. 10/2010 instead of all of it
};

class RepetitionCountsOnTheHistory
    : public testing::TestWithParam<HistorySearch> {};

TEST_P(RepetitionCountsOnTheHistory, MatchTheDesignedPasses) {
  static const AppState history = [] {
    AppState state;
    BuildLookupTables(state);
    LoadLotteryFile(state, ZP_DATA_DIR, "LOTTO.ZP6");
    return state;
  }();
  ASSERT_GT(DrawCount(history), 3000);
  AppState state = history;
  if (GetParam().part) {
    SetEvaluationRange(state, MakeRangePosition(20, 80),
                       MakeRangePosition(10, 110));
  } else {
    SetEvaluationRange(state, kFirstRangePosition, kLastRangePosition);
  }
  ExpectSame(state, {GetParam().repeat_count, GetParam().start_year_code});
}

std::vector<HistorySearch> HistorySearches() {
  std::vector<HistorySearch> all;
  for (int r : {2, 3, 4, 5}) {
    for (int start : {55, 99, 124})
      all.push_back({r, start, false});
    all.push_back({r, 55, true});
  }
  return all;
}

INSTANTIATE_TEST_SUITE_P(Searches, RepetitionCountsOnTheHistory,
                         testing::ValuesIn(HistorySearches()));

}  // namespace
}  // namespace zp
