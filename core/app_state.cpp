#include "core/app_state.h"

namespace zp {

AppState::AppState() : DrawStore(kStoreWords, 0) {
  MarkState.fill(kUnmarked);
  ResetRangeFlags(*this);
}

void ResetRangeFlags(AppState& state) {
  for (auto& row : state.RangeFlagTable) {
    row.fill(true);
    row[0] = false;  // week 0 is never the week of a draw
  }
}

}  // namespace zp
