/*
 * Follows list reports from the titles and framed body lines that the builder functions fill in to
 * the bytes that reach the print file. The first two tests look at the ListReport alone; the third
 * prints one through a PrintChannel into a temporary folder and compares the whole file.
 */
#include "output/search_reports.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/app_state.h"
#include "output/print_layout.h"
#include "tests/unit/support/temp_dir.h"

namespace zp {
namespace {

using Lines = std::vector<std::string>;

void ExpectTitles(const ReportTitles& titles, const char* left,
                  const char* right, int header_kind) {
  EXPECT_EQ(titles.left, left);
  EXPECT_EQ(titles.right, right);
  EXPECT_EQ(titles.header_kind, header_kind);
}

TEST(SearchReportsTest, TitlesOfFirstAndFollowingPages) {
  const Lines lines = {" 1  2  3  4  =  3 mal 4 Treffer"};
  struct Case {
    ListReport report;
    const char* left;
    const char* first_right;
    const char* next_right;
    int header_kind;
  };
  // A count goes into the right title, so 3 gives "3er Wiederholung", while 0 gives the plain
  // "Wiederholungen". Repetition reports repeat the right title on following pages; the others
  // leave it empty there.
  const Case kCases[] = {
      {RepetitionReport("Viererwiederholungen", 3, lines),
       "Viererwiederholungen", "3er Wiederholung", "3er Wiederholung", 0},
      {RepetitionReport("Fünferwiederholungen", 0, lines),
       "Fünferwiederholungen", "Wiederholungen", "Wiederholungen", 0},
      {CombinationSearchReport("Summenzahlen", "?7", lines), "Summenzahlen",
       "Endziffer:          ?7", "", 0},
      {DrawGapReport("Ziehungsabstand", 3, lines), "Ziehungsabstand",
       "3 gleiche Abstände", "", 2},
      {DecompositionReport("Zerlegungsprüfung", 4, lines, lines),
       "Zerlegungsprüfung", "4er Zerlegung", "", 2},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.first_right);
    ExpectTitles(c.report.first, c.left, c.first_right, c.header_kind);
    ExpectTitles(c.report.continuation, c.left, c.next_right, c.header_kind);
  }
}

TEST(SearchReportsTest, BodyLinesCentredOrSideBySide) {
  const Lines lines = {"KombiNr           1 :   1  2  3  4  5  6 / .. -  1/00",
                       "b"};
  EXPECT_EQ(CombinationSearchReport("Kombinationszahlen", "?", lines).body,
            (Lines{CenteredFrameLine(lines[0]), CenteredFrameLine("b")}));
  EXPECT_EQ(DrawGapReport("Ziehungsabstand", 5, lines).body,
            (Lines{CenteredFrameLine(lines[0]), CenteredFrameLine("b")}));
  // The two lists are paired by index, normal on the left and sorted on the right, so the first
  // frame line joins " 2x  5  6" with " 0x  4  6".
  const Lines normal = {" 2x  5  6", " 0x  4  6"};
  const Lines sorted = {" 0x  4  6", " 2x  5  6"};
  EXPECT_EQ(DecompositionReport("Zerlegungsprüfung", 2, normal, sorted).body,
            (Lines{TwoColumnFrameLine(" 2x  5  6", " 0x  4  6"),
                   TwoColumnFrameLine(" 0x  4  6", " 2x  5  6")}));
}

TEST(SearchReportsTest, PrintsHeadBodyFootAndFeeds) {
  test::TempDir dir;
  AppState state;
  PrintChannel channel(dir.path("DRUCK.PRN"));
  const ListReport report =
      RepetitionReport("Fünferwiederholungen", 0, {"eins", "zwei"});
  PrintListReport(channel, state, report, "31.12.26");

  std::string expected;
  // The expected frame comes from the same layout helpers, so this checks order, indent, line ends
  // and the two closing form feeds, not the look of the frame.
  Lines framed = ReportHeaderLines(state, "Fünferwiederholungen",
                                   "Wiederholungen", 0, "31.12.26");
  framed.push_back(CenteredFrameLine("eins"));
  framed.push_back(CenteredFrameLine("zwei"));
  for (const std::string& line : ReportFooterLines())
    framed.push_back(line);
  for (const std::string& line : framed)
    expected += "          " + line + "\r\n";
  // The channel is still alive here, so the printed bytes must reach the file before its
  // destructor runs.
  const auto bytes = dir.Read("DRUCK.PRN");
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), expected + "\f\f");
}

}  // namespace
}  // namespace zp
