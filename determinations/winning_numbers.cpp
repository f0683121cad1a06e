#include "determinations/winning_numbers.h"

#include "core/app_state.h"
#include "core/draw_store.h"
#include "determinations/row_drawing.h"

namespace zp {

HitBounds DefaultHitBounds() {
  HitBounds bounds;
  bounds.high.fill(kHighestHitBound);
  return bounds;
}

void RaiseUpperBounds(HitBounds& bounds) {
  for (int k = 0; k < kHitClassCount; ++k) {
    if (bounds.high[k] < bounds.low[k])
      bounds.high[k] = bounds.low[k];
  }
}

bool MeetsHitBounds(const HitCounts& counts, const HitBounds& bounds) {
  for (int k = 0; k < kHitClassCount; ++k) {
    if (counts[k] < bounds.low[k] || counts[k] > bounds.high[k])
      return false;
  }
  return true;
}

DeterminedRow FindRowWithHitDistribution(const AppState& state,
                                         std::mt19937& generator, int size,
                                         const HitBounds& bounds,
                                         EngineHost& host) {
  NumberMask row = FieldMask(state);
  while (!host.Stopped()) {
    DrawRandomRow(row, generator, state.NumberRangeMax, size);
    if (MeetsHitBounds(ScoreRowUnderTest(state, row, host), bounds))
      return FinishRow(state, row, host, true);
  }
  return FinishRow(state, row, host, false);
}

}  // namespace zp
