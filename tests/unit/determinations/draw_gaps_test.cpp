/*
 * Checks CheckDrawGaps, which compares the five gaps between the marked numbers with those of each
 * draw in the range, position by position. The fixture stores seven draws and sets a range holding
 * the last six. Each test marks a row, runs the check against the recording host and reads the
 * listed draws, the gap text and the counters.
 */
#include "determinations/draw_gaps.h"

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
using RecordingHost = test::RecordingFindingsHost<DrawGapResult>;
using Lines = std::vector<std::string>;

class DrawGapsTest : public ::testing::Test {
 protected:
  DrawGapsTest() {
    AddDraws(state_, {
                         " 1/1980  30 31 32 33 34 35",  // before the range
                         " 1/2000  10 11 12 13 14 15",  // 5 equal gaps
                         " 2/2000  1 2 5 9 20 30",      // 1
                         " 3/2000  1 2 3 10 20 30",     // 2, at 1 and 2
                         " 4/2000  20 21 22 23 24 25",  // 5
                         " 5/2000  5 10 11 20 21 40",   // 2, at 2 and 4
                         " 6/2000  2 4 6 8 10 12",      // 0
                     });
    // The range starts in 1990, so 1/1980 must not be counted even though its five gaps of 1 would
    // match the row 1 to 6.
    SetEvaluationRange(state_, MakeRangePosition(1, 90), kLastRangePosition);
  }

  AppState state_;
  RecordingHost host_;
};

TEST_F(DrawGapsTest, ListsTheDrawsWithExactlyKEqualGapsLatestFirst) {
  MarkRow(state_, {1, 2, 3, 4, 5, 6});
  struct Case {
    int k;
    Lines lines;
  };
  const Case kCases[] = {
      {5,
       {" 4. Wo 2000:  20 21 22 23 24 25", " 1. Wo 2000:  10 11 12 13 14 15"}},
      {2,
       {" 5. Wo 2000:   5 10 11 20 21 40", " 3. Wo 2000:   1  2  3 10 20 30"}},
      {3, {}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.k);
    const auto checked = CheckDrawGaps(state_, c.k, host_);
    ASSERT_TRUE(checked);
    const DrawGapResult& result = *checked;
    EXPECT_EQ(result.lines, c.lines);
    EXPECT_EQ(result.gaps_text, "Abstand =       1  1  1  1  1");
    // Index i counts the draws with i equal gaps, whatever k asks for: 1 + 1 + 2 + 2 makes the six
    // draws of the range.
    EXPECT_EQ(result.counters, (std::array<int, 6>{1, 1, 2, 0, 0, 2}));
  }
  EXPECT_EQ(GapCountText(2), "Anzahl  = 2");
  EXPECT_EQ(GapCountText(0), "");
  // The marks stay, and the draws keep their classes.
  EXPECT_EQ(state_.MarkedCount, 6);
  // A zero first word ends the store; word 5 of a draw holds its class.
  for (int w = 0; state_.DrawStore[w] != 0; w += kWordsPerDraw)
    EXPECT_EQ(state_.DrawStore[w + 5], 0) << w;
}

TEST_F(DrawGapsTest, GapsOfAnotherRow) {
  MarkRow(state_, {3, 8, 9, 20, 21, 49});
  const auto checked = CheckDrawGaps(state_, 3, host_);
  ASSERT_TRUE(checked);
  const DrawGapResult& result = *checked;
  EXPECT_EQ(result.gaps_text, "Abstand =       5  1 11  1 28");
  // 5 1 9 1 19: equal at positions 1, 2 and 4.
  EXPECT_EQ(result.lines, Lines{" 5. Wo 2000:   5 10 11 20 21 40"});
  // The runs 10 to 15 and 20 to 25 have the gaps 1 1 1 1 1 and so agree at positions 2 and 4;
  // 3/2000 agrees at position 2 only.
  EXPECT_EQ(result.counters, (std::array<int, 6>{2, 1, 2, 1, 0, 0}));
}

TEST_F(DrawGapsTest, ProgressAndAbort) {
  MarkRow(state_, {1, 2, 3, 4, 5, 6});
  // Pump 1 comes with the first draw of the range (the scoring pass pumps
  // none); the walk stops before the second.
  test::AbortAtPump(host_, 1);
  const auto checked = CheckDrawGaps(state_, 5, host_);
  ASSERT_TRUE(checked);
  const DrawGapResult& result = *checked;
  // The draw in hand when the abort arrives is still listed, so an abort gives a partial result
  // and not an empty one.
  EXPECT_EQ(result.lines, Lines{" 1. Wo 2000:  10 11 12 13 14 15"});
  EXPECT_EQ(host_.pumps, 1);
  EXPECT_EQ(host_.progress.back(), (std::pair<long long, long long>{1, 6}));
  EXPECT_EQ(host_.progress_texts, Lines{""});
}

TEST_F(DrawGapsTest, NeedsSixMarkedNumbers) {
  // Five marks have only four gaps, one short of a drawn row, so nothing is returned and no
  // progress is reported.
  MarkRow(state_, {1, 2, 3, 4, 5});
  EXPECT_FALSE(CheckDrawGaps(state_, 2, host_));
  EXPECT_TRUE(host_.progress.empty());
}

}  // namespace
}  // namespace zp
