#ifndef ZP_CORE_STATE_MARKS_H_
#define ZP_CORE_STATE_MARKS_H_

#include <array>
#include <cstdint>

#include "core/draw.h"

namespace zp {

constexpr int kUnmarked = 1;  // single border in the number field
constexpr int kMarked = 2;    // double border

// The marked numbers and their evaluation.
struct MarkData {
  MarkData() { MarkState.fill(kUnmarked); }

  // Mark state of Zahl(1..49): kUnmarked or kMarked; index 0 unused.
  std::array<std::uint8_t, 50> MarkState{};
  NumberMask MarkedMask{};
  int MarkedCount = 0;
  // MarkedNumbers[1..MarkedCount], ascending; index 0 unused.
  std::array<int, 50> MarkedNumbers{};

  // The marked row's counts, written by the evaluation refresh only
  // (ScoreDraws).
  HitCounts HitClassCounts{};
};

}  // namespace zp

#endif  // ZP_CORE_STATE_MARKS_H_
