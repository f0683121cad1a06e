#include "core/host_updates.h"

#include <string>

#include <gtest/gtest.h>

#include "core/text_width.h"

namespace zp {
namespace {

TEST(ProgressBarTest, LengthIsTheNearestShareOfTheWidth) {
  struct Case {
    long long done;
    long long total;
    int width;
    int length;
  };
  constexpr Case kCases[] = {
      {0, 10, 61, 0},  {10, 10, 61, 61}, {1, 2, 61, 30},    // 30.5 to even
      {3, 4, 62, 46},                                       // 46.5 to even
      {1, 3, 80, 27},  {2, 3, 80, 53},   {12, 10, 61, 61},  // never wider
      {-1, 10, 61, 0}, {5, 0, 61, 0},    {5, 10, 0, 0},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(ProgressBarLength(c.done, c.total, c.width), c.length)
        << c.done << "/" << c.total << " of " << c.width;
  }
  EXPECT_EQ(ProgressBar(1, 2, 8), "▓▓▓▓");
  EXPECT_EQ(ProgressBar(0, 2, 8), "");
}

TEST(HostUpdatesTest, StepsOfOnePumpGiveOneUpdateWithTheNewestBar) {
  HostUpdates updates;
  updates.SetBarWidth(61);
  for (int step = 1; step <= 1000; ++step)
    updates.SetProgress(step, 2000);
  HostUpdates::Pending pending = updates.Take();
  ASSERT_TRUE(pending.progress_text);
  EXPECT_EQ(*pending.progress_text, Repeat("▓", 30));
  EXPECT_TRUE(updates.Take().Empty());
}

TEST(HostUpdatesTest, AnUnchangedBarOrTextIsNotShownAgain) {
  HostUpdates updates;
  updates.SetBarWidth(10);
  updates.SetProgress(1, 10);
  EXPECT_TRUE(updates.Take().progress_text);
  updates.SetProgress(11, 100);  // 1.1 cells: still one
  EXPECT_TRUE(updates.Take().Empty());
  updates.SetProgressText("▓");  // the same text as the bar shows
  EXPECT_TRUE(updates.Take().Empty());
  updates.SetProgressText("");
  HostUpdates::Pending cleared = updates.Take();
  ASSERT_TRUE(cleared.progress_text);
  EXPECT_EQ(*cleared.progress_text, "");
  // After a text the bar is drawn again, even at its old length.
  updates.SetProgress(1, 10);
  ASSERT_TRUE(updates.Take().progress_text);
}

TEST(HostUpdatesTest, CountsHelpLineAndNumberFieldKeepTheNewest) {
  HostUpdates updates;
  updates.ShowCounts({1, 2, 3, 4, 5, 6, 7, 8, 9});
  updates.ShowCounts({9, 8, 7, 6, 5, 4, 3, 2, 1});
  updates.SetHelpLine("erste");
  updates.SetHelpLine("zweite");
  updates.ShowRow({1, 0, 0, 0});
  updates.ShowRow({2, 0, 0, 0});
  HostUpdates::Pending pending = updates.Take();
  ASSERT_TRUE(pending.counts);
  EXPECT_EQ(*pending.counts, (HitCounts{9, 8, 7, 6, 5, 4, 3, 2, 1}));
  EXPECT_EQ(pending.help_line, "zweite");
  EXPECT_EQ(pending.row, (NumberMask{2, 0, 0, 0}));
  EXPECT_FALSE(pending.progress_text);
  EXPECT_TRUE(updates.Take().Empty());
}

}  // namespace
}  // namespace zp
