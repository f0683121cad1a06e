/*
 * Checks how HitScore turns the counts per hit class into one weighted sum for the lucky and the
 * unlucky mode. The first test isolates each weight, the second mixes classes and switches them
 * off, and the last feeds in counts that ScoreDraws produced from a filled store. Counts and
 * considered classes are indexed by the same class code.
 */
#include "determinations/hit_score.h"

#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "core/app_state.h"
#include "core/draw_store.h"
#include "tests/unit/support/draw_notation.h"

namespace zp {
namespace {

TEST(HitScoreTest, WeightOfEachClassInBothModes) {
  struct Case {
    int hit_class;
    std::int64_t lucky;
    std::int64_t unlucky;
  };
  // Ordered by weight and not by code: class 8 ranks between 3 and 4, class 7 between 5 and 6.
  constexpr Case kCases[] = {
      {0, 0, 0},         {1, 0, 0},           {2, 1, 1},
      {3, 7, 7},         {8, 14, 14},         {4, 140, 140},
      {5, 7000, 700000}, {7, 70000, 1400000}, {6, 700000, 18000000},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.hit_class);
    HitCounts counts{};
    counts[c.hit_class] = 1;
    EXPECT_EQ(HitScore(counts, kAllClassesConsidered, LuckMode::kLucky),
              c.lucky);
    EXPECT_EQ(HitScore(counts, kAllClassesConsidered, LuckMode::kUnlucky),
              c.unlucky);
  }
}

TEST(HitScoreTest, SumsTheConsideredClasses) {
  // By code: 0..6 hits, 5 + Zusatzzahl, 3 + Zusatzzahl.
  const HitCounts counts = {500, 400, 300, 20, 5, 2, 1, 3, 4};
  ConsideredClasses none{};
  // Two-hit draws score even when no class is considered, here 300 times 1; the other classes add
  // nothing.
  EXPECT_EQ(HitScore(counts, none, LuckMode::kLucky), 300);
  EXPECT_EQ(HitScore(counts, none, LuckMode::kUnlucky), 300);

  EXPECT_EQ(HitScore(counts, kAllClassesConsidered, LuckMode::kLucky),
            300 + 7 * 20 + 14 * 4 + 140 * 5 + 7000 * 2 + 70000 * 3 + 700000);
  EXPECT_EQ(
      HitScore(counts, kAllClassesConsidered, LuckMode::kUnlucky),
      300 + 7 * 20 + 14 * 4 + 140 * 5 + 700000 * 2 + 1400000 * 3 + 18000000);

  // Codes 5 and 7 have separate flags, so both must be set; the sum is 300 + 14000 + 210000 =
  // 224300.
  ConsideredClasses fives_only{};
  fives_only[5] = true;
  fives_only[7] = true;
  EXPECT_EQ(HitScore(counts, fives_only, LuckMode::kLucky),
            300 + 7000 * 2 + 70000 * 3);
}

// 200 draws inside a row of 40 numbers: 200 six-hit draws score 3.6e9 as
// Pechzahlen, beyond 32 bits.
TEST(HitScoreTest, RowOfFortyNumbersOverALongRangeDoesNotWrap) {
  AppState state;
  for (int k = 0; k < 200; ++k) {
    // Starts run from 1 to 35, so the highest number is 35 + 5 = 40 and every draw lies inside the
    // marked row.
    const int first = k % 35 + 1;
    StoreDraw(state, k % 52 + 1, 60 + k / 52,
              {first, first + 1, first + 2, first + 3, first + 4, first + 5},
              kNoZusatzzahl, k * kWordsPerDraw);
  }
  for (int n = 1; n <= 40; ++n)
    MarkNumber(state, n);
  ReadNumberField(state);
  ResetHitClassCounts(state);
  ScoreDraws(state);
  ASSERT_EQ(state.HitClassCounts[6], 200);
  const std::int64_t score =
      HitScore(state.HitClassCounts, kAllClassesConsidered, LuckMode::kUnlucky);
  EXPECT_EQ(score, 3600000000LL);
  EXPECT_GT(score, std::numeric_limits<std::int32_t>::max());
  // 200 times 700000 still fits into 32 bits; only the unlucky weight of 18000000 goes past
  // 2147483647.
  EXPECT_EQ(
      HitScore(state.HitClassCounts, kAllClassesConsidered, LuckMode::kLucky),
      140000000LL);
}

}  // namespace
}  // namespace zp
