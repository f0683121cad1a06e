#ifndef ZP_OUTPUT_SUBSET_SCORING_H_
#define ZP_OUTPUT_SUBSET_SCORING_H_

#include <array>
#include <cstdint>
#include <vector>

#include "core/draw.h"
#include "core/score_kernel.h"

namespace zp {

// Sums over many rows of at most six numbers, from which the totals follow
// by inclusion-exclusion: s[j] adds, over every row R and every draw D of
// the range, C(|R n D|, j); z[j] adds the same over the pairs whose row
// holds the draw's Zusatzzahl.
struct SubsetSums {
  std::int64_t rows = 0;
  std::array<std::int64_t, 7> s{};
  std::array<std::int64_t, 6> z{};

  void Add(const SubsetSums& other);
};

// Scores a large system without a pass over the draws per row. For every
// subset of one to five numbers the tables hold how many draws of the range
// contain it; a row then needs one look-up per subset (62 for six numbers)
// to add C(|R n D|, j) over all draws at once, because the j-subsets of
// R n D are exactly the j-subsets of R that a draw contains. The Zusatzzahl
// classes use a second count: the draws D with Zusatzzahl z for which the
// subset U holds z and U without z lies in D. Six-number subsets are looked
// up in a small hash of the draws. Exact for rows of up to six numbers and
// for draws whose Zusatzzahl is not one of their six (Suits).
class DrawSubsetCounts {
 public:
  explicit DrawSubsetCounts(const std::vector<std::uint64_t>& draw_words);

  // True when no draw holds its own Zusatzzahl among its six numbers.
  static bool Suits(const std::vector<std::uint64_t>& draw_words);

  // Adds a row of at most six numbers.
  void AddRow(PackedMask row, SubsetSums& sums) const;
  // The nine class totals of the rows behind sums.
  HitTotals Totals(const SubsetSums& sums) const;

 private:
  struct SixEntry {
    PackedMask key = 0;
    std::uint16_t draws = 0;
    std::uint16_t zusatz = 0;
  };

  void AddDraw(std::uint64_t draw_word);
  SixEntry& SixSlot(PackedMask key);
  const SixEntry* FindSix(PackedMask key) const;

  std::int64_t draw_count_ = 0;
  // Indexed by the colex rank of the subset: draws containing it.
  std::vector<std::uint16_t> one_, two_, three_;
  // The same for four and five numbers in the low half; in the high half the
  // Zusatzzahl count.
  std::vector<std::uint32_t> four_, five_;
  std::vector<SixEntry> six_;
  PackedMask six_mask_ = 0;
};

}  // namespace zp

#endif  // ZP_OUTPUT_SUBSET_SCORING_H_
