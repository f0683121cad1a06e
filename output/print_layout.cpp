#include "output/print_layout.h"

#include <algorithm>
#include <array>
#include <ctime>

#include "core/app_state.h"
#include "core/draw_store.h"
#include "core/hit_class.h"
#include "core/number_format.h"
#include "core/text_width.h"

namespace zp {
namespace {

constexpr int kInnerWidth = 64;
constexpr int kFrameTextWidth = 58;
constexpr int kHalfWidth = 31;
constexpr int kNumbersPerEvaluationLine = 17;
constexpr std::string_view kEvaluationNumbersLead = "Zahlen ";
constexpr std::string_view kEvaluationContinuation = "       ";

// Hit table grid: columns 0/1/2, 3/3+Z/4, 5/5+Z/6, read line by line.
constexpr std::array<std::array<int, 3>, 3> kHitTableGrid = {{
    {0, 3, 5},
    {1, kClassThreePlusZusatz, kClassFivePlusZusatz},
    {2, 4, 6},
}};

std::string FrameRule(std::string_view left, std::string_view fill,
                      std::string_view right) {
  return std::string(left) + Repeat(fill, kInnerWidth) + std::string(right);
}

// Blanks that centre a text of the given width in a field.
std::string CentringBlanks(int field_width, int text_width) {
  return std::string(
      std::max(0, RoundHalfEven((field_width - text_width) / 2.0)), ' ');
}

std::string FileLine(const AppState& state, int header_kind) {
  const std::string file = "Datei: " + PadRight(state.FileName, 12);
  if (header_kind == kHeaderFileOnly)
    return FrameLine(file, "");
  return FrameLine(file, "Bereich: " + RangeText(state));
}

std::vector<std::string> EvaluationNumberLines(const AppState& state) {
  std::vector<std::string> lines;
  std::string buffer(kEvaluationNumbersLead);
  int in_line = 0;
  for (int n = 1; n <= state.NumberRangeMax; ++n) {
    if (!IsMarked(state, n))
      continue;
    buffer += FormatCount3(n);
    if (++in_line == kNumbersPerEvaluationLine) {
      lines.push_back(FrameLine(buffer, ""));
      buffer = kEvaluationContinuation;
      in_line = 0;
    }
  }
  if (in_line > 0)
    lines.push_back(FrameLine(buffer, ""));
  return lines;
}

}  // namespace

std::string FrameTop() {
  return FrameRule("╔", "═", "╗");
}
std::string FrameSeparator() {
  return FrameRule("╟", "─", "╢");
}
std::string FrameBottom() {
  return FrameRule("╚", "═", "╝");
}

std::string FrameLine(std::string_view left, std::string_view right) {
  const int blanks = kFrameTextWidth - TextWidth(left) - TextWidth(right);
  return "║   " + std::string(left) + std::string(std::max(0, blanks), ' ') +
         std::string(right) + "   ║";
}

std::string CenteredFrameLine(std::string_view text) {
  const std::string inner =
      CentringBlanks(kInnerWidth, TextWidth(text)) + std::string(text);
  return "║" + PadRight(inner, kInnerWidth) + "║";
}

std::string TwoColumnFrameLine(std::string_view left, std::string_view right) {
  std::string line =
      "║" + CentringBlanks(kHalfWidth, TextWidth(left)) + std::string(left);
  line = PadRight(line, 33) + CentringBlanks(kHalfWidth, TextWidth(right)) +
         std::string(right);
  return PadRight(line, 65) + "║";
}

std::string RangeText(const AppState& state) {
  return FormatNumber2(state.StartWeek) + "/" +
         FormatYear2(state.StartYearCode) + " - " +
         FormatNumber2(state.EndWeek) + "/" + FormatYear2(state.EndYearCode);
}

std::string MarkedNumbersText(const AppState& state) {
  std::string text;
  for (int n = 1; n <= state.NumberRangeMax; ++n) {
    if (IsMarked(state, n))
      text += FormatCount3(n);
  }
  return text;
}

std::vector<std::string> HitTableLines(const HitCounts& counts) {
  HitTotals totals{};
  std::copy(counts.begin(), counts.end(), totals.begin());
  return HitTableLines(totals);
}

std::vector<std::string> HitTableLines(const HitTotals& counts) {
  std::vector<std::string> lines;
  for (const auto& codes : kHitTableGrid) {
    std::string line;
    for (int code : codes) {
      if (!line.empty())
        line += " ║ ";
      line += std::string(HitClassLabel(code)) + FormatAmount9(counts[code]);
    }
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> ReportHeaderLines(const AppState& state,
                                           std::string_view title_left,
                                           std::string_view title_right,
                                           int header_kind,
                                           const std::string& date_ddmmyy) {
  std::vector<std::string> lines = {
      FrameTop(),
      FrameLine("ZAHLENPILOT Auswertung       ", "Druckdatum: " + date_ddmmyy),
      FileLine(state, header_kind),
      FrameLine(title_left, title_right),
  };
  if (header_kind == kHeaderWithNumbers) {
    lines.push_back(FrameLine("Zahlen  :" + MarkedNumbersText(state), ""));
  }
  lines.push_back(FrameSeparator());
  return lines;
}

std::vector<std::string> ReportFooterLines() {
  return {FrameSeparator(), CenteredFrameLine(kIdentificationText),
          FrameBottom()};
}

std::vector<std::string> EvaluationBodyLines(const AppState& state) {
  std::vector<std::string> lines = EvaluationNumberLines(state);
  lines.push_back(CenteredFrameLine(" "));
  lines.push_back(CenteredFrameLine("Anzahl Treffer"));
  lines.push_back(CenteredFrameLine(" "));
  for (const std::string& cells : HitTableLines(state.HitClassCounts)) {
    lines.push_back(CenteredFrameLine(cells));
  }
  return lines;
}

std::vector<std::string> SystemFileResultBodyLines(const HitTotals& totals) {
  std::vector<std::string> lines = {CenteredFrameLine("Anzahl Treffer"),
                                    CenteredFrameLine(" ")};
  for (const std::string& cells : HitTableLines(totals))
    lines.push_back(CenteredFrameLine(cells));
  return lines;
}

std::string TodayDdMmYy() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%d.%m.%y", &local);
  return text;
}

}  // namespace zp
