#ifndef ZP_MAINTENANCE_DRAW_IMPORT_H_
#define ZP_MAINTENANCE_DRAW_IMPORT_H_

#include <string>
#include <vector>

#include "core/app_state.h"
#include "maintenance/draw_csv.h"

namespace zp {

enum class DrawSeries { kWeekend, kWednesday };

// A checked draw of the CSV that the lottery file does not hold yet.
struct ImportedDraw {
  int line = 0;
  CalendarDate date;
  IsoWeek week;
  Row numbers{};  // ascending
  int zusatzzahl = kNoZusatzzahl;
};

// What an import would do, and what the audit says about it.
struct ImportPlan {
  // Each a whole German line, "Zeile 12: nicht lesbar".
  std::vector<std::string> conflicts;
  std::vector<std::string> notes;
  std::vector<ImportedDraw> appended;
  int confirmed = 0;  // draws of the file that the CSV gives alike
  int older = 0;      // draws of the CSV before the file's first draw
  bool store_full = false;
  // Conflicts that stop the import unless bad lines are skipped.
  bool HasConflicts() const { return !conflicts.empty(); }
};

// Compares the CSV's draws of one series with the store: draws up to the
// store's last draw must be in the store with the same numbers, later ones
// are appended in date order. Week and year come from the date (ISO 8601).
ImportPlan PlanDrawImport(const AppState& state, const CsvDraws& csv,
                          DrawSeries series);

// Appends the plan's draws behind the store's last draw, moves the range
// end to the last of them (and opens the range in an empty store) and sets
// FileModified. The caller has checked the capacity (store_full).
void AppendImportedDraws(AppState& state, const ImportPlan& plan);

// "30/2026  26.07.2026   1  2  3  4  5  6  Zz  7" (Zz ".." for none).
std::string ImportedDrawText(const ImportedDraw& draw);

}  // namespace zp

#endif  // ZP_MAINTENANCE_DRAW_IMPORT_H_
