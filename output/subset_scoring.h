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
  // Adds other `times` times.
  void AddTimes(const SubsetSums& other, std::int64_t times);
};

// How the numbers index the tables: as they are, or mirrored (n -> 50 - n).
// Systems in KombiNr order list rows that share their five lowest numbers
// one after the other, systems in colex order rows that share their five
// highest; mirrored, these too share the lowest five.
enum class NumberOrder { kAsIs, kMirrored };

// Scores a large system without a pass over the draws per row. For every
// subset of one to five numbers the tables hold how many draws of the range
// contain it; a row then needs one look-up per subset (62 for six numbers)
// to add C(|R n D|, j) over all draws at once, because the j-subsets of
// R n D are exactly the j-subsets of R that a draw contains. The Zusatzzahl
// classes use a second count: the draws D with Zusatzzahl z for which the
// subset U holds z and U without z lies in D. Six-number subsets are looked
// up in a small hash of the draws. Exact for rows of up to six numbers and
// for draws whose Zusatzzahl is not one of their six (Suits).
//
// The counts of the subsets W + x, for a fixed W and x above the numbers of
// W, are kept summed from x = 49 downwards, so that the rows that share
// their five lowest numbers P and whose highest numbers x run through an
// interval (all rows P + x of a system in KombiNr order) cost two look-ups
// per subset W of P for the whole interval, and the subsets of P itself are
// looked up once for all of them.
class DrawSubsetCounts {
 public:
  DrawSubsetCounts(const std::vector<std::uint64_t>& draw_words,
                   NumberOrder order = NumberOrder::kAsIs);

  // True when no draw holds its own Zusatzzahl among its six numbers.
  static bool Suits(const std::vector<std::uint64_t>& draw_words);
  // The order in which consecutive rows of these share their lowest five
  // numbers more often.
  static NumberOrder OrderFor(const PackedMask* begin, const PackedMask* end);

  // Adds the rows up to the first of more than six numbers, which are the
  // caller's, and returns where it stopped (end when none has more).
  const PackedMask* AddRows(const PackedMask* begin, const PackedMask* end,
                            SubsetSums& sums) const;
  // The nine class totals of the rows behind sums.
  HitTotals Totals(const SubsetSums& sums) const;

 private:
  class RowRuns;
  struct SixEntry {
    PackedMask key = 0;
    std::uint16_t draws = 0;
    std::uint16_t zusatz = 0;
  };

  void AddDraw(std::uint64_t draw_word);
  static std::vector<std::uint32_t> SummedFromTheTop(
      int t, const std::vector<std::uint32_t>& counts);
  SixEntry& SixSlot(PackedMask key);
  const SixEntry* FindSix(PackedMask key) const;
  PackedMask Oriented(PackedMask mask) const;
  // Whether consecutive rows share their lowest five numbers often enough
  // for the runs to pay (judged by the first few thousand).
  bool InGroups(const PackedMask* begin, const PackedMask* end) const;
  const PackedMask* AddRowsOneByOne(const PackedMask* begin,
                                    const PackedMask* end,
                                    SubsetSums& sums) const;
  // Adds the sums over all non-empty subsets of a mask of at most six
  // numbers in the tables' order, for six numbers without the six itself;
  // returns the counts of its five-number subsets ORed, 0 when no draw
  // holds any of them.
  std::uint32_t AddSubsetsOf(PackedMask oriented, SubsetSums& sums) const;
  void AddSix(PackedMask oriented, SubsetSums& sums) const;

  NumberOrder order_;
  std::int64_t draw_count_ = 0;
  // counts_[t]: by the colex rank of the t-subset (numbers counted from
  // 49 down), the draws in the low half, the Zusatzzahl count in the high
  // half; summed_[t] the same summed from the top as described above.
  std::array<std::vector<std::uint32_t>, 6> counts_;
  std::array<std::vector<std::uint32_t>, 6> summed_;
  std::vector<SixEntry> six_;
  PackedMask six_mask_ = 0;
};

}  // namespace zp

#endif  // ZP_OUTPUT_SUBSET_SCORING_H_
