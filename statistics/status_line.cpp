#include "statistics/status_line.h"

#include <algorithm>
#include <numeric>

#include "core/app_state.h"
#include "core/draw_store.h"
#include "core/number_format.h"
#include "core/text_width.h"
#include "determinations/kombi_nr.h"

namespace zp {
namespace {

std::string SixNumbersText(const AppState& state, const std::string& draws) {
  const Row row = MarkedRow(state);
  const int sum = std::accumulate(row.begin(), row.end(), 0);
  return " 6 Zahlen (KombiNr " +
         FormatKombiNr(KombiNrOfRow(row, state.NumberRangeMax)) + ", Summe" +
         WithSign(sum) + ") mit " + draws + " Reihen wurden ausgewertet";
}

}  // namespace

std::string IdleHelpText(const AppState& state) {
  const std::string draws = FormatCount4(DrawsInRange(state));
  switch (state.MarkedCount) {
    case 1:
      return "F1=Hilfe  Alt=Öffnet Menü  - 1 Zahl mit " + draws +
             " Reihen wurde ausgewertet";
    case 6:
      return SixNumbersText(state, draws);
    default:
      return "F1=Hilfe  Alt=Öffnet Menü -" + WithSign(state.MarkedCount) +
             " Zahlen mit " + draws + " Reihen wurden ausgewertet";
  }
}

std::string TitleLineText(const AppState& state) {
  return "ZAHLENPILOT Version 6.0  -  Aktive Datei: " +
         PadRight(state.FileName, 12) + " (" +
         FormatWeekYear(state.StartWeek, state.StartYearCode) + "-" +
         FormatWeekYear(state.EndWeek, state.EndYearCode) + ")";
}

}  // namespace zp
