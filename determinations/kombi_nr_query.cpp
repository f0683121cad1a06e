/*
 * Draws a random KombiNr, or replaces the marks of the number field by the row belonging to one.
 */
#include "determinations/kombi_nr_query.h"

#include <cmath>

#include "core/app_state.h"
#include "core/draw_store.h"
#include "core/random_source.h"
#include "determinations/kombi_nr.h"

namespace zp {

std::int32_t RandomKombiNr(std::mt19937& generator, int n) {
  const double highest = MaxKombiNr(n);
  // With C(49, 6) = 13983816 and r = 0.5 the result is 6991908 + 1 = 6991909.
  return static_cast<std::int32_t>(
             std::floor(highest * UniformUnit(generator))) +
         1;
}

Row MarkRowOfKombiNr(AppState& state, std::int32_t k) {
  // RowOfKombiNr may set k to 1; k is a copy here, so the caller does not see that.
  const Row row = RowOfKombiNr(k, state.NumberRangeMax);
  ClearNumberField(state);
  for (int n : row)
    MarkNumber(state, n);
  ReadNumberField(state);
  return row;
}

}  // namespace zp
