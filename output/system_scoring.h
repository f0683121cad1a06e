#ifndef ZP_OUTPUT_SYSTEM_SCORING_H_
#define ZP_OUTPUT_SYSTEM_SCORING_H_

#include <cstdint>
#include <memory>
#include <vector>

#include "core/app_state.h"
#include "core/draw.h"
#include "core/score_kernel.h"
#include "output/subset_scoring.h"

namespace zp {

// How a system is scored: row by row against the draws, or through the
// subset counts of the draws (large systems; rows of more than six numbers
// still go row by row). The totals are the same either way.
enum class SystemScoring { kChoose, kPerRow, kSubsets };

// Sums the hit classes of rows against the draws of the evaluation range
// at the time of construction. Blocks of rows are shared out over a few
// threads.
class SystemScorer {
 public:
  // expected_rows: how many rows the system may have, for kChoose.
  SystemScorer(const AppState& state, std::int64_t expected_rows,
               SystemScoring scoring = SystemScoring::kChoose);

  void Score(const std::vector<PackedMask>& rows);
  HitTotals Totals() const;
  // Rows per block that take a few hundredths of a second.
  std::size_t BlockRows() const;
  bool UsesSubsets() const { return subsets_ != nullptr; }

 private:
  struct Partial {
    SubsetSums sums;
    ScoreCounts counts{};
  };
  void ScorePart(const PackedMask* begin, const PackedMask* end,
                 Partial& partial) const;

  RangeDraws draws_;
  std::unique_ptr<DrawSubsetCounts> subsets_;
  Partial total_;
  int threads_ = 1;
};

}  // namespace zp

#endif  // ZP_OUTPUT_SYSTEM_SCORING_H_
