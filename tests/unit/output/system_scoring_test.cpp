#include "output/system_scoring.h"

#include <algorithm>
#include <bit>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/app_state.h"
#include "core/draw_store.h"
#include "tests/unit/support/draw_notation.h"
#include "tests/unit/support/reference_score.h"

namespace zp {
namespace {

using test::FillRandomStore;
using test::MaskOfNumbers;
using test::RandomNumbers;
using test::ReferenceScore;
using test::SetRandomRange;

HitTotals ReferenceTotals(const AppState& state,
                          const std::vector<PackedMask>& rows) {
  HitTotals totals{};
  for (PackedMask row : rows) {
    const HitCounts counts = ReferenceScore(state, UnpackMask(row));
    for (int c = 0; c < kHitClassCount; ++c)
      totals[c] += counts[c];
  }
  return totals;
}

// Rows of 0..6 numbers, now and then one of more (scored row by row even
// with the subsets) and repeated rows.
std::vector<PackedMask> RandomRows(std::mt19937& random, int count) {
  std::vector<PackedMask> rows;
  for (int r = 0; r < count; ++r) {
    const int pick = std::uniform_int_distribution<int>(0, 19)(random);
    int size = 6;
    if (pick == 0)
      size = std::uniform_int_distribution<int>(0, 5)(random);
    else if (pick == 1)
      size = std::uniform_int_distribution<int>(7, 49)(random);
    if (pick == 2 && !rows.empty()) {
      rows.push_back(rows.back());
      continue;
    }
    rows.push_back(PackMask(MaskOfNumbers(RandomNumbers(random, size))));
  }
  return rows;
}

HitTotals ScoreIn(const AppState& state, const std::vector<PackedMask>& rows,
                  SystemScoring scoring, bool* used_subsets = nullptr) {
  SystemScorer scorer(state, static_cast<std::int64_t>(rows.size()), scoring);
  // In two blocks, as the evaluation feeds them.
  const auto middle = rows.begin() + static_cast<long>(rows.size() / 3);
  scorer.Score({rows.begin(), middle});
  scorer.Score({middle, rows.end()});
  if (used_subsets)
    *used_subsets = scorer.UsesSubsets();
  return scorer.Totals();
}

// Random stores with and without Zusatzzahlen, random ranges and rows: both
// methods give exactly the sums of the reference pass.
TEST(SystemScorerTest, BothMethodsMatchTheReferencePass) {
  std::mt19937 random(314159);
  for (int trial = 0; trial < 25; ++trial) {
    AppState state;
    const int draws = std::uniform_int_distribution<int>(0, 400)(random);
    FillRandomStore(state, random, draws);
    SetRandomRange(state, random, draws);
    const std::vector<PackedMask> rows = RandomRows(random, 1200);
    const HitTotals expected = ReferenceTotals(state, rows);
    bool used_subsets = false;
    EXPECT_EQ(ScoreIn(state, rows, SystemScoring::kSubsets, &used_subsets),
              expected)
        << "trial " << trial;
    EXPECT_TRUE(used_subsets);
    EXPECT_EQ(ScoreIn(state, rows, SystemScoring::kPerRow), expected)
        << "trial " << trial;
  }
}

// Rows made to hit hard: five of a draw plus its Zusatzzahl, the draw
// itself, three of it plus the Zusatzzahl.
TEST(SystemScorerTest, ZusatzzahlClassesOfRowsBuiltFromTheDraws) {
  AppState state;
  test::AddDraws(state,
                 {"01/2000  1 2 3 4 5 6 +7", "02/2000  1 2 3 4 5 6 +8",
                  "03/2000  10 20 30 40 41 42 +1", "04/2000  1 2 3 4 5 6"});
  SetEvaluationRange(state, MakeRangePosition(1, 100),
                     MakeRangePosition(4, 100));
  const std::vector<PackedMask> rows = {
      PackMask(MaskOf({1, 2, 3, 4, 5, 7})),
      PackMask(MaskOf({1, 2, 3, 4, 5, 6})),
      PackMask(MaskOf({1, 2, 3, 7, 8, 9})),
      PackMask(MaskOf({1, 10, 20, 30, 41, 42})),
      PackMask(MaskOf({1, 10, 20, 30, 44, 45})),
      PackMask(MaskOf({2, 3, 4, 5, 6, 8})),
  };
  const HitTotals expected = ReferenceTotals(state, rows);
  EXPECT_GT(expected[kClassFivePlusZusatz], 0);
  EXPECT_GT(expected[kClassThreePlusZusatz], 0);
  EXPECT_EQ(ScoreIn(state, rows, SystemScoring::kSubsets), expected);
}

// A record whose Zusatzzahl is one of its own six numbers: the subsets are
// not used and the totals still match.
TEST(SystemScorerTest, DrawHoldingItsZusatzzahlIsScoredRowByRow) {
  AppState state;
  std::mt19937 random(99);
  FillRandomStore(state, random, 200);
  test::AddDraws(state, {"10/1954  3 9 17 22 30 41 +17"});
  SetEvaluationRange(state, kFirstRangePosition, MakeRangePosition(53, 60));
  const std::vector<PackedMask> rows = RandomRows(random, 300);
  bool used_subsets = true;
  EXPECT_EQ(ScoreIn(state, rows, SystemScoring::kSubsets, &used_subsets),
            ReferenceTotals(state, rows));
  EXPECT_FALSE(used_subsets);
}

// All rows of "6 aus 14": every draw's classes follow from counting, and
// the nine totals add up to rows x draws.
TEST(SystemScorerTest, FullSystemOfFourteenNumbers) {
  AppState state;
  test::AddDraws(state,
                 {"01/2000  1 2 3 4 5 6 +7", "02/2000  9 10 11 12 13 14 +20",
                  "03/2000  1 3 5 20 30 40 +2"});
  SetEvaluationRange(state, MakeRangePosition(1, 100),
                     MakeRangePosition(3, 100));
  std::vector<PackedMask> rows;
  for (int bits = 0; bits < 1 << 14; ++bits) {
    if (std::popcount(static_cast<unsigned>(bits)) != 6)
      continue;
    NumberMask mask{};
    for (int n = 1; n <= 14; ++n) {
      if (bits >> (n - 1) & 1)
        AddToMask(mask, n);
    }
    rows.push_back(PackMask(mask));
  }
  ASSERT_EQ(rows.size(), 3003u);
  const HitTotals totals = ScoreIn(state, rows, SystemScoring::kSubsets);
  EXPECT_EQ(totals, ReferenceTotals(state, rows));
  // Draw 1 against C(14,6): C(6,k) C(8,6-k) rows with k hits, those with
  // the 7 among the misses; e.g. six hits once, 5 + Zusatzzahl C(6,5) = 6.
  EXPECT_EQ(totals[6], 2);  // draws 1 and 2 are rows of the system
  EXPECT_EQ(totals[kClassFivePlusZusatz], 6);
  std::int64_t sum = 0;
  for (std::int64_t t : totals)
    sum += t;
  EXPECT_EQ(sum, 3003 * 3);
}

// Every row of "6 aus 12" over the given numbers, in KombiNr order.
std::vector<PackedMask> SystemOver(const std::vector<int>& numbers) {
  std::vector<PackedMask> rows;
  const int n = static_cast<int>(numbers.size());
  for (unsigned pick = 0; pick < 1u << n; ++pick) {
    if (std::popcount(pick) != 6)
      continue;
    std::vector<int> row;
    for (int i = 0; i < n; ++i) {
      if (pick >> i & 1)
        row.push_back(numbers[static_cast<std::size_t>(i)]);
    }
    rows.push_back(PackMask(MaskOfNumbers(row)));
  }
  // KombiNr order: by the numbers ascending, the last changing fastest.
  std::sort(rows.begin(), rows.end(), [](PackedMask a, PackedMask b) {
    for (int n = 1; n <= 49; ++n) {
      const bool in_a = a >> PackedBitOf(n) & 1, in_b = b >> PackedBitOf(n) & 1;
      if (in_a != in_b)
        return in_a;
    }
    return false;
  });
  return rows;
}

// The same row with every number n as 50 - n: a system in KombiNr order
// mirrored is one in colex order.
PackedMask Mirrored(PackedMask row) {
  PackedMask out = 0;
  for (int n = 1; n <= 49; ++n) {
    if (row >> PackedBitOf(n) & 1)
      out |= PackedMask{1} << PackedBitOf(50 - n);
  }
  return out;
}

// Systems whose rows share their lowest or highest five numbers in runs of
// every kind: numbers close together and apart (runs end before 49), in
// KombiNr and colex order and both reversed, cut into blocks anywhere, with
// rows of other sizes and repeated rows between them, against draws with
// and without Zusatzzahlen.
TEST(SystemScorerTest, SystemsInOrderMatchTheReferencePass) {
  std::mt19937 random(4711);
  AppState state;
  FillRandomStore(state, random, 300);
  test::AddDraws(
      state, {"40/1960  1 2 3 4 5 6 +7", "41/1960  1 2 3 4 5 7 +49",
              "42/1960  44 45 46 47 48 49 +43", "43/1960  3 5 7 9 11 49 +1"});
  SetEvaluationRange(state, kFirstRangePosition, kLastRangePosition);
  const std::vector<std::vector<int>> number_sets = {
      {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
      {38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49},
      {1, 3, 5, 7, 9, 11, 40, 44, 45, 46, 47, 49},
      {2, 9, 17, 18, 19, 20, 21, 22, 30, 31, 32, 48}};
  for (const std::vector<int>& numbers : number_sets) {
    const std::vector<PackedMask> kombi = SystemOver(numbers);
    std::vector<PackedMask> colex;
    for (PackedMask row : SystemOver([&] {
           std::vector<int> mirrored;
           for (int n : numbers)
             mirrored.push_back(50 - n);
           std::sort(mirrored.begin(), mirrored.end());
           return mirrored;
         }()))
      colex.push_back(Mirrored(row));
    const std::vector<PackedMask>* systems[] = {&kombi, &colex};
    for (const std::vector<PackedMask>* system : systems) {
      for (bool reversed : {false, true}) {
        std::vector<PackedMask> rows = *system;
        if (reversed)
          std::reverse(rows.begin(), rows.end());
        // Now and then a row of another size or a repeat.
        for (std::size_t i = 17; i < rows.size(); i += 97) {
          const int size = std::uniform_int_distribution<int>(0, 9)(random);
          rows.insert(
              rows.begin() + static_cast<long>(i),
              size == 6 ? rows[i - 1]
                        : PackMask(MaskOfNumbers(RandomNumbers(random, size))));
        }
        SCOPED_TRACE(std::to_string(numbers[0]) + ".. reversed " +
                     std::to_string(reversed));
        EXPECT_EQ(ScoreIn(state, rows, SystemScoring::kSubsets),
                  ReferenceTotals(state, rows));
      }
    }
  }
}

// The number order is chosen by the rows: KombiNr order as it is, colex
// order mirrored.
TEST(DrawSubsetCountsTest, OrderForSystemsInKombiNrAndColexOrder) {
  const std::vector<PackedMask> kombi =
      SystemOver({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
  std::vector<PackedMask> colex;
  for (PackedMask row :
       SystemOver({38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49}))
    colex.push_back(Mirrored(row));
  EXPECT_EQ(
      DrawSubsetCounts::OrderFor(kombi.data(), kombi.data() + kombi.size()),
      NumberOrder::kAsIs);
  EXPECT_EQ(
      DrawSubsetCounts::OrderFor(colex.data(), colex.data() + colex.size()),
      NumberOrder::kMirrored);
}

}  // namespace
}  // namespace zp
