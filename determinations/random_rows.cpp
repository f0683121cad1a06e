#include "determinations/random_rows.h"

#include "determinations/row_drawing.h"

namespace zp {

bool IsValidRandomRowSize(int size, int n) {
  return size >= 1 && size <= n - 1;
}

bool ShuffleRandomRow(AppState& state, EngineHost& host,
                      std::mt19937& generator, int size) {
  if (!IsValidRandomRowSize(size, state.NumberRangeMax)) {
    host.Message(kInvalidRandomRowSize, "");
    return false;
  }
  while (state.EvaluationActive == kEvaluationRunning) {
    ClearRow(state);
    for (int i = 0; i < size; ++i) {
      host.DoEvents();
      TakeRandomNumber(state, generator);
      host.NumberFieldChanged();
    }
  }
  EvaluateResultRow(state, host);
  return true;
}

}  // namespace zp
