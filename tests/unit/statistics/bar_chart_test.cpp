#include "statistics/bar_chart.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/text_width.h"

namespace zp {
namespace {

using Rows = std::vector<std::string>;

TEST(BarChartTest, AllZerosIsOnlyGrid) {
  const std::vector<int> values(3, 0);
  EXPECT_EQ(BuildBarChart(values, 9),
            (Rows{"┌┬┬┬", "├┼┼┼", "├┼┼┼", "├┼┼┼", "├┼┼┼", "├┼┼┼", "├┼┼┼",
                  "├┼┼┼", "├┼┼┼", "├┼┼┼"}));
}

TEST(BarChartTest, SmallValuesTakeOneCellPerUnit) {
  const std::vector<int> values = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  EXPECT_EQ(BuildBarChart(values, 9), (Rows{
                                          "┌┬┬┬┬┬┬┬┬┬─",
                                          "├┼┼┼┼┼┼┼┼┴▌",
                                          "├┼┼┼┼┼┼┼┴▌▌",
                                          "├┼┼┼┼┼┼┴▌▌▌",
                                          "├┼┼┼┼┼┴▌▌▌▌",
                                          "├┼┼┼┼┴▌▌▌▌▌",
                                          "├┼┼┼┴▌▌▌▌▌▌",
                                          "├┼┼┴▌▌▌▌▌▌▌",
                                          "├┼┴▌▌▌▌▌▌▌▌",
                                          "├┴▌▌▌▌▌▌▌▌▌",
                                      }));
}

// Step 20 / 9: only values above 20 - 20/9 + 0.005 reach row 1 and put
// their cap into the top row.
TEST(BarChartTest, LargeValuesAreScaledAndCappedInTheTopRow) {
  const std::vector<int> values = {20, 18, 17, 10, 0};
  EXPECT_EQ(BuildBarChart(values, 9), (Rows{
                                          "┌──┬┬┬",
                                          "├▌▌┴┼┼",
                                          "├▌▌▌┼┼",
                                          "├▌▌▌┼┼",
                                          "├▌▌▌┴┼",
                                          "├▌▌▌▌┼",
                                          "├▌▌▌▌┼",
                                          "├▌▌▌▌┼",
                                          "├▌▌▌▌┼",
                                          "├▌▌▌▌┴",
                                      }));
}

TEST(BarChartTest, PositiveMinimumShowsOneCellAndCap) {
  const std::vector<int> values = {3, 10, 5};
  EXPECT_EQ(BuildBarChart(values, 9), (Rows{
                                          "┌┬─┬",
                                          "├┼▌┼",
                                          "├┼▌┼",
                                          "├┼▌┼",
                                          "├┼▌┼",
                                          "├┼▌┼",
                                          "├┼▌┴",
                                          "├┼▌▌",
                                          "├┴▌▌",
                                          "├▌▌▌",
                                      }));
}

TEST(BarChartTest, SixRowsForTheWeekGraphic) {
  const std::vector<int> values = {0, 1, 0, 2};
  EXPECT_EQ(BuildBarChart(values, 6), (Rows{"┌┬┬┬┬", "├┼┼┼┼", "├┼┼┼┼", "├┼┼┼┼",
                                            "├┼┼┼┴", "├┼┴┼▌", "├┴▌┴▌"}));
}

TEST(BarChartTest, EveryRowIsOneWiderThanTheColumns) {
  std::vector<int> values(49);
  for (int j = 0; j < 49; ++j)
    values[j] = (j * 37) % 101;
  const Rows rows = BuildBarChart(values, 9);
  ASSERT_EQ(rows.size(), 10u);
  for (const std::string& row : rows)
    EXPECT_EQ(TextWidth(row), 50) << row;
}

}  // namespace
}  // namespace zp
