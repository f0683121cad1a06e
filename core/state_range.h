#ifndef ZP_CORE_STATE_RANGE_H_
#define ZP_CORE_STATE_RANGE_H_

#include <array>

#include "core/draw.h"

namespace zp {

// The span of the file and the evaluation range.
struct RangeData {
  RangeData();

  // The span set by loading, creating or adding to a file ("&Gesamt" goes
  // back to it), and the applied evaluation range, split.
  int StartPosition = kFirstRangePosition;
  int EndPosition = kFirstRangePosition;
  int StartWeek = 1;
  int StartYearCode = kLowestYearCode;
  int EndWeek = 1;
  int EndYearCode = kLowestYearCode;
  // The positions the range dialog's scroll bars hold; ApplyEvaluationRange
  // takes the range from here.
  int RangeDialogStart = kFirstRangePosition;
  int RangeDialogEnd = kFirstRangePosition;
  // [two-digit year][week 0..53]: true inside the range.
  std::array<std::array<bool, 54>, 100> RangeFlagTable{};
};

// Every week of every year counts: the range flags before a range is set.
void ResetRangeFlags(RangeData& state);

}  // namespace zp

#endif  // ZP_CORE_STATE_RANGE_H_
