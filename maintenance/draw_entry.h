#ifndef ZP_MAINTENANCE_DRAW_ENTRY_H_
#define ZP_MAINTENANCE_DRAW_ENTRY_H_

#include <optional>
#include <string>
#include <string_view>

#include "core/app_state_fwd.h"
#include "core/draw.h"

namespace zp {

inline constexpr std::string_view kSixNumbersMessage =
    "Sechs Zahlen ohne Zusatzzahl vorher\n     im Zahlenfeld markieren!";
inline constexpr std::string_view kOnlyNewDrawsMessage =
    "Es können nur neue Reihen hinzugefügt werden!";
inline constexpr std::string_view kOnlyExistingDrawsMessage =
    "Es können nur vorhanden Reihen geändert werden!";
inline constexpr std::string_view kInvalidNumbersMessage =
    "Unzulässige oder doppelte Zahlen";
inline constexpr std::string_view kInvalidWeekMessage = "Unzulässige Woche";
inline constexpr std::string_view kEntryErrorTitle = "Eingabefehler!";
// After week 53/2049 a two-digit year would read as 1950 again.
inline constexpr std::string_view kLastWeekMessage =
    "Nach Woche 53/2049 kann keine Ziehung mehr hinzugefügt werden.";

// The look-up of a draw by week and two-digit year (below 50 is 20xx).
struct FoundDraw {
  // The match, or the end record when there is none.
  int word_index = 0;
  bool found = false;
  // Zeros unless found.
  Row numbers{};
  int zusatzzahl = 0;
};
FoundDraw FindDraw(const AppState& state, int week, int year);

// What the draw dialogs read from their fields; empty fields are 0.
struct DrawInput {
  int week = 0;
  int year = 0;  // two digits
  Row numbers{};
  int zusatzzahl = 0;
};

// The Zusatzzahl as stored (50 when the field held 0) when the six numbers
// lie in 1..N and differ from each other and from the Zusatzzahl, and the
// Zusatzzahl lies in 0..N; nullopt otherwise.
std::optional<int> StoredZusatzzahl(const Row& numbers, int zusatzzahl,
                                    int number_range);

enum class StoreOutcome {
  kStored,
  kInvalidNumbers,
  kInvalidWeek,
  kDrawExists,
  kStoreFull
};
// The message box text and title of a refusal; empty for kStored.
std::string_view OutcomeMessage(StoreOutcome outcome);
std::string_view OutcomeTitle(StoreOutcome outcome);

// The add dialog's OK: validates and appends a draw that the store does
// not hold yet; an existing week and year is never replaced from here.
// Sets FileModified when stored.
StoreOutcome AddNewDraw(AppState& state, const DrawInput& input);
// The correction dialog's OK: validates and writes the draw in place of the
// one with the same week and year, or appends it when there is none. Sets
// FileModified when stored.
StoreOutcome CorrectDraw(AppState& state, const DrawInput& input);

// The date the add dialog proposes: the week after the end of the range
// (week 52 -> 53, 53 -> 01 of the next year); in a new store the start
// week itself.
WeekYear ProposedAddDate(const AppState& state);
// False when the week after the range end lies past 53/2049.
bool CanAddAfterRangeEnd(const AppState& state);
// The date the correction dialog opens with: the start of the range.
WeekYear ProposedEditDate(const AppState& state);
// The year the add dialog shows once the week field is left: the next year
// when the week reads "01", else the proposed year.
int YearCodeAfterWeekEntry(std::string_view week_text, int proposed_year_code);
// Two-character field texts: "07" for the week of the correction dialog,
// " 7" (right-aligned) for the add dialog and the numbers, "" or ".." for
// a number or Zusatzzahl outside 1..49.
std::string NumberFieldText(int n);
// The correction dialog's week: "07".
std::string WeekFieldText(int week);
std::string ZusatzzahlFieldText(int n);
// A one-character field text gets a leading "0" when the field is left.
std::string PaddedOnLeave(std::string_view text);

// After a draw was added: the end of the range moves to it (the first
// draw of a new store also becomes the start), the range is applied and
// LastDrawIndex counts it.
void ApplyAddedDraw(AppState& state, int week, int year);
// After a correction, which may have appended a draw.
void ApplyCorrectedDraw(AppState& state);

}  // namespace zp

#endif  // ZP_MAINTENANCE_DRAW_ENTRY_H_
