#include "statistics/statistic_rulers.h"

#include <string_view>

#include "core/number_format.h"
#include "core/text_width.h"

namespace zp {
namespace {

constexpr std::string_view kNumberRuler =
    "└┬───┬────┬────┬────┬────┬────┬────┬────┬────┬───┬┘";
constexpr std::string_view kNumberAxis =
    " 1   5    10   15   20   25   30   35   40   45  49";
constexpr std::string_view kGapRuler =
    "└┬───┬────┬────┬────┬────┬────┬────┬────┬────┬────┬────┬────┬┘";
constexpr std::string_view kGapAxis =
    " 1   5    10   15   20   25   30   35   40   45   50   55   60";
constexpr std::string_view kWeekRuler =
    "└┬───┬────┬────┬────┬────┬────┬────┬────┬────┬────┬───┘";
constexpr std::string_view kWeekAxis =
    " 1   5    10   15   20   25   30   35   40   45   50   ";
constexpr std::string_view kRunRuler =
    "└┬───┬────┬────┬────┬────┬────┬────┬────┬────┬───┘";
constexpr std::string_view kRunAxis =
    " 1   5    10   15   20   25   30   35   40   45   ";

constexpr int kYearColumns = 60;
constexpr int kFullYearLabel = 2000;

// The caption word after `before` blanks and followed by `after` blanks.
std::string Caption(int before, std::string_view word, int after) {
  return std::string(before, ' ') + std::string(word) + std::string(after, ' ');
}

// Writes an ASCII label into an ASCII row from position at on.
void PutLabel(std::string& row, int at, const std::string& label) {
  row.replace(static_cast<std::size_t>(at), label.size(), label);
}

}  // namespace

RulerRows FixedRulerRows(RulerSet set) {
  switch (set) {
    case RulerSet::kNumbers:
      return {std::string(kNumberRuler), std::string(kNumberAxis),
              Caption(24, "Zahl", 23)};
    case RulerSet::kGroups:
      return {std::string(kNumberRuler), std::string(kNumberAxis),
              Caption(23, "Gruppe", 22)};
    case RulerSet::kGaps:
      return {std::string(kGapRuler), std::string(kGapAxis),
              Caption(28, "Wochen", 28)};
    case RulerSet::kWeeks:
      return {std::string(kWeekRuler), std::string(kWeekAxis),
              Caption(25, "Woche", 25)};
    case RulerSet::kRuns:
      return {std::string(kRunRuler), std::string(kRunAxis),
              Caption(23, "Gruppe", 21)};
    case RulerSet::kYears:
      break;
  }
  return YearRulerRows(1955);
}

// Column c of the chart (1..60) stands at text position c and is the year
// first_year + c - 1. Two-digit labels start under their tick, full years
// one position before it.
RulerRows YearRulerRows(int first_year) {
  std::string ruler = "└";
  std::string axis(kYearColumns + 2, ' ');
  bool first_label = true;
  for (int c = 1; c <= kYearColumns; ++c) {
    const int year = first_year + c - 1;
    if (year % 5 != 0) {
      ruler += "─";
      continue;
    }
    ruler += "┬";
    if (first_label || year == kFullYearLabel) {
      PutLabel(axis, c - 1, std::to_string(year));
    } else {
      PutLabel(axis, c, FormatYear2(year - 1900));
    }
    first_label = false;
  }
  ruler += "┘";
  return {ruler, axis, Caption(30, "Jahr", 28)};
}

}  // namespace zp
