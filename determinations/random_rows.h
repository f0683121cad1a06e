#ifndef ZP_DETERMINATIONS_RANDOM_ROWS_H_
#define ZP_DETERMINATIONS_RANDOM_ROWS_H_

#include <random>
#include <string_view>

#include "core/app_state.h"
#include "core/engine_host.h"

namespace zp {

inline constexpr std::string_view kInvalidRandomRowSize = "Unzuläßige Eingabe!";

// A random row holds 1 .. N - 1 numbers.
bool IsValidRandomRowSize(int size, int n);

// Draws rows of size different numbers into the number field, one after the
// other, while EvaluationActive stays kEvaluationRunning; events run before
// every number, and the loop ends only between complete rows, so the row
// left is always whole. It is then evaluated. A size outside 1 .. N - 1
// shows "Unzuläßige Eingabe!" and leaves the field as it was; false then.
bool ShuffleRandomRow(AppState& state, EngineHost& host,
                      std::mt19937& generator, int size);

}  // namespace zp

#endif  // ZP_DETERMINATIONS_RANDOM_ROWS_H_
