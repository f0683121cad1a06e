#include "output/print_layout.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/app_state.h"
#include "core/draw.h"
#include "core/text_width.h"
#include "tests/unit/support/draw_notation.h"

namespace zp {
namespace {

std::string Blanks(int n) {
  return std::string(n, ' ');
}

// Range 1/55 - 27/26, file LOTTO.ZP6.
AppState StateWithRange() {
  AppState state;
  state.FileName = "LOTTO.ZP6";
  SetEvaluationRange(state, MakeRangePosition(1, 55),
                     MakeRangePosition(27, 126));
  return state;
}

TEST(PrintLayoutTest, FrameRulesAreSixtySixWide) {
  EXPECT_EQ(FrameTop(), "╔" + Repeat("═", 64) + "╗");
  EXPECT_EQ(FrameSeparator(), "╟" + Repeat("─", 64) + "╢");
  EXPECT_EQ(FrameBottom(), "╚" + Repeat("═", 64) + "╝");
}

TEST(PrintLayoutTest, FrameLineFillsBetweenLeftAndRight) {
  EXPECT_EQ(FrameLine("Datei: OHNENAME.ZP6", ""),
            "║   Datei: OHNENAME.ZP6" + Blanks(39) + "   ║");
  EXPECT_EQ(FrameLine("Fünf", "Größe"), "║   Fünf" + Blanks(49) + "Größe   ║");
  EXPECT_EQ(TextWidth(FrameLine(Repeat("x", 30), Repeat("y", 28))), 66);
}

TEST(PrintLayoutTest, CenteredFrameLineRoundsHalfToEven) {
  struct Case {
    int text_chars;
    int leading;
  };
  constexpr Case kCases[] = {
      {61, 2},            // 1.5 -> 2
      {63, 0},            // 0.5 -> 0
      {64, 0},  {59, 2},  // 2.5 -> 2
      {1, 32},            // 31.5 -> 32
      {14, 25},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text_chars);
    const std::string text(c.text_chars, 'a');
    EXPECT_EQ(CenteredFrameLine(text),
              "║" + Blanks(c.leading) + text +
                  Blanks(64 - c.leading - c.text_chars) + "║");
  }
  EXPECT_EQ(CenteredFrameLine("Größe:"),
            "║" + Blanks(29) + "Größe:" + Blanks(29) + "║");
}

TEST(PrintLayoutTest, TwoColumnFrameLineCentresEachHalf) {
  const std::string left = "   7 mal die 17 xx";  // 18 characters
  const std::string right = "  12 mal die  3 ";   // 16 characters
  EXPECT_EQ(
      TwoColumnFrameLine(left, right),
      "║" + Blanks(6) + left + Blanks(8) + Blanks(8) + right + Blanks(8) + "║");
  EXPECT_EQ(TwoColumnFrameLine("", ""), "║" + Blanks(64) + "║");
}

TEST(PrintLayoutTest, ReportHeaderByKind) {
  AppState state = StateWithRange();
  test::MarkRow(state, {3, 11, 19, 25, 38, 45});
  const std::string product = "║   ZAHLENPILOT Auswertung       " + Blanks(9) +
                              "Druckdatum: 31.12.26   ║";
  const std::string file_with_range =
      "║   Datei: LOTTO.ZP6   " + Blanks(17) + "Bereich:  1/55 - 27/26   ║";
  const std::string title =
      "║   Wie oft gezogen" + Blanks(31) + " Zahl 17 mit   ║";

  EXPECT_EQ(ReportHeaderLines(state, "Wie oft gezogen", " Zahl 17 mit", 0,
                              "31.12.26"),
            (std::vector<std::string>{FrameTop(), product, file_with_range,
                                      title, FrameSeparator()}));
  EXPECT_EQ(ReportHeaderLines(state, "Wie oft gezogen", " Zahl 17 mit", 2,
                              "31.12.26"),
            (std::vector<std::string>{
                FrameTop(), product, file_with_range, title,
                "║   Zahlen  :  3 11 19 25 38 45" + Blanks(31) + "   ║",
                FrameSeparator()}));

  AppState unnamed;
  const auto kind3 = ReportHeaderLines(unnamed, "Ziehungen", "", 3, "01.02.03");
  ASSERT_EQ(kind3.size(), 5u);
  EXPECT_EQ(kind3[2], "║   Datei: OHNENAME.ZP6" + Blanks(39) + "   ║");
}

TEST(PrintLayoutTest, RangeTextPadsWeeksAndCutsYears) {
  AppState state;
  SetEvaluationRange(state, MakeRangePosition(9, 99),
                     MakeRangePosition(53, 100));
  EXPECT_EQ(RangeText(state), " 9/99 - 53/00");
}

TEST(PrintLayoutTest, ReportFooterCarriesTheIdentification) {
  EXPECT_LE(TextWidth(kIdentificationText), 64);
  EXPECT_EQ(ReportFooterLines(),
            (std::vector<std::string>{
                FrameSeparator(),
                "║     ZAHLENPILOT Version 6.0 - Statistik für Lotto 6 aus 49"
                "     ║",
                FrameBottom()}));
}

TEST(PrintLayoutTest, EvaluationBodyBreaksNumbersAfterSeventeen) {
  AppState state;
  test::MarkRow(state, {1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                        11, 12, 13, 14, 15, 16, 17, 30, 40, 49});
  state.HitClassCounts = {1234567, 2, 3, 4, 5, 6, 7, 8, 9};
  EXPECT_EQ(
      EvaluationBodyLines(state),
      (std::vector<std::string>{
          "║   Zahlen   1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17   ║",
          "║   " + Blanks(7) + " 30 40 49" + Blanks(42) + "   ║",
          CenteredFrameLine(" "),
          "║" + Blanks(25) + "Anzahl Treffer" + Blanks(25) + "║",
          CenteredFrameLine(" "),
          "║" + Blanks(6) +
              "Null :1.234.567 ║ Drei :        4 ║ Fünf :        6" +
              Blanks(7) + "║",
          "║" + Blanks(6) +
              "Ein  :        2 ║ 3+ Zu:        9 ║ 5+ Zu:        8" +
              Blanks(7) + "║",
          "║" + Blanks(6) +
              "Zwei :        3 ║ Vier :        5 ║ Sechs:        7" +
              Blanks(7) + "║",
      }));
}

// The full system reaches eleven digits in a class: its cell widens the
// line instead of losing digits.
TEST(PrintLayoutTest, SystemFileResultBodyWidensForLargeTotals) {
  const HitTotals totals = {22513204622LL, 21234567890LL, 7, 0, 1, 2, 3, 4, 5};
  EXPECT_EQ(SystemFileResultBodyLines(totals),
            (std::vector<std::string>{
                "║" + Blanks(25) + "Anzahl Treffer" + Blanks(25) + "║",
                CenteredFrameLine(" "),
                "║" + Blanks(4) +
                    "Null :22.513.204.622 ║ Drei :        0 ║ Fünf :        2" +
                    Blanks(4) + "║",
                "║" + Blanks(4) +
                    "Ein  :21.234.567.890 ║ 3+ Zu:        5 ║ 5+ Zu:        4" +
                    Blanks(4) + "║",
                "║" + Blanks(6) +
                    "Zwei :        7 ║ Vier :        1 ║ Sechs:        3" +
                    Blanks(7) + "║",
            }));
}

TEST(PrintLayoutTest, EvaluationBodyWithoutMarkedNumbersHasNoNumberLine) {
  AppState state;
  const auto lines = EvaluationBodyLines(state);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], CenteredFrameLine(" "));
  AppState seventeen;
  for (int n = 1; n <= 17; ++n)
    MarkNumber(seventeen, n);
  ReadNumberField(seventeen);
  EXPECT_EQ(EvaluationBodyLines(seventeen).size(), 7u);
}

TEST(PrintLayoutTest, TodayIsTwoDigitsEach) {
  const std::string today = TodayDdMmYy();
  ASSERT_EQ(today.size(), 8u);
  EXPECT_EQ(today[2], '.');
  EXPECT_EQ(today[5], '.');
}

}  // namespace
}  // namespace zp
