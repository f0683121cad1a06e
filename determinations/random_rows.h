#ifndef ZP_DETERMINATIONS_RANDOM_ROWS_H_
#define ZP_DETERMINATIONS_RANDOM_ROWS_H_

#include <optional>
#include <random>
#include <string_view>

#include "core/app_state_fwd.h"
#include "core/engine_host.h"
#include "determinations/row_drawing.h"

namespace zp {

inline constexpr std::string_view kInvalidRandomRowSize = "Unzuläßige Eingabe!";

// A random row holds 1 .. N - 1 numbers.
bool IsValidRandomRowSize(int size, int n);

// Draws rows of size different numbers, one after the other and each shown
// in the number field, until the host stops the run (the user's abort, or
// the window's timer that gives each row its second); events run before
// every number, and the loop ends only between complete rows, so the row
// returned is always whole. A size outside 1 .. N - 1 shows "Unzuläßige
// Eingabe!" and returns nothing.
std::optional<DeterminedRow> ShuffleRandomRow(const AppState& state,
                                              std::mt19937& generator, int size,
                                              EngineHost& host);

}  // namespace zp

#endif  // ZP_DETERMINATIONS_RANDOM_ROWS_H_
