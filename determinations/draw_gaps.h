#ifndef ZP_DETERMINATIONS_DRAW_GAPS_H_
#define ZP_DETERMINATIONS_DRAW_GAPS_H_

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/app_state_fwd.h"
#include "core/engine_host.h"

namespace zp {

struct DrawGapResult {
  // "Abstand =     " and the five gaps of the marked row, 3 characters each.
  std::string gaps_text;
  // The matching draws, the latest first: "23. Wo 1995:   3 11 19 25 38 45".
  std::vector<std::string> lines;
  // counters[e]: draws of the range whose gaps agree at exactly e positions.
  std::array<int, 6> counters{};
};

// The draws found so far go to host.ShowFindings.
using DrawGapHost = FindingsHost<DrawGapResult>;

// Compares the five gaps between neighbouring numbers of the marked row with
// those of every draw of the range, position by position, and lists the
// draws that agree at exactly `equal_gaps` positions (2..5). Needs exactly
// six marked numbers and returns nothing otherwise. The progress bar
// counts the draws of the range, a pump before every draw lets the abort be
// seen, and the bar is emptied at the end.
std::optional<DrawGapResult> CheckDrawGaps(const AppState& state,
                                           int equal_gaps, DrawGapHost& host);

// The count label: "Anzahl  = 3", "" while nothing is listed.
std::string GapCountText(int listed);

}  // namespace zp

#endif  // ZP_DETERMINATIONS_DRAW_GAPS_H_
