#include "determinations/decomposition.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/draw_store.h"
#include "tests/unit/support/draw_notation.h"
#include "tests/unit/support/recording_host.h"

namespace zp {
namespace {

using test::AddDraws;
using test::MarkRow;
using RecordingHost = test::RecordingFindingsHost<DecompositionResult>;
using Lines = std::vector<std::string>;

class DecompositionTest : public ::testing::Test {
 protected:
  DecompositionTest() {
    AddDraws(state_, {
                         " 1/1980  1 2 3 4 5 6",  // before the range
                         " 1/2000  1 2 3 10 11 12",
                         " 2/2000  1 2 20 21 22 23",
                         " 3/2000  1 5 6 30 31 32",
                         " 4/2000  4 5 6 33 34 35",
                     });
    SetEvaluationRange(state_, MakeRangePosition(1, 90), kLastRangePosition);
    MarkRow(state_, {1, 2, 3, 4, 5, 6});
  }

  AppState state_;
  RecordingHost host_;
};

TEST_F(DecompositionTest, EntriesPerSubsetSizeWithTheLastOnTop) {
  struct Case {
    int size;
    std::size_t entries;
    const char* first_generated;
    const char* top;
    const char* sorted_last;
  };
  const Case kCases[] = {
      {2, 15, " 2x  1  2", " 2x  5  6", " 2x  5  6"},
      {3, 20, " 1x  1  2  3", " 1x  4  5  6", " 1x  4  5  6"},
      {4, 15, " 0x  1  2  3  4", " 0x  3  4  5  6", " 0x  3  4  5  6"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.size);
    const auto checked = CheckDecomposition(state_, c.size, host_);
    ASSERT_TRUE(checked);
    const DecompositionResult& result = *checked;
    ASSERT_EQ(result.normal.size(), c.entries);
    EXPECT_EQ(result.normal.back(), c.first_generated);
    EXPECT_EQ(result.normal.front(), c.top);
    EXPECT_EQ(result.sorted.back(), c.sorted_last);
    EXPECT_TRUE(std::is_sorted(result.sorted.begin(), result.sorted.end()));
    EXPECT_TRUE(std::is_permutation(result.normal.begin(), result.normal.end(),
                                    result.sorted.begin()));
    EXPECT_EQ(host_.progress.back(), (std::pair<long long, long long>{
                                         static_cast<long long>(c.entries),
                                         static_cast<long long>(c.entries)}));
  }
  // One pump per subset scored: 15 + 20 + 15.
  EXPECT_EQ(host_.pumps, 50);
}

TEST_F(DecompositionTest, PairsInGenerationOrderAndSorted) {
  const auto checked = CheckDecomposition(state_, 2, host_);
  ASSERT_TRUE(checked);
  const DecompositionResult& result = *checked;
  const Lines generated = {
      " 2x  1  2", " 1x  1  3", " 0x  1  4", " 1x  1  5", " 1x  1  6",
      " 1x  2  3", " 0x  2  4", " 0x  2  5", " 0x  2  6", " 0x  3  4",
      " 0x  3  5", " 0x  3  6", " 1x  4  5", " 1x  4  6", " 2x  5  6",
  };
  EXPECT_EQ(result.normal, Lines(generated.rbegin(), generated.rend()));
  EXPECT_EQ(
      result.sorted,
      (Lines{" 0x  1  4", " 0x  2  4", " 0x  2  5", " 0x  2  6", " 0x  3  4",
             " 0x  3  5", " 0x  3  6", " 1x  1  3", " 1x  1  5", " 1x  1  6",
             " 1x  2  3", " 1x  4  5", " 1x  4  6", " 2x  1  2", " 2x  5  6"}));
}

// The subsets are scored without a trace: the marked row, its counts and
// the draws' hit classes stay as the last evaluation left them.
TEST_F(DecompositionTest, LeavesTheStateAsItWas) {
  ResetHitClassCounts(state_);
  ScoreDraws(state_);
  const AppState before = state_;
  ASSERT_TRUE(CheckDecomposition(state_, 3, host_));
  EXPECT_EQ(state_.MarkedMask, MaskOf({1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(state_.HitClassCounts, (HitCounts{0, 0, 1, 3, 0, 0, 0, 0, 0}));
  EXPECT_EQ(state_.DrawStore[1 * kWordsPerDraw + 5], 3);
  EXPECT_EQ(state_.DrawStore, before.DrawStore);
  EXPECT_EQ(host_.progress_texts, Lines{""});
}

TEST(DecompositionCountTest, CountsFrom100ShowAsDots) {
  AppState state;
  for (int k = 0; k < 100; ++k) {
    ASSERT_TRUE(StoreDraw(state, k % 52 + 1, 60 + k / 52,
                          {1, 2, 10, 11, 12, 13}, kNoZusatzzahl,
                          k * kWordsPerDraw));
  }
  SetEvaluationRange(state, kFirstRangePosition, kLastRangePosition);
  test::MarkRow(state, {1, 2, 3, 4, 5, 6});
  RecordingHost host;
  const auto checked = CheckDecomposition(state, 2, host);
  ASSERT_TRUE(checked);
  const DecompositionResult& result = *checked;
  EXPECT_EQ(result.normal.back(), "..x  1  2");
  EXPECT_EQ(result.normal.front(), " 0x  5  6");
}

TEST(DecompositionRefusalTest, NeedsSixMarkedNumbers) {
  AppState state;
  test::MarkRow(state, {1, 2, 3, 4, 5, 6, 7});
  RecordingHost host;
  EXPECT_FALSE(CheckDecomposition(state, 2, host));
  EXPECT_EQ(host.pumps, 0);
}

}  // namespace
}  // namespace zp
