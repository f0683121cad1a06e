#ifndef ZP_DETERMINATIONS_POSITION_COMBINATIONS_H_
#define ZP_DETERMINATIONS_POSITION_COMBINATIONS_H_

#include <array>
#include <span>

namespace zp {

// Positions 1..6 into an ascending six-number row.
struct PositionSubset {
  int size = 0;
  std::array<int, 5> positions{};
};

// The subsets of 2, 3, 4 or 5 positions of a six-number row in
// lexicographic order: 15 pairs (1,2) .. (5,6), 20 triples, 15 quadruples
// (1,2,3,4) .. (3,4,5,6) and 6 quintuples. Empty for any other size.
std::span<const PositionSubset> PositionCombinations(int size);

}  // namespace zp

#endif  // ZP_DETERMINATIONS_POSITION_COMBINATIONS_H_
