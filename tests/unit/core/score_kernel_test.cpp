#include "core/score_kernel.h"

#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "core/app_state.h"
#include "core/draw_store.h"
#include "tests/unit/support/reference_score.h"

namespace zp {
namespace {

using test::FillRandomStore;
using test::MaskOfNumbers;
using test::RandomNumbers;
using test::ReferenceScore;
using test::SetRandomRange;

HitTotals ToTotals(const HitCounts& counts) {
  HitTotals totals{};
  std::copy(counts.begin(), counts.end(), totals.begin());
  return totals;
}

TEST(PackedMaskTest, NumbersKeepTheirBitsAndNothingElse) {
  for (int n = 1; n <= 49; ++n) {
    NumberMask mask{};
    AddToMask(mask, n);
    const PackedMask packed = PackMask(mask);
    EXPECT_EQ(packed, PackedMask{1} << PackedBitOf(n)) << n;
    EXPECT_EQ(NumberAtPackedBit(PackedBitOf(n)), n);
    EXPECT_EQ(UnpackMask(packed), mask) << n;
  }
  // The high byte of m4 (a Zusatzzahl there) is not part of the row.
  EXPECT_EQ(PackMask({0, 0, 0, 0x3101}), PackedMask{1} << 48);
}

// Random stores, ranges and rows of 0..49 numbers, Zusatzzahl cases
// included: the kernels give exactly the counts of the reference pass.
TEST(ScoreKernelTest, MatchesTheReferencePassOnRandomStores) {
  std::mt19937 random(20260101);
  for (int trial = 0; trial < 60; ++trial) {
    AppState state;
    const int draws = std::uniform_int_distribution<int>(0, 700)(random);
    FillRandomStore(state, random, draws, /*allow_zusatz_in_draw=*/true);
    SetRandomRange(state, random, draws);
    const RangeDraws range(state);
    for (int r = 0; r < 8; ++r) {
      const int marked = std::uniform_int_distribution<int>(0, 49)(random);
      const NumberMask mask = MaskOfNumbers(RandomNumbers(random, marked));
      std::vector<int> classes;
      const HitCounts expected = ReferenceScore(state, mask, &classes);

      state.MarkedMask = mask;
      ResetHitClassCounts(state);
      ScoreDraws(state);
      ASSERT_EQ(state.HitClassCounts, expected) << trial << "/" << r;
      for (std::size_t k = 0; k < classes.size(); ++k) {
        ASSERT_EQ(state.DrawStore[k * kWordsPerDraw + 5], classes[k])
            << trial << "/" << r << " draw " << k;
      }

      ASSERT_EQ(CountHitClasses(state, mask), expected);

      ScoreCounts scores{};
      range.Score(PackMask(mask), scores);
      HitTotals totals{};
      AddScoreCounts(scores, totals);
      ASSERT_EQ(totals, ToTotals(expected));
    }
  }
}

TEST(ScoreKernelTest, RangeDrawsTakesOnlyTheDrawsInRange) {
  AppState state;
  std::mt19937 random(7);
  FillRandomStore(state, random, 100);
  SetEvaluationRange(state, kFirstRangePosition + 10, kFirstRangePosition + 29);
  const RangeDraws range(state);
  ASSERT_EQ(range.size(), 20);
  EXPECT_EQ(range.words().front(),
            DrawNumbersWord(&state.DrawStore[10 * kWordsPerDraw]));
}

}  // namespace
}  // namespace zp
