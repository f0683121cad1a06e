#ifndef ZP_DETERMINATIONS_DECOMPOSITION_H_
#define ZP_DETERMINATIONS_DECOMPOSITION_H_

#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/engine_host.h"

namespace zp {

struct DecompositionResult {
  // One entry per subset, the last one generated on top: " 5x  3 11 19".
  std::vector<std::string> normal;
  // The same entries sorted as text, so by count (".." from 100 on).
  std::vector<std::string> sorted;
};

// Splits the six marked numbers into all their subsets of subset_size
// (2, 3 or 4) and counts for each the draws of the range that hold the
// whole subset. Needs exactly six marked numbers; returns false and does
// nothing otherwise. The marked row is left as it was and scored again
// afterwards, so the hit classes of the draws describe it once more.
bool CheckDecomposition(AppState& state, EngineHost& host, int subset_size,
                        DecompositionResult& result);

}  // namespace zp

#endif  // ZP_DETERMINATIONS_DECOMPOSITION_H_
