#include "systems/design_search.h"

#include <chrono>
#include <vector>

#include <gtest/gtest.h>

#include "systems/known_designs.h"
#include "tests/unit/systems/system_test_support.h"

namespace zp {
namespace {

SearchOptions Options(std::uint64_t seed, std::int64_t budget,
                      std::int64_t bound) {
  SearchOptions options;
  options.seed = seed;
  options.step_budget = budget;
  options.lower_bound = bound;
  return options;
}

TEST(DesignSearchTest, FindsTheOptimalCoveringOfTwelvePoints) {
  // C(12, 6, 3) = 15 (the bound says 14).
  const DesignShape shape{12, 6, 3, 3};
  const SearchResult result =
      SearchDesign(shape, Options(1, 300'000, 14), NullHost());
  EXPECT_EQ(result.blocks.size(), 15u);
  EXPECT_TRUE(test::Covers(shape, result.blocks));
  EXPECT_EQ(result.end, SearchEnd::kFinished);
  EXPECT_LE(result.steps, 300'000);
}

TEST(DesignSearchTest, SameSeedAndBudgetGiveTheSameDesign) {
  const DesignShape shapes[] = {{16, 6, 3, 3}, {14, 6, 5, 3}, {11, 5, 4, 3}};
  for (const DesignShape& shape : shapes) {
    const SearchOptions options = Options(42, 20'000, 1);
    const SearchResult first = SearchDesign(shape, options, NullHost());
    test::StoppingHost counting;  // pumps, never stops
    const SearchResult second = SearchDesign(shape, options, counting);
    EXPECT_EQ(first.blocks, second.blocks);
    EXPECT_EQ(first.steps, second.steps);
    EXPECT_GT(counting.pumps, 0);
    EXPECT_TRUE(test::Covers(shape, first.blocks));
    const SearchResult other =
        SearchDesign(shape, Options(43, 20'000, 1), NullHost());
    EXPECT_TRUE(test::Covers(shape, other.blocks));
  }
}

TEST(DesignSearchTest, NewStartsSpendTheBudgetAndRepeat) {
  // C(12, 6, 3) = 15 stays above the bound 14, so no search ends early.
  const DesignShape shape{12, 6, 3, 3};
  SearchOptions options = Options(3, 600'000, 14);
  options.patience = 0;
  const SearchResult first = SearchDesign(shape, options, NullHost());
  const SearchResult second = SearchDesign(shape, options, NullHost());
  EXPECT_EQ(first.blocks, second.blocks);
  EXPECT_EQ(first.steps, second.steps);
  EXPECT_GE(first.steps, 600'000);
  EXPECT_EQ(first.blocks.size(), 15u);
  EXPECT_LE(first.steps_to_best, first.steps);
  EXPECT_TRUE(test::Covers(shape, first.blocks));
  // A single search of the same seed gives up earlier and is no smaller.
  const SearchResult single =
      SearchDesign(shape, Options(3, 600'000, 14), NullHost());
  EXPECT_LT(single.steps, first.steps);
  EXPECT_GE(single.blocks.size(), first.blocks.size());
}

TEST(DesignSearchTest, StopKeepsTheLastCompleteDesign) {
  const DesignShape shape{16, 6, 3, 3};
  // The greedy start is complete before the first pumps of the annealing.
  test::StoppingHost host(30);
  const SearchResult result =
      SearchDesign(shape, Options(5, 10'000'000, 1), host);
  EXPECT_EQ(result.end, SearchEnd::kStopped);
  ASSERT_FALSE(result.blocks.empty());
  EXPECT_TRUE(test::Covers(shape, result.blocks));
  EXPECT_LE(static_cast<std::int64_t>(result.blocks.size()), result.start_size);
  EXPECT_LT(host.pumps, 40);
}

TEST(DesignSearchTest, StopDuringTheGreedyStartLeavesNothing) {
  // A greedy start of many blocks pumps before it is complete.
  const DesignShape shape{30, 6, 5, 5};
  test::StoppingHost host(1);
  const SearchResult result = SearchDesign(shape, Options(5, 0, 1), host);
  EXPECT_EQ(result.end, SearchEnd::kStopped);
  EXPECT_TRUE(result.blocks.empty());
}

TEST(DesignSearchTest, DeadlineEndsTheSearch) {
  const DesignShape shape{20, 6, 3, 3};
  SearchOptions options = Options(2, 1'000'000'000, 1);
  options.patience = 0;
  options.deadline = std::chrono::steady_clock::now();
  const SearchResult result = SearchDesign(shape, options, NullHost());
  EXPECT_EQ(result.end, SearchEnd::kTimeUp);
  EXPECT_TRUE(test::Covers(shape, result.blocks));
}

TEST(DesignSearchTest, AStartAtTheBoundIsKept) {
  const DesignShape shape{31, 6, 2, 2};
  SearchOptions options = Options(1, 1000, 31);
  options.start = ProjectivePlaneOfOrder5().blocks;
  const SearchResult result = SearchDesign(shape, options, NullHost());
  EXPECT_EQ(result.blocks, options.start);
  EXPECT_EQ(result.steps, 0);
}

TEST(DesignSearchTest, DefaultBudgetShrinksWithTheWorkOfAMove) {
  EXPECT_GT(DefaultStepBudget({12, 6, 3, 3}), DefaultStepBudget({20, 6, 6, 3}));
  // A move of L(49,6,6,3) touches 114.800 groups: few moves, but some.
  EXPECT_GE(DefaultStepBudget({49, 6, 6, 3}), 200);
  EXPECT_LE(DefaultStepBudget({49, 6, 6, 3}), 5'000);
}

}  // namespace
}  // namespace zp
