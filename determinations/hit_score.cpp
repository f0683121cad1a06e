/*
 * Turns hit counts into one number by weighting each class, with a separate weight table for each
 * mode.
 */
#include "determinations/hit_score.h"

namespace zp {
namespace {

// Indexed by class code 0..8: 0..6 hits, 5 + Zusatzzahl, 3 + Zusatzzahl.
constexpr std::array<std::int64_t, kHitClassCount> kLuckyWeights = {
    0, 0, 1, 7, 140, 7000, 700000, 70000, 14};
constexpr std::array<std::int64_t, kHitClassCount> kUnluckyWeights = {
    0, 0, 1, 7, 140, 700000, 18000000, 1400000, 14};

constexpr int kAlwaysCounted = 2;

}  // namespace

std::int64_t HitWeight(LuckMode mode, int hit_class) {
  // Keeps a class code outside the tables from indexing past them.
  if (hit_class < 0 || hit_class >= kHitClassCount)
    return 0;
  return mode == LuckMode::kLucky ? kLuckyWeights[hit_class]
                                  : kUnluckyWeights[hit_class];
}

std::int64_t HitScore(const HitCounts& counts,
                      const ConsideredClasses& considered, LuckMode mode) {
  std::int64_t score = 0;
  // Lucky mode with counts of 10 twos, 2 threes and 1 four, all considered, gives 10 * 1 + 2 * 7 +
  // 1 * 140 = 164.
  for (int k = kAlwaysCounted; k < kHitClassCount; ++k) {
    if (k == kAlwaysCounted || considered[k])
      score += HitWeight(mode, k) * counts[k];
  }
  return score;
}

}  // namespace zp
