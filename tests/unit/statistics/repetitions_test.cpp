#include "statistics/repetitions.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/draw_store.h"
#include "tests/unit/support/draw_notation.h"
#include "tests/unit/support/recording_host.h"
#include "tests/unit/support/repetition_line.h"

namespace zp {
namespace {

using test::AddDraws;
using RecordingHost = test::RecordingFindingsHost<std::vector<std::string>>;
using Lines = std::vector<std::string>;

class RepetitionsTest : public ::testing::Test {
 protected:
  RepetitionsTest() {
    SetEvaluationRange(state_, kFirstRangePosition, kLastRangePosition);
  }

  // From the year of the first draw on, by default.
  Lines Fours(int repeat_count, int start_year_code = -1) {
    if (start_year_code < 0)
      start_year_code = FirstYearCode();
    return Apply(
        SearchRepeatedFours(state_, repeat_count, start_year_code, host_));
  }
  Lines Fives() {
    return Apply(SearchRepeatedFives(state_, FirstYearCode(), host_));
  }
  int FirstYearCode() const { return state_.DrawStore[0] >> 8; }

  // What the command does with a result: the last subset tested is marked.
  Lines Apply(RepetitionResult result) {
    if (result.last_subset)
      SetMarkedRow(state_, *result.last_subset);
    return std::move(result.lines);
  }

  AppState state_;
  RecordingHost host_;
};

TEST(SearchStartYearTest, TwoDigitYears) {
  struct Case {
    const char* text;
    int year_code;
  };
  constexpr Case kCases[] = {
      {"55", 55}, {"05", 105}, {"5", 105},  {"49", 149},
      {"50", 50}, {"99", 99},  {"00", 100}, {"1955", 55},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(SearchStartYear(c.text), c.year_code);
  }
}

TEST_F(RepetitionsTest, FoursListTheSetsOfExactlyTwoOrThreeOrAtLeastFour) {
  AddDraws(state_, {
                       // 1 2 3 4 in three draws
                       " 1/1990  1 2 3 4 10 11",
                       " 2/1990  1 2 3 4 20 21",
                       " 3/1990  1 2 3 4 30 31",
                       // 5 6 7 8 in two draws
                       " 4/1990  5 6 7 8 12 13",
                       " 5/1990  5 6 7 8 22 23",
                       // 40 41 42 43 in four draws, the last subset of each
                       " 6/1990  14 15 40 41 42 43",
                       " 7/1990  16 17 40 41 42 43",
                       " 8/1990  18 19 40 41 42 43",
                       " 9/1990  24 25 40 41 42 43",
                   });
  EXPECT_EQ(Fours(2), Lines{" 5  6  7  8  =  2 mal 4 Treffer"});
  EXPECT_EQ(Fours(3), Lines{" 1  2  3  4  =  3 mal 4 Treffer"});
  EXPECT_EQ(Fours(4), Lines{"40 41 42 43  =  4 mal 4 Treffer"});
  EXPECT_TRUE(host_.messages.empty());
}

TEST_F(RepetitionsTest, FourSetsInFourAndMoreDrawsCarryTheirCount) {
  AddDraws(state_, {
                       " 1/1990  1 2 3 4 10 11",
                       " 2/1990  1 2 3 4 20 21",
                       " 3/1990  1 2 3 4 30 31",
                       " 4/1990  1 2 3 4 32 33",
                       " 5/1990  1 2 3 4 34 35",
                       " 6/1990  5 6 7 8 12 13",
                       " 7/1990  5 6 7 8 22 23",
                       " 8/1990  5 6 7 8 24 25",
                       " 9/1990  5 6 7 8 26 27",
                   });
  EXPECT_EQ(Fours(4), (Lines{" 1  2  3  4  =  5 mal 4 Treffer",
                             " 5  6  7  8  =  4 mal 4 Treffer"}));
}

TEST_F(RepetitionsTest, TwoIdenticalDrawsAloneGiveNoLine) {
  AddDraws(state_, {
                       " 1/1990  1 2 3 4 5 6",
                       " 2/1990  1 2 3 4 5 6",
                       " 3/1990  10 11 12 13 14 15",
                   });
  for (int r : {2, 3, 4})
    EXPECT_EQ(Fours(r), Lines{}) << r;
  EXPECT_EQ(Fives(), Lines{});
}

// The budget counts the candidate itself but no identical draw, so the
// subsets after the first are skipped although they, too, occur twice.
TEST_F(RepetitionsTest, BudgetOfACandidateWithAnIdenticalDraw) {
  AddDraws(state_, {
                       " 1/1990  1 2 3 4 5 6",
                       " 2/1990  1 2 3 4 5 6",
                       " 3/1990  3 4 5 6 10 11",
                   });
  EXPECT_EQ(Fours(2), Lines{" 1  2  3  4  =  2 mal 4 Treffer"});
}

TEST_F(RepetitionsTest, StartYearAndRangeStart) {
  AddDraws(state_, {
                       "10/2004  1 2 3 4 10 11",
                       "11/2004  1 2 3 4 20 21",  // 1 2 3 4: both in 2004
                       "12/2004  5 6 7 8 12 13",
                       " 3/2005  5 6 7 8 22 23",  // 5 6 7 8: 2004 and 2005
                   });
  EXPECT_EQ(Fours(2, SearchStartYear("05")),
            Lines{" 5  6  7  8  =  2 mal 4 Treffer"});
  EXPECT_EQ(Fours(2, SearchStartYear("04")),
            (Lines{" 1  2  3  4  =  2 mal 4 Treffer",
                   " 5  6  7  8  =  2 mal 4 Treffer"}));
  // No draw in the start year: nothing is tested at all.
  const int pumps_before = host_.pumps;
  EXPECT_EQ(Fours(2, SearchStartYear("06")), Lines{});
  EXPECT_EQ(host_.pumps, pumps_before);

  // Range from 12/2004: the start year 1955 is raised to 2004, and the
  // draws before the range neither count nor are candidates.
  SetEvaluationRange(state_, MakeRangePosition(12, 104), kLastRangePosition);
  EXPECT_EQ(Fours(2, SearchStartYear("55")),
            Lines{" 5  6  7  8  =  2 mal 4 Treffer"});
}

TEST_F(RepetitionsTest, FivesListSetsOfAtLeastTwoDrawsOnce) {
  AddDraws(state_, {
                       " 1/1990  1 2 3 4 5 10 +20",
                       " 2/1990  1 2 3 4 5 11 +10",  // 5 + Zusatzzahl
                       " 3/1990  1 2 3 4 5 12",
                       " 4/1990  7 8 9 13 14 15",
                       " 5/1990  7 8 9 13 14 16",
                   });
  EXPECT_EQ(Fives(), (Lines{" 1  2  3  4  5  =  3 mal 5 Treffer",
                            " 7  8  9 13 14  =  2 mal 5 Treffer"}));
}

// The progress text names the candidate and the lines listed so far; the
// host pumps once per candidate, the number field follows the last subset
// tested, and at the end the counts of the last test are shown.
TEST_F(RepetitionsTest, WhatTheSearchShowsWhileItRuns) {
  AddDraws(state_, {
                       "23/1995  1 2 3 4 10 11",
                       " 1/2003  1 2 3 4 20 21",
                       " 2/2003  30 31 32 33 34 35",
                   });
  EXPECT_EQ(Fours(2), Lines{" 1  2  3  4  =  2 mal 4 Treffer"});
  EXPECT_EQ(host_.progress_texts,
            (Lines{"Prüfe 23/95 - 0", "Prüfe  1/03 - 1", "Prüfe  2/03 - 1"}));
  EXPECT_EQ(host_.pumps, 3);
  // The first two candidates test 1 2 3 4 (the budget ends their loops
  // there): the field changes once.
  EXPECT_EQ(host_.field_changes, 1);
  // The last test scored the third candidate's six numbers: only itself.
  ASSERT_EQ(host_.shown.size(), 1u);
  EXPECT_EQ(host_.shown[0].mask, MaskOf({1, 2, 3, 4}));
  EXPECT_EQ(host_.shown[0].counts, (HitCounts{2, 0, 0, 0, 0, 0, 1, 0, 0}));
  // The last subset tested stays marked.
  for (int n = 1; n <= 49; ++n)
    EXPECT_EQ(IsMarked(state_, n), n <= 4) << n;
}

// A stop is seen at the pump of a candidate: that candidate's subsets are
// not tested, the lines found so far stay.
TEST_F(RepetitionsTest, AStopKeepsTheLinesFound) {
  AddDraws(state_, {
                       " 1/1990  1 2 3 4 10 11",
                       " 2/1990  5 6 7 8 20 21",
                       " 3/1990  1 2 3 4 30 31",
                       " 4/1990  5 6 7 8 40 41",
                   });
  test::AbortAtPump(host_, 2);  // at the second candidate
  EXPECT_EQ(Fours(2), Lines{" 1  2  3  4  =  2 mal 4 Treffer"});
  EXPECT_EQ(host_.pumps, 2);
  EXPECT_EQ(host_.progress_texts.size(), 2u);
  for (int n = 1; n <= 49; ++n)
    EXPECT_EQ(IsMarked(state_, n), n <= 4) << n;
}

// Pairs of draws that share exactly five numbers and nothing else with any
// other draw: the five-sets are the values of the polynomials a + bx + cx^2
// over GF(7) at x = 0..4, one column of seven numbers per x, so two sets
// share at most two numbers.
void AddFivePairs(AppState& state, int pairs) {
  int index = DrawStoreEnd(state);
  for (int p = 0; p < pairs; ++p) {
    const int a = p % 7, b = p / 7 % 7, c = p / 49;
    Row row{};
    for (int x = 0; x < 5; ++x)
      row[x] = 1 + 7 * x + (a + b * x + c * x * x) % 7;
    for (int extra : {43, 44}) {
      row[5] = extra;
      const int k = index / kWordsPerDraw;
      ASSERT_TRUE(
          StoreDraw(state, k % 52 + 1, 60 + k / 52, row, kNoZusatzzahl, index));
      index += kWordsPerDraw;
    }
  }
}

// Every qualifying subset counts towards the fives' limit, repeats too: 140
// pairs give 275 finds at the first draw of the 138th pair.
TEST_F(RepetitionsTest, FivesLimitCountsRepeatedFinds) {
  AddFivePairs(state_, 140);
  const Lines lines = Fives();
  EXPECT_EQ(lines.size(), 138u);
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(host_.messages[0].text,
            " Maximale Anzahl der Listeneinträge erreicht !");
  EXPECT_EQ(host_.messages[0].title, "");
  // The list is shown whole before the message.
  EXPECT_EQ(host_.last_findings, lines);
}

// The searches against a count of every subset over all draws. Distinct
// random draws over few numbers give many repeated sets.
class RepetitionsAgainstCountTest : public RepetitionsTest {
 protected:
  void AddRandomDistinctDraws(int count, int highest, unsigned seed) {
    std::mt19937 random(seed);
    std::set<Row> seen;
    int index = 0;
    while (static_cast<int>(seen.size()) < count) {
      std::vector<int> pool;
      for (int n = 1; n <= highest; ++n)
        pool.push_back(n);
      std::shuffle(pool.begin(), pool.end(), random);
      Row row{};
      std::copy_n(pool.begin(), 6, row.begin());
      std::sort(row.begin(), row.end());
      if (!seen.insert(row).second)
        continue;
      rows_.push_back(row);
      const int k = index / kWordsPerDraw;
      ASSERT_TRUE(StoreDraw(state_, k % 52 + 1, 60 + k / 52, row, kNoZusatzzahl,
                            index));
      index += kWordsPerDraw;
    }
  }

  int DrawsHolding(const std::vector<int>& numbers) const {
    int count = 0;
    for (const Row& row : rows_) {
      count += std::all_of(numbers.begin(), numbers.end(), [&](int n) {
        return std::find(row.begin(), row.end(), n) != row.end();
      });
    }
    return count;
  }

  // Lines in the order found: candidates in store order, their subsets in
  // lexicographic order; a full list or `find_limit` finds end it.
  Lines Expected(int size, bool (*qualifies)(int count, int r), int r,
                 int line_limit, int find_limit) const {
    Lines lines;
    int finds = 0;
    for (const Row& row : rows_) {
      std::vector<bool> pick(6, false);
      std::fill(pick.begin(), pick.begin() + size, true);
      do {
        std::vector<int> numbers;
        for (int i = 0; i < 6; ++i) {
          if (pick[i])
            numbers.push_back(row[i]);
        }
        const int count = DrawsHolding(numbers);
        if (!qualifies(count, r))
          continue;
        const std::string line = test::RepetitionLine(numbers, count);
        if (std::find(lines.begin(), lines.end(), line) == lines.end())
          lines.push_back(line);
        if (static_cast<int>(lines.size()) == line_limit ||
            ++finds == find_limit) {
          return lines;
        }
      } while (std::prev_permutation(pick.begin(), pick.end()));
    }
    return lines;
  }

  std::vector<Row> rows_;
};

bool FourQualifies(int count, int r) {
  return r == 4 ? count >= 4 : count == r;
}
bool FiveQualifies(int count, int) {
  return count >= 2;
}

TEST_F(RepetitionsAgainstCountTest, FoursMatchACountOfEverySubset) {
  AddRandomDistinctDraws(120, 16, 7);
  for (int r : {2, 3, 4}) {
    SCOPED_TRACE(r);
    const Lines expected = Expected(4, FourQualifies, r, 550, -1);
    ASSERT_FALSE(expected.empty());
    ASSERT_LT(expected.size(), 550u);
    EXPECT_EQ(Fours(r), expected);
  }
  EXPECT_TRUE(host_.messages.empty());
}

// Over 13 numbers nearly every four-set lies in four or more draws: the
// list fills up, and only added lines count towards the 550.
TEST_F(RepetitionsAgainstCountTest, FoursLimitCountsListedLinesOnly) {
  AddRandomDistinctDraws(300, 13, 11);
  const Lines expected = Expected(4, FourQualifies, 4, 550, -1);
  ASSERT_EQ(expected.size(), 550u);
  EXPECT_EQ(Fours(4), expected);
  EXPECT_EQ(host_.messages.size(), 1u);
}

TEST_F(RepetitionsAgainstCountTest, FivesMatchACountOfEverySubset) {
  AddRandomDistinctDraws(200, 13, 5);
  const Lines expected = Expected(5, FiveQualifies, 2, -1, 275);
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(Fives(), expected);
}

}  // namespace
}  // namespace zp
