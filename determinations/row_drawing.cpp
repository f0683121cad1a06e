#include "determinations/row_drawing.h"

#include <algorithm>
#include <cmath>

#include "core/draw_store.h"
#include "core/random_source.h"

namespace zp {

int DrawNewNumber(std::mt19937& generator, int n, const NumberMask& mask) {
  int number = 0;
  do {
    number = static_cast<int>(std::floor(n * UniformUnit(generator))) + 1;
  } while (MaskContains(number, mask));
  return number;
}

void TakeRandomNumber(NumberMask& row, std::mt19937& generator, int n) {
  AddToMask(row, DrawNewNumber(generator, n, row));
}

void DrawRandomRow(NumberMask& row, std::mt19937& generator, int n, int size) {
  row = {};
  const int count = std::min(size, n);
  for (int i = 0; i < count; ++i)
    TakeRandomNumber(row, generator, n);
}

HitCounts ScoreRowUnderTest(const AppState& state, const NumberMask& row,
                            EngineHost& host) {
  host.DoEvents();
  const HitCounts counts = CountHitClasses(state, row);
  host.ShowRow(row);
  host.ShowCounts(row, counts);
  return counts;
}

DeterminedRow FinishRow(const AppState& state, const NumberMask& row,
                        EngineHost& host, bool completed) {
  return {row, ScoreRowUnderTest(state, row, host), completed, {}};
}

}  // namespace zp
