#include "systems/partition_design.h"

#include <gtest/gtest.h>

#include "tests/unit/systems/system_test_support.h"

namespace zp {
namespace {

TEST(PartitionDesignTest, CoveringsOfThePartsGiveTheGuarantee) {
  struct Case {
    DesignShape shape;
    std::size_t most_blocks;
  };
  const Case cases[] = {
      // Twelve points in two halves, one block each: 3 if 5.
      {{12, 6, 5, 3}, 2},
      // Two parts of ten; the search makes C(10, 6, 3) of ten blocks.
      {{20, 6, 6, 3}, 20},
      // Five parts (t = 2, p = 6) of five points need a block each.
      {{30, 6, 6, 2}, 5},
      // Keys leave blocks of four: 13 points in two parts for 3 if 4.
      {{13, 4, 4, 2}, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape.points * 100 + c.shape.group_size * 10 +
                 c.shape.threshold);
    const auto blocks = PartitionDesign(c.shape, 1, std::nullopt, NullHost());
    ASSERT_FALSE(blocks.empty());
    EXPECT_LE(blocks.size(), c.most_blocks);
    EXPECT_TRUE(test::Covers(c.shape, blocks));
    for (PointSet block : blocks)
      EXPECT_EQ(SizeOf(block), c.shape.block_size);
  }
}

TEST(PartitionDesignTest, NoSplitForCoveringsOrThinShapes) {
  EXPECT_TRUE(
      PartitionDesign({12, 6, 3, 3}, 1, std::nullopt, NullHost()).empty());
  // 3 if 4: two parts would need 2 * 2 < 4.
  EXPECT_TRUE(
      PartitionDesign({12, 6, 4, 3}, 1, std::nullopt, NullHost()).empty());
  // Two parts of five cannot hold a block of six.
  EXPECT_TRUE(
      PartitionDesign({10, 6, 6, 3}, 1, std::nullopt, NullHost()).empty());
}

TEST(PartitionDesignTest, StopLeavesNothing) {
  test::StoppingHost host(1);
  EXPECT_TRUE(PartitionDesign({49, 6, 6, 3}, 1, std::nullopt, host).empty());
}

}  // namespace
}  // namespace zp
