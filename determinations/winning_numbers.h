#ifndef ZP_DETERMINATIONS_WINNING_NUMBERS_H_
#define ZP_DETERMINATIONS_WINNING_NUMBERS_H_

#include <array>
#include <random>

#include "core/app_state_fwd.h"
#include "core/draw.h"
#include "core/engine_host.h"
#include "determinations/row_drawing.h"

namespace zp {

// Lower and upper bound of the count of draws per hit class code.
struct HitBounds {
  std::array<int, kHitClassCount> low{};
  std::array<int, kHitClassCount> high{};
};

// The largest bound a four-digit box holds.
inline constexpr int kHighestHitBound = 9999;

// 0 .. 9999 for every class: any row meets them.
HitBounds DefaultHitBounds();
// An upper bound below its lower bound is raised to it.
void RaiseUpperBounds(HitBounds& bounds);
bool MeetsHitBounds(const HitCounts& counts, const HitBounds& bounds);

// Draws rows of size different random numbers (at most N) until one meets
// every bound; each row tried is scored and shown through the host. The
// bounds are read at every attempt. Returns the row found; not completed
// when the host stopped the run first (then the last row tried, or the
// marks of the field when none was).
DeterminedRow FindRowWithHitDistribution(const AppState& state,
                                         std::mt19937& generator, int size,
                                         const HitBounds& bounds,
                                         EngineHost& host);

}  // namespace zp

#endif  // ZP_DETERMINATIONS_WINNING_NUMBERS_H_
