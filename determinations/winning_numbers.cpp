#include "determinations/winning_numbers.h"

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

bool FindRowWithHitDistribution(AppState& state, EngineHost& host,
                                std::mt19937& generator, int size,
                                const HitBounds& bounds) {
  while (state.EvaluationActive != kEvaluationIdle) {
    DrawRandomRow(state, generator, size);
    ScoreRowUnderTest(state, host);
    if (MeetsHitBounds(state.HitClassCounts, bounds)) {
      EvaluateResultRow(state, host);
      return true;
    }
  }
  EvaluateResultRow(state, host);
  return false;
}

}  // namespace zp
