/*
 * Builds the tables of all 2, 3, 4 and 5-element subsets of the positions 1..6 at compile time and
 * hands them out as spans. The tables are constants of static storage, so a span stays valid for
 * the whole run.
 */
#include "determinations/position_combinations.h"

namespace zp {
namespace {

constexpr int kRowLength = 6;

constexpr int SubsetCount(int size) {
  int count = 1;
  // The division leaves no remainder, as each step yields a full binomial coefficient: for size 2,
  // 6 / 1 = 6, then 6 * 5 / 2 = 15.
  for (int i = 0; i < size; ++i)
    count = count * (kRowLength - i) / (i + 1);
  return count;
}

// Steps the positions to the lexicographically next subset.
constexpr void Advance(PositionSubset& subset) {
  int i = subset.size - 1;
  // Skips positions already at their highest value from the right: 1 5 6 stops at the 1 and
  // becomes 2 3 4.
  while (i >= 0 && subset.positions[i] == kRowLength - (subset.size - 1 - i))
    --i;
  // The last subset stays unchanged; MakeCombinations still calls once more after storing it.
  if (i < 0)
    return;
  ++subset.positions[i];
  for (int j = i + 1; j < subset.size; ++j)
    subset.positions[j] = subset.positions[j - 1] + 1;
}

template <int kSize>
constexpr std::array<PositionSubset, SubsetCount(kSize)> MakeCombinations() {
  std::array<PositionSubset, SubsetCount(kSize)> all{};
  PositionSubset subset{kSize, {}};
  for (int i = 0; i < kSize; ++i)
    subset.positions[i] = i + 1;
  for (PositionSubset& entry : all) {
    entry = subset;
    Advance(subset);
  }
  return all;
}

constexpr auto kPairs = MakeCombinations<2>();
constexpr auto kTriples = MakeCombinations<3>();
constexpr auto kQuadruples = MakeCombinations<4>();
constexpr auto kQuintuples = MakeCombinations<5>();

// Ending on the last subset in order shows that table size and stepping agree.
static_assert(kPairs.back().positions[0] == 5 &&
              kPairs.back().positions[1] == 6);
static_assert(kQuadruples.back().positions[0] == 3);

}  // namespace

std::span<const PositionSubset> PositionCombinations(int size) {
  switch (size) {
    case 2:
      return kPairs;
    case 3:
      return kTriples;
    case 4:
      return kQuadruples;
    case 5:
      return kQuintuples;
    default:
      return {};
  }
}

}  // namespace zp
