#ifndef ZP_DETERMINATIONS_DECOMPOSITION_H_
#define ZP_DETERMINATIONS_DECOMPOSITION_H_

#include <optional>
#include <string>
#include <vector>

#include "core/app_state_fwd.h"
#include "core/engine_host.h"

namespace zp {

struct DecompositionResult {
  // One entry per subset, the last one generated on top: " 5x  3 11 19".
  std::vector<std::string> normal;
  // The same entries sorted as text, so by count (".." from 100 on).
  std::vector<std::string> sorted;
};

// The entries so far go to host.ShowFindings.
using DecompositionHost = FindingsHost<DecompositionResult>;

// Splits the six marked numbers into all their subsets of subset_size
// (2, 3 or 4) and counts for each the draws of the range that hold the
// whole subset. Needs exactly six marked numbers and returns nothing
// otherwise.
std::optional<DecompositionResult> CheckDecomposition(const AppState& state,
                                                      int subset_size,
                                                      DecompositionHost& host);

}  // namespace zp

#endif  // ZP_DETERMINATIONS_DECOMPOSITION_H_
