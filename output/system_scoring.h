#ifndef ZP_OUTPUT_SYSTEM_SCORING_H_
#define ZP_OUTPUT_SYSTEM_SCORING_H_

#include <cstdint>
#include <memory>
#include <vector>

#include "core/app_state_fwd.h"
#include "core/draw.h"
#include "core/score_kernel.h"
#include "output/subset_scoring.h"

namespace zp {

// How a system is scored: row by row against the draws, or through the
// subset counts of the draws (large systems; rows of more than six numbers
// still go row by row). The totals are the same either way.
enum class SystemScoring { kChoose, kPerRow, kSubsets };

// Sums the hit classes of rows against the draws of the evaluation range
// at the time of construction. Score shares blocks of rows out over a few
// threads; ScoreRows lets a caller run its own threads.
class SystemScorer {
 public:
  // What some of the rows add up to.
  struct Partial {
    SubsetSums sums;
    ScoreCounts counts{};

    void Add(const Partial& other);
  };

  // expected_rows: how many rows the system may have, for kChoose.
  SystemScorer(const AppState& state, std::int64_t expected_rows,
               SystemScoring scoring = SystemScoring::kChoose);

  // Builds the subset tables, if they are used, in the number order that
  // suits rows like these; Score does it with its first rows.
  void Prepare(const PackedMask* begin, const PackedMask* end);
  void Score(const std::vector<PackedMask>& rows);
  // Adds rows to partial. Once prepared, several threads may call it at
  // the same time.
  void ScoreRows(const PackedMask* begin, const PackedMask* end,
                 Partial& partial) const;
  void Add(const Partial& partial) { total_.Add(partial); }

  HitTotals Totals() const { return TotalsOf(total_); }
  HitTotals TotalsOf(const Partial& partial) const;
  // Rows per block that take a few hundredths of a second with Score.
  std::size_t BlockRows() const;
  // Rows one thread scores in a few milliseconds with ScoreRows.
  std::size_t ThreadBlockRows() const;
  bool UsesSubsets() const { return use_subsets_; }

 private:
  RangeDraws draws_;
  bool use_subsets_ = false;
  std::unique_ptr<DrawSubsetCounts> subsets_;
  Partial total_;
  int threads_ = 1;
};

}  // namespace zp

#endif  // ZP_OUTPUT_SYSTEM_SCORING_H_
