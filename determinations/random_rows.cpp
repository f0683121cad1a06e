#include "determinations/random_rows.h"

#include "core/app_state.h"
#include "core/draw_store.h"
#include "determinations/row_drawing.h"

namespace zp {

bool IsValidRandomRowSize(int size, int n) {
  return size >= 1 && size <= n - 1;
}

std::optional<DeterminedRow> ShuffleRandomRow(const AppState& state,
                                              std::mt19937& generator, int size,
                                              EngineHost& host) {
  if (!IsValidRandomRowSize(size, state.NumberRangeMax)) {
    host.Message(kInvalidRandomRowSize, "");
    return std::nullopt;
  }
  NumberMask row = FieldMask(state);
  while (!host.Stopped()) {
    row = {};
    for (int i = 0; i < size; ++i) {
      host.DoEvents();
      TakeRandomNumber(row, generator, state.NumberRangeMax);
      host.ShowRow(row);
    }
  }
  return FinishRow(state, row, host, true);
}

}  // namespace zp
