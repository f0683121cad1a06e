#ifndef ZP_DETERMINATIONS_ROW_DRAWING_H_
#define ZP_DETERMINATIONS_ROW_DRAWING_H_

#include <random>
#include <string>
#include <string_view>

#include "core/app_state_fwd.h"
#include "core/draw.h"
#include "core/engine_host.h"

namespace zp {

// Pieces shared by the determinations that build rows. The row under
// construction is a mask of the engine's own; the window shows it in the
// number field while the engine runs, and the command marks the row the
// engine returns.

// What a determination found: the row and its hit counts over the range.
// completed is false when the run was stopped; the row is then the one the
// engine had built so far, and it is marked all the same.
// The title over a refusal of DeterminedRow, as over every determination
// that ends early.
inline constexpr std::string_view kNoRowTitle = "Auswertung abgebrochen.";

struct DeterminedRow {
  NumberMask row{};
  HitCounts counts{};
  bool completed = false;
  // Why no row could be built (the row is then the one marked before);
  // empty otherwise.
  std::string refusal;
};

// A number floor(N * r) + 1 (r uniform in [0, 1)) that is not yet in the
// mask, drawn again until one is found. The mask must leave a number free.
int DrawNewNumber(std::mt19937& generator, int n, const NumberMask& mask);

// Draws one number of 1..n not yet in the row and takes it.
void TakeRandomNumber(NumberMask& row, std::mt19937& generator, int n);
// An empty row, then size different random numbers (at most n).
void DrawRandomRow(NumberMask& row, std::mt19937& generator, int n, int size);

// One step of a determination: lets pending events run through the host,
// then scores the row over the range, hands row and counts to the host and
// returns the counts.
HitCounts ScoreRowUnderTest(const AppState& state, const NumberMask& row,
                            EngineHost& host);
// The last step: the row scored and shown as every step is.
DeterminedRow FinishRow(const AppState& state, const NumberMask& row,
                        EngineHost& host, bool completed);

}  // namespace zp

#endif  // ZP_DETERMINATIONS_ROW_DRAWING_H_
