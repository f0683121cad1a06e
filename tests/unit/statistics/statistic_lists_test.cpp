#include "statistics/statistic_lists.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/app_state.h"
#include "output/print_layout.h"
#include "tests/unit/support/temp_dir.h"

namespace zp {
namespace {

using Lines = std::vector<std::string>;

TEST(StatisticLinesTest, SortedListRunsFromTheLargestCount) {
  struct Case {
    Lines added;
    Lines sorted;
  };
  const Case kCases[] = {
      {{"   3 x 01", "  10 x 02", "   7 x 03"},
       {"  10 x 02", "   7 x 03", "   3 x 01"}},
      // Equal counts: the larger rest of the line first.
      {{"   5 x 12", "   5 x 30", "   5 x 07"},
       {"   5 x 30", "   5 x 12", "   5 x 07"}},
      // Wider counts stay in order through the right alignment.
      {{"   9 x 01", " 100 x 02", "  10 x 03"},
       {" 100 x 02", "  10 x 03", "   9 x 01"}},
      {{}, {}},
  };
  for (const Case& c : kCases) {
    StatisticLines lines;
    lines.Add("  99 x 49");  // gone after Clear
    lines.Clear();
    for (const std::string& line : c.added)
      lines.Add(line);
    EXPECT_EQ(lines.Normal(), c.added);
    EXPECT_EQ(lines.Sorted(), c.sorted);
  }
}

TEST(StatisticChartTest, ChartIsCentredInTheSixtyOneColumns) {
  struct Case {
    int columns;
    int left;
  };
  constexpr Case kCases[] = {{49, 6}, {60, 0}, {53, 4}, {48, 6}, {1, 30}};
  for (const Case& c : kCases)
    EXPECT_EQ(StatisticChartLeft(c.columns), c.left) << c.columns;
}

TEST(StatisticChartTest, RowsGetTheRightBorderAndTheRuler) {
  Lines bars(10, "├┼");
  bars[0] = "┌┬";
  const Lines rows = StatisticChartRows(bars, {"└┬┘", " 1 ", " Zahl "});
  ASSERT_EQ(rows.size(), 13u);
  EXPECT_EQ(rows[0], "┌┬┐");
  for (std::size_t row = 1; row <= 9; ++row)
    EXPECT_EQ(rows[row], "├┼┤") << row;
  EXPECT_EQ(rows[10], "└┬┘");
  EXPECT_EQ(rows[11], " 1 ");
  EXPECT_EQ(rows[12], " Zahl ");
}

TEST(StatisticChartTest, ValueLabelShowsTheColumnUnderThePointer) {
  ResultValues values{};
  values[0] = 4;
  values[5] = 17;
  values[12] = 230;
  struct Case {
    double x;
    double y;
    ValueLabel label;
  };
  const Case kCases[] = {
      {5, 4, {5, 2, " 17"}},
      {12, 1, {4, 1, " 230"}},
      {0.4, 0, {0, 0, " 4"}},  // left of the first column: element 0
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(StatisticChartValueLabel(values, c.x, c.y), c.label)
        << c.x << "," << c.y;
  }
}

// A chart that starts at a later column (the years after 2014) shows the
// value of the column it draws there.
TEST(StatisticChartTest, ValueLabelAddsTheChartsFirstColumn) {
  ResultValues values{};
  values[17] = 9;
  values[5] = 17;
  EXPECT_EQ(StatisticChartValueLabel(values, 5, 4, 12),
            (ValueLabel{5, 2, " 9"}));
  EXPECT_EQ(StatisticChartValueLabel(values, 5, 4, 0),
            (ValueLabel{5, 2, " 17"}));
}

std::string Printed(const Lines& framed_lines) {
  std::string text;
  for (const std::string& line : framed_lines)
    text += "          " + line + "\r\n";
  return text;
}

TEST(StatisticListsPrintTest, BothListsSideBySideOnPagesOf55Lines) {
  AppState state;
  const ReportTitles titles{"Wie oft gezogen", " ohne Zusatzzahl", 0};
  for (int count : {2, 56}) {
    SCOPED_TRACE(count);
    StatisticLines lines;
    for (int i = 1; i <= count; ++i)
      lines.Add(std::string(i < 10 ? "   " : "  ") + std::to_string(i) + " x");
    test::TempDir dir;
    PrintChannel channel(dir.path("L.PRN"));
    PrintStatisticLists(channel, state, titles, "31.12.26", lines);

    const std::string head = Printed(ReportHeaderLines(
        state, titles.left, titles.right, titles.header_kind, "31.12.26"));
    const std::string foot = Printed(ReportFooterLines());
    std::string expected = head;
    for (int i = 0; i < count; ++i) {
      const auto index = static_cast<std::size_t>(i);
      expected += Printed(
          {TwoColumnFrameLine(lines.Normal()[index], lines.Sorted()[index])});
      if ((i + 1) % kBodyLinesPerPage == 0)
        expected += foot + "\f" + head;
    }
    expected += foot + "\f\f";
    const auto bytes = dir.Read("L.PRN");
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), expected);
  }
}

}  // namespace
}  // namespace zp
