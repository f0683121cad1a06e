#include "core/state_range.h"

namespace zp {

RangeData::RangeData() {
  ResetRangeFlags(*this);
}

void ResetRangeFlags(RangeData& state) {
  for (auto& row : state.RangeFlagTable) {
    row.fill(true);
    row[0] = false;  // week 0 is never the week of a draw
  }
}

}  // namespace zp
