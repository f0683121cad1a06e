#ifndef ZP_MAINTENANCE_DRAW_IMPORT_H_
#define ZP_MAINTENANCE_DRAW_IMPORT_H_

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/app_state_fwd.h"
#include "core/line_reader.h"
#include "maintenance/draw_csv.h"

namespace zp {

enum class DrawSeries { kWeekend, kWednesday };

// More bad lines than this end the reading: such a file is no list of
// draws, and nothing is written, whatever the options say.
inline constexpr int kMaxBadLines = 1000;

// A checked draw of the CSV that the lottery file does not hold yet.
struct ImportedDraw {
  std::int64_t line = 0;
  CalendarDate date;
  IsoWeek week;
  Row numbers{};  // ascending
  int zusatzzahl = kNoZusatzzahl;
};

// What an import would do, and what the audit says about it.
struct ImportPlan {
  // Each a whole German line, "Zeile 12: nicht lesbar"; lines in their
  // order, then the draws that disagree with the file.
  std::vector<std::string> conflicts;
  std::vector<std::string> notes;
  std::vector<ImportedDraw> appended;
  int confirmed = 0;  // draws of the file that the CSV gives alike
  int older = 0;      // draws of the CSV before the file's first draw
  bool store_full = false;
  std::int64_t draws_read = 0;    // readable draws of both series
  std::int64_t other_series = 0;  // draws of the other series, passed over
  std::int64_t bad_lines = 0;     // lines behind the conflicts
  // More than kMaxBadLines bad lines: the reading stopped there.
  bool too_many_bad_lines = false;
  std::vector<std::string> unused_columns;  // named once each
  // Conflicts that stop the import unless bad lines are skipped.
  bool HasConflicts() const { return !conflicts.empty(); }
};

// Plans an import from the lines of a CSV, given one at a time. It keeps
// only the checked draws of the series, one a day at most, so its memory
// stays bounded whatever the CSV holds. Draws up to the store's last draw
// must be in the store with the same numbers, later ones are appended in
// date order. Week and year come from the date (ISO 8601).
class ImportPlanner {
 public:
  ImportPlanner(const AppState& state, DrawSeries series);

  // False once there are more than kMaxBadLines bad lines: read no more.
  bool AddLine(const LineReader::Line& line);
  // The plan of the lines given; call once.
  ImportPlan Finish();

 private:
  void AddDraw(const CsvDrawLine& draw);
  void AddBadLine(std::int64_t line, const std::string& text);

  const AppState& state_;
  DrawSeries series_;
  DrawCsvParser parser_;
  std::map<CalendarDate, ImportedDraw> draws_;
  ImportPlan plan_;
};

// The plan for a whole CSV text.
ImportPlan PlanDrawImport(const AppState& state, std::string_view csv,
                          DrawSeries series);
// The plan for a CSV file, read line by line. Throws FileError.
ImportPlan PlanDrawImportFromFile(const AppState& state,
                                  const std::string& csv_path,
                                  DrawSeries series);

// Appends the plan's draws behind the store's last draw, moves the range
// end to the last of them (and opens the range in an empty store) and sets
// FileModified. The caller has checked the capacity (store_full).
void AppendImportedDraws(AppState& state, const ImportPlan& plan);

// "30/2026  26.07.2026   1  2  3  4  5  6  Zz  7" (Zz ".." for none).
std::string ImportedDrawText(const ImportedDraw& draw);

}  // namespace zp

#endif  // ZP_MAINTENANCE_DRAW_IMPORT_H_
