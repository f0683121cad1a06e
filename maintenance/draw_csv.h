#ifndef ZP_MAINTENANCE_DRAW_CSV_H_
#define ZP_MAINTENANCE_DRAW_CSV_H_

#include <string>
#include <string_view>
#include <vector>

#include "core/draw.h"

namespace zp {

struct CalendarDate {
  int year = 0;
  int month = 0;
  int day = 0;
  auto operator<=>(const CalendarDate&) const = default;
};

// 1 = Monday .. 7 = Sunday.
int IsoWeekday(const CalendarDate& date);
constexpr int kWednesday = 3;
// Number of ISO 8601 weeks of a year: 52 or 53.
int IsoWeeksInYear(int year);
struct IsoWeek {
  int year = 0;
  int week = 0;
};
IsoWeek IsoWeekOf(const CalendarDate& date);
// "2026-07-22" or "22.07.2026"; false for anything else or no real day.
bool ParseCalendarDate(std::string_view text, CalendarDate& date);
// "22.07.2026".
std::string FormatCalendarDate(const CalendarDate& date);

// One line of draw results as read, before it is checked against a number
// range. numbers keep the order of the line.
struct CsvDrawLine {
  int line = 0;
  CalendarDate date;
  std::array<int, 6> numbers{};
  int zusatzzahl = kNoZusatzzahl;  // kNoZusatzzahl when the line has none
};

struct CsvDraws {
  std::vector<CsvDrawLine> draws;
  // Line numbers of lines that could not be read.
  std::vector<int> unreadable_lines;
};

// Draw results as CSV: a heading that names "date", "n1".."n6" and
// optionally "zusatzzahl" (other columns are ignored), or plain lines
// "date;n1;...;n6[;zusatzzahl]". The separator is ";", tab or ",", the
// first of them found in the first line. Empty lines are skipped.
CsvDraws ReadDrawCsv(std::string_view text);

}  // namespace zp

#endif  // ZP_MAINTENANCE_DRAW_CSV_H_
