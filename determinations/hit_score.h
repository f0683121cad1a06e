#ifndef ZP_DETERMINATIONS_HIT_SCORE_H_
#define ZP_DETERMINATIONS_HIT_SCORE_H_

#include <array>
#include <cstdint>
#include <limits>

#include "core/draw.h"

namespace zp {

enum class LuckMode { kLucky, kUnlucky };

// Which hit classes the score takes in, indexed by class code; only the
// entries of 3, 8, 4, 5, 7 and 6 are read. Two hits always count, none and
// one hit never.
using ConsideredClasses = std::array<bool, kHitClassCount>;
constexpr ConsideredClasses kAllClassesConsidered = {
    true, true, true, true, true, true, true, true, true};

// Weight of a class in the score of a mode; 0 for classes 0 and 1.
std::int64_t HitWeight(LuckMode mode, int hit_class);

// The weighted sum of the counts. 64 bits: with a row of some 28 numbers or
// more over a long range, 18000000 * c[6] no longer fits 32 bits.
std::int64_t HitScore(const HitCounts& counts,
                      const ConsideredClasses& considered, LuckMode mode);

// Start value of the search for the smallest score: every score lies below.
inline constexpr std::int64_t kHighestHitScore =
    std::numeric_limits<std::int64_t>::max();

}  // namespace zp

#endif  // ZP_DETERMINATIONS_HIT_SCORE_H_
