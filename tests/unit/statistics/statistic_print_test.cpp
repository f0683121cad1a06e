#include "statistics/statistic_print.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "output/print_layout.h"
#include "tests/unit/support/temp_dir.h"

namespace zp {
namespace {

using Lines = std::vector<std::string>;

std::string Printed(const Lines& framed_lines) {
  std::string text;
  for (const auto& line : framed_lines)
    text += "          " + line + "\r\n";
  return text;
}

Lines operator+(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(StatisticPrintTest, SubtitleNamesTheShownInputs) {
  struct Case {
    const char* code;
    const char* first;
    const char* second;
    int mode;
    const char* subtitle;
  };
  const Case kCases[] = {
      {"A", " 1", " 2", 1, " mit Zusatzzahl"},
      {"D", " 7", " 2", 0, " Zahl  7 ohne Zusatzzahl"},
      {"G", "12", " 2", 2, " Zahl 12 nur Zusatzzahl"},
      {"H", " 1", " 2", 0, ""},
      {"J", " 3", "17", 0, " Zahlen  3 17"},
      {"K", " 2", " 2", 0, " Zahl  2"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(
        StatisticSubtitle(*FindStatistic(c.code), c.first, c.second, c.mode),
        c.subtitle);
  }
}

TEST(StatisticPrintTest, BothListsSideBySideOnPagesOf55Lines) {
  test::TempDir dir;
  AppState state;
  state.FileName = "LOTTO.ZP6";
  Lines normal, sorted;
  for (int j = 1; j <= 60; ++j) {
    normal.push_back("line " + std::to_string(j));
    sorted.push_back("sorted " + std::to_string(61 - j));
  }
  {
    PrintChannel channel(dir.path("DRUCK.PRN"));
    PrintStatisticList(channel, state, "Jahresverteilung", " Zahl  7", normal,
                       sorted, "31.12.26");
  }
  const Lines head =
      ReportHeaderLines(state, "Jahresverteilung", " Zahl  7", 0, "31.12.26");
  Lines first_page, second_page;
  for (int i = 0; i < 60; ++i) {
    (i < 55 ? first_page : second_page)
        .push_back(TwoColumnFrameLine(normal[i], sorted[i]));
  }
  const std::string expected =
      Printed(head + first_page + ReportFooterLines()) + "\f" +
      Printed(head + second_page + ReportFooterLines()) + "\f\f";
  const auto bytes = dir.Read("DRUCK.PRN");
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), expected);
}

}  // namespace
}  // namespace zp
