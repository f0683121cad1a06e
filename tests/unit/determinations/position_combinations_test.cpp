/*
 * Checks the list of all ways to choose 2 to 5 of the positions 1 to 6. The expected count and the
 * first, second and last entries pin the order, and a walk over neighbouring entries checks the
 * rest.
 */
#include "determinations/position_combinations.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

namespace zp {
namespace {

// Only the first size entries of positions belong to the subset, so the comparison cuts the array
// there.
std::vector<int> Positions(const PositionSubset& subset) {
  return {subset.positions.begin(), subset.positions.begin() + subset.size};
}

TEST(PositionCombinationsTest, EverySubsetOnceInLexicographicOrder) {
  struct Case {
    int size;
    std::size_t count;
    std::vector<int> first;
    std::vector<int> second;
    std::vector<int> last;
  };
  const Case kCases[] = {
      {2, 15, {1, 2}, {1, 3}, {5, 6}},
      {3, 20, {1, 2, 3}, {1, 2, 4}, {4, 5, 6}},
      {4, 15, {1, 2, 3, 4}, {1, 2, 3, 5}, {3, 4, 5, 6}},
      {5, 6, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 6}, {2, 3, 4, 5, 6}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.size);
    const auto all = PositionCombinations(c.size);
    ASSERT_EQ(all.size(), c.count);
    EXPECT_EQ(Positions(all.front()), c.first);
    EXPECT_EQ(Positions(all[1]), c.second);
    EXPECT_EQ(Positions(all.back()), c.last);
    for (std::size_t i = 1; i < all.size(); ++i) {
      const auto previous = Positions(all[i - 1]), current = Positions(all[i]);
      // A strict rise between neighbours rules out a repeated subset anywhere in the list, so the
      // count check then proves that none is missing.
      EXPECT_LT(previous, current);
      EXPECT_TRUE(std::is_sorted(current.begin(), current.end()));
      EXPECT_EQ(std::adjacent_find(current.begin(), current.end()),
                current.end());
    }
  }
  // Sizes 1 and 6 give an empty list.
  EXPECT_TRUE(PositionCombinations(1).empty());
  EXPECT_TRUE(PositionCombinations(6).empty());
}

}  // namespace
}  // namespace zp
