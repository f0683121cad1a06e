#include "core/app_state.h"

namespace zp {

AppState::AppState() : DrawStore(kStoreWords, 0) {
  MarkState.fill(kUnmarked);
  for (auto& row : RangeFlagTable) {
    row.fill(true);
    row[0] = false;  // week 0 is never the week of a draw
  }
}

}  // namespace zp
