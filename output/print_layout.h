#ifndef ZP_OUTPUT_PRINT_LAYOUT_H_
#define ZP_OUTPUT_PRINT_LAYOUT_H_

#include <string>
#include <string_view>
#include <vector>

#include "core/app_state_fwd.h"
#include "core/draw.h"

namespace zp {

// Every printed line is this margin followed by a framed line of 66
// characters: frame character, 64 inner columns, frame character.
inline constexpr std::string_view kPrintMargin = "          ";
inline constexpr int kFrameWidth = 66;
// Body lines of one page: after this many a printout starts a new page.
inline constexpr int kBodyLinesPerPage = 55;
// Head kinds: the file line with the range (0, 1), with the range and the
// marked numbers (2), without the range (3).
inline constexpr int kHeaderWithRange = 0;
inline constexpr int kHeaderSystemFile = 1;
inline constexpr int kHeaderWithNumbers = 2;
inline constexpr int kHeaderFileOnly = 3;
// The product line of the report foot.
inline constexpr std::string_view kIdentificationText =
    "ZAHLENPILOT Version 6.0 - Statistik für Lotto 6 aus 49";

std::string FrameTop();
std::string FrameSeparator();
std::string FrameBottom();
// "║   " + left + blanks + right + "   ║"; left and right together should
// not exceed 58 characters (a longer text widens the line).
std::string FrameLine(std::string_view left, std::string_view right);
// text centred in the 64 inner columns, a half blank going to the even
// side; the text should not exceed 64 characters.
std::string CenteredFrameLine(std::string_view text);
// Two texts side by side, each centred in its half of 31 columns.
std::string TwoColumnFrameLine(std::string_view left, std::string_view right);

// " 1/50 - 12/96": the evaluation range, weeks blank-padded to two
// characters, years as two digits.
std::string RangeText(const AppState& state);
// Every marked number 1..N ascending, each right-aligned in 3 characters.
std::string MarkedNumbersText(const AppState& state);
// The three lines of the hit table, 51 characters each: per line three cells
// of label and count ("#,###,##0" in nine characters) joined by " ║ ".
std::vector<std::string> HitTableLines(const HitCounts& counts);
// The same for 64-bit totals; a total wider than nine characters widens its
// cell.
std::vector<std::string> HitTableLines(const HitTotals& totals);

// The framed lines of the report head. date_ddmmyy is the print date.
std::vector<std::string> ReportHeaderLines(const AppState& state,
                                           std::string_view title_left,
                                           std::string_view title_right,
                                           int header_kind,
                                           const std::string& date_ddmmyy);
std::vector<std::string> ReportFooterLines();
// The body of "Auswertung drucken": the marked numbers, 17 per line, and
// the hit table of HitClassCounts.
std::vector<std::string> EvaluationBodyLines(const AppState& state);
// The body of the system file result: "Anzahl Treffer", an empty line and
// the hit table of the totals, centred.
std::vector<std::string> SystemFileResultBodyLines(const HitTotals& totals);

// Today's local date as dd.mm.yy.
std::string TodayDdMmYy();

}  // namespace zp

#endif  // ZP_OUTPUT_PRINT_LAYOUT_H_
