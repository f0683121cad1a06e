#include "maintenance/draw_entry.h"

#include <algorithm>

#include "core/app_state.h"
#include "core/draw_store.h"
#include "core/number_format.h"

namespace zp {
namespace {

bool InRange(int n, int low, int high) {
  return n >= low && n <= high;
}

bool IsValidWeek(int week) {
  return InRange(week, 1, kWeeksPerYear);
}

// Validation shared by both dialogs, the date first; the stored
// Zusatzzahl when valid.
std::optional<int> Validate(const DrawInput& input, int number_range,
                            StoreOutcome& refusal) {
  // The week indexes the range flags: it must never reach the store.
  if (!IsValidWeek(input.week)) {
    refusal = StoreOutcome::kInvalidWeek;
    return std::nullopt;
  }
  const auto zusatzzahl =
      StoredZusatzzahl(input.numbers, input.zusatzzahl, number_range);
  if (!zusatzzahl)
    refusal = StoreOutcome::kInvalidNumbers;
  return zusatzzahl;
}

StoreOutcome Store(AppState& state, const DrawInput& input, int zusatzzahl,
                   int word_index) {
  if (!StoreDraw(state, input.week, input.year, input.numbers, zusatzzahl,
                 word_index)) {
    return StoreOutcome::kStoreFull;
  }
  state.FileModified = true;
  return StoreOutcome::kStored;
}

void CountDraws(AppState& state) {
  state.LastDrawIndex = DrawCount(state) - 1;
}

}  // namespace

FoundDraw FindDraw(const AppState& state, int week, int year) {
  const int year_code = YearCodeFromTwoDigits(year);
  const int wanted = year_code * 256 + week;
  FoundDraw result;
  int index = 0;
  for (; state.DrawStore[index] != 0; index += kWordsPerDraw) {
    if (state.DrawStore[index] != wanted)
      continue;
    const DecodedDraw draw = DecodeDrawAt(state, index);
    result.found = true;
    result.numbers = draw.numbers;
    result.zusatzzahl = draw.zusatzzahl;
    break;
  }
  result.word_index = index;
  return result;
}

std::optional<int> StoredZusatzzahl(const Row& numbers, int zusatzzahl,
                                    int number_range) {
  if (!InRange(zusatzzahl, 0, number_range))
    return std::nullopt;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const int n = numbers[i];
    if (!InRange(n, 1, number_range) || n == zusatzzahl)
      return std::nullopt;
    if (std::find(numbers.begin() + static_cast<long>(i) + 1, numbers.end(),
                  n) != numbers.end()) {
      return std::nullopt;
    }
  }
  return zusatzzahl == 0 ? kNoZusatzzahl : zusatzzahl;
}

std::string_view OutcomeMessage(StoreOutcome outcome) {
  switch (outcome) {
    case StoreOutcome::kStored:
      return "";
    case StoreOutcome::kInvalidNumbers:
      return kInvalidNumbersMessage;
    case StoreOutcome::kInvalidWeek:
      return kInvalidWeekMessage;
    case StoreOutcome::kDrawExists:
      return kOnlyNewDrawsMessage;
    case StoreOutcome::kStoreFull:
      return kStoreFullMessage;
  }
  return "";
}

std::string_view OutcomeTitle(StoreOutcome outcome) {
  const bool entry_error = outcome == StoreOutcome::kInvalidNumbers ||
                           outcome == StoreOutcome::kInvalidWeek;
  return entry_error ? kEntryErrorTitle : "";
}

StoreOutcome AddNewDraw(AppState& state, const DrawInput& input) {
  StoreOutcome refusal = StoreOutcome::kStored;
  const auto zusatzzahl = Validate(input, state.NumberRangeMax, refusal);
  if (!zusatzzahl)
    return refusal;
  const FoundDraw existing = FindDraw(state, input.week, input.year);
  if (existing.found)
    return StoreOutcome::kDrawExists;
  return Store(state, input, *zusatzzahl, existing.word_index);
}

StoreOutcome CorrectDraw(AppState& state, const DrawInput& input) {
  StoreOutcome refusal = StoreOutcome::kStored;
  const auto zusatzzahl = Validate(input, state.NumberRangeMax, refusal);
  if (!zusatzzahl)
    return refusal;
  const FoundDraw target = FindDraw(state, input.week, input.year);
  return Store(state, input, *zusatzzahl, target.word_index);
}

WeekYear ProposedAddDate(const AppState& state) {
  if (state.StoreIsNew)
    return SplitRangePosition(state.EndPosition);
  // The end split without the week-53 rule: a remainder of 0 is week 53 of
  // the year before, so the week after it is week 1 of this year.
  const int year_code = state.EndPosition / kWeeksPerYear;
  return {state.EndPosition - year_code * kWeeksPerYear + 1, year_code};
}

bool CanAddAfterRangeEnd(const AppState& state) {
  const WeekYear proposed = ProposedAddDate(state);
  return IsValidDate(proposed.week, proposed.year_code);
}

WeekYear ProposedEditDate(const AppState& state) {
  return {state.StartWeek, state.StartYearCode};
}

int YearCodeAfterWeekEntry(std::string_view week_text, int proposed_year_code) {
  const bool next_year =
      week_text == "01" && proposed_year_code < kHighestYearCode;
  return next_year ? proposed_year_code + 1 : proposed_year_code;
}

std::string NumberFieldText(int n) {
  return InRange(n, 1, kHighestNumber) ? FormatNumber2(n) : "";
}

std::string WeekFieldText(int week) {
  return PaddedOnLeave(std::to_string(week % 100));
}

std::string ZusatzzahlFieldText(int n) {
  return InRange(n, 1, kHighestNumber) ? FormatNumber2(n) : "..";
}

std::string PaddedOnLeave(std::string_view text) {
  std::string padded = text.size() == 1 ? "0" : "";
  padded += text;
  return padded;
}

void ApplyAddedDraw(AppState& state, int week, int year) {
  const int position = MakeRangePosition(week, YearCodeFromTwoDigits(year));
  state.EndPosition = position;
  state.RangeDialogEnd = position;
  if (state.StoreIsNew) {
    state.StoreIsNew = false;
    state.StartPosition = position;
    state.RangeDialogStart = position;
  }
  ApplyEvaluationRange(state);
  CountDraws(state);
}

void ApplyCorrectedDraw(AppState& state) {
  CountDraws(state);
}

}  // namespace zp
