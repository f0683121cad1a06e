#include "core/draw_store.h"

#include <algorithm>
#include <bit>
#include <numeric>

#include "core/app_state.h"
#include "core/hit_class.h"
#include "core/lookup_tables.h"
#include "core/score_kernel.h"

namespace zp {
namespace {

constexpr int kLastDrawWord = (kMaxDraws - 1) * kWordsPerDraw;

// The range table is indexed by the two-digit year; each stands for one
// YearCode (50..99 -> 1950..1999, 00..49 -> 2000..2049).
constexpr int TwoDigitYear(int year_code) {
  return year_code % 100;
}

bool FlagFor(int y, int w, const AppState& s) {
  const int sy = s.StartYearCode, sw = s.StartWeek;
  const int ey = s.EndYearCode, ew = s.EndWeek;
  if (sy < y && y < ey)
    return true;
  if (y == sy && sy < ey)
    return w >= sw;
  if (y == ey && ey > sy)
    return w <= ew;
  if (y == sy && sy == ey)
    return sw <= w && w <= ew;
  return false;
}

}  // namespace

void BuildLookupTables(AppState& state) {
  (void)Tables();
  ClearDrawStore(state);
  ResetRangeFlags(state);
  state.Colours = ColourSettings{};
}

void ClearDrawStore(AppState& state) {
  std::fill(state.DrawStore.begin(), state.DrawStore.end(), 0);
}

void ResetToEmptyStore(AppState& state, int number_range, int start_position) {
  ClearDrawStore(state);
  state.NumberRangeMax = number_range;
  ApplyNumberRange(state);
  SetEvaluationRange(state, start_position, start_position);
  state.LastDrawIndex = -1;
  state.StoreIsNew = true;
}

int DrawStoreEnd(const AppState& state) {
  int index = 0;
  while (state.DrawStore[index] != 0)
    index += kWordsPerDraw;
  return index;
}

int DrawCount(const AppState& state) {
  return DrawStoreEnd(state) / kWordsPerDraw;
}

std::array<std::uint16_t, 5> EncodeDraw(int week, int year_code,
                                        const Row& numbers, int zusatzzahl) {
  const NumberMask mask = MaskOf(numbers);
  return {static_cast<std::uint16_t>(year_code * 256 + week), mask[0], mask[1],
          mask[2],
          static_cast<std::uint16_t>(zusatzzahl * 256 + (mask[3] & 0xFF))};
}

bool StoreDraw(AppState& state, int week, int year, const Row& numbers,
               int zusatzzahl, int word_index) {
  const int year_code = YearCodeFromTwoDigits(year);
  if (word_index < 0 || word_index > kLastDrawWord ||
      word_index % kWordsPerDraw != 0 || !IsValidDate(week, year_code)) {
    return false;
  }
  const auto words = EncodeDraw(week, year_code, numbers, zusatzzahl);
  std::copy(words.begin(), words.end(), state.DrawStore.begin() + word_index);
  state.DrawStore[word_index + 5] = 0;
  return true;
}

DecodedDraw DecodeDraw(const std::uint16_t* words) {
  DecodedDraw d;
  d.week = words[0] & 0xFF;
  d.year_code = words[0] >> 8;
  const NumberMask mask{words[1], words[2], words[3],
                        static_cast<std::uint16_t>(words[4] & 0xFF)};
  int found = 0;
  for (int n = 1; n <= kHighestNumber && found < kNumbersPerDraw; ++n) {
    if (MaskContains(n, mask))
      d.numbers[found++] = n;
  }
  d.zusatzzahl = words[4] >> 8;
  return d;
}

int MaskContains(int n, const NumberMask& mask) {
  if (n < 1 || n > kHighestNumber)
    return 0;
  const auto& t = Tables().MaskTable;
  return (mask[0] & t[0][n]) | (mask[1] & t[1][n]) | (mask[2] & t[2][n]) |
         (mask[3] & t[3][n]);
}

void AddToMask(NumberMask& mask, int n) {
  if (n < 1 || n > kHighestNumber)
    return;
  const auto& t = Tables().MaskTable;
  for (int w = 0; w < kMaskWords; ++w)
    mask[w] |= t[w][n];
}

void RemoveFromMask(NumberMask& mask, int n) {
  if (n < 1 || n > kHighestNumber)
    return;
  const auto& t = Tables().MaskTable;
  for (int w = 0; w < kMaskWords; ++w)
    mask[w] &= static_cast<std::uint16_t>(~t[w][n]);
}

NumberMask MaskOf(const Row& numbers) {
  NumberMask mask{};
  for (int n : numbers)
    AddToMask(mask, n);
  return mask;
}

Row RowOfMask(const NumberMask& mask) {
  Row row{};
  int found = 0;
  for (int n = 1; n <= kHighestNumber && found < kNumbersPerDraw; ++n) {
    if (MaskContains(n, mask))
      row[found++] = n;
  }
  return row;
}

int MaskCount(const NumberMask& mask) {
  int count = 0;
  for (std::uint16_t word : mask)
    count += std::popcount(word);
  return count;
}

void ClearMarkedMask(AppState& state) {
  state.MarkedMask = {};
}
void AddToMask(AppState& state, int n) {
  AddToMask(state.MarkedMask, n);
}
void RemoveFromMask(AppState& state, int n) {
  RemoveFromMask(state.MarkedMask, n);
}

Row MarkedRow(const AppState& state) {
  Row row{};
  std::copy_n(state.MarkedNumbers.begin() + 1, row.size(), row.begin());
  return row;
}

void ReadNumberField(AppState& state) {
  ClearMarkedMask(state);
  state.MarkedCount = 0;
  for (int n = 1; n <= kHighestNumber; ++n) {
    if (state.MarkState[n] != kMarked)
      continue;
    state.MarkedNumbers[++state.MarkedCount] = n;
    AddToMask(state, n);
  }
}

void MarkNumber(AppState& state, int n) {
  if (n >= 1 && n <= kHighestNumber)
    state.MarkState[n] = kMarked;
}

void UnmarkNumber(AppState& state, int n) {
  if (n >= 1 && n <= kHighestNumber)
    state.MarkState[n] = kUnmarked;
}

bool IsMarked(const AppState& state, int n) {
  return n >= 1 && n <= kHighestNumber && state.MarkState[n] == kMarked;
}

void ClearNumberField(AppState& state) {
  for (int n = 1; n <= state.NumberRangeMax; ++n)
    UnmarkNumber(state, n);
}

NumberMask FieldMask(const AppState& state) {
  NumberMask mask{};
  for (int n = 1; n <= kHighestNumber; ++n) {
    if (state.MarkState[n] == kMarked)
      AddToMask(mask, n);
  }
  return mask;
}

void SetMarkedRow(AppState& state, const NumberMask& row) {
  ClearNumberField(state);
  for (int n = 1; n <= kHighestNumber; ++n) {
    if (MaskContains(n, row))
      MarkNumber(state, n);
  }
  ReadNumberField(state);
}

void ApplyNumberRange(AppState& state) {
  for (int n = state.NumberRangeMax + 1; n <= kHighestNumber; ++n) {
    UnmarkNumber(state, n);
  }
  ReadNumberField(state);
}

void ApplyEvaluationRange(AppState& state) {
  const WeekYear start = SplitRangePosition(state.RangeDialogStart);
  const WeekYear end = SplitRangePosition(state.RangeDialogEnd);
  state.StartWeek = start.week;
  state.StartYearCode = start.year_code;
  state.EndWeek = end.week;
  state.EndYearCode = end.year_code;
  for (int y = kLowestYearCode; y <= kHighestYearCode; ++y) {
    auto& row = state.RangeFlagTable[TwoDigitYear(y)];
    for (int w = 0; w <= kWeeksPerYear; ++w)
      row[w] = FlagFor(y, w, state);
  }
}

void SetEvaluationRange(AppState& state, int start_position, int end_position) {
  state.StartPosition = start_position;
  state.EndPosition = end_position;
  state.RangeDialogStart = start_position;
  state.RangeDialogEnd = end_position;
  ApplyEvaluationRange(state);
}

bool IsDrawInRange(const AppState& state, int word_index) {
  const std::uint16_t w0 = state.DrawStore[word_index];
  return state.RangeFlagTable[TwoDigitYear(w0 >> 8)][w0 & 0xFF];
}

void ResetHitClassCounts(AppState& state) {
  state.HitClassCounts.fill(0);
}

namespace {

// Dates and masks are validated when a draw enters the store, so the words
// index the tables directly. Draws outside the range count in the extra
// slot, which is dropped; two sets of counters let draws of the same score
// follow one another without waiting on the previous increment.
constexpr int kOutsideSlot = kScoreIndexCount;
// The row of the range table for the high byte of w0, without a division.
constexpr std::array<std::uint8_t, 256> kRangeRowOfYearByte = [] {
  std::array<std::uint8_t, 256> rows{};
  for (int y = 0; y < 256; ++y)
    rows[y] = static_cast<std::uint8_t>(TwoDigitYear(y));
  return rows;
}();
using SlotCounts = std::array<int, kScoreIndexCount + 1>;

// Words is std::uint16_t* for the pass that stores the classes.
template <bool kStoreClass, class Words>
[[gnu::always_inline]] inline void ScoreOneDraw(Words w, const AppState& state,
                                                const RowScorer& row,
                                                SlotCounts& counts) {
  const bool inside =
      state.RangeFlagTable[kRangeRowOfYearByte[w[0] >> 8]][w[0] & 0xFF];
  const int score = row.Score(DrawNumbersWord(w));
  ++counts[inside ? score : kOutsideSlot];
  if constexpr (kStoreClass)
    w[5] = inside ? kClassOfScore[score] : 0;
}

template <bool kStoreClass, class Words>
[[gnu::always_inline]] inline void ScorePass(Words w, const AppState& state,
                                             const NumberMask& mask,
                                             HitCounts& counts) {
  const RowScorer row(PackMask(mask));
  std::array<SlotCounts, 4> lanes{};
  constexpr int kStep = kWordsPerDraw;
  for (; w[0] != 0 && w[kStep] != 0 && w[2 * kStep] != 0 && w[3 * kStep] != 0;
       w += 4 * kStep) {
    ScoreOneDraw<kStoreClass>(w, state, row, lanes[0]);
    ScoreOneDraw<kStoreClass>(w + kStep, state, row, lanes[1]);
    ScoreOneDraw<kStoreClass>(w + 2 * kStep, state, row, lanes[2]);
    ScoreOneDraw<kStoreClass>(w + 3 * kStep, state, row, lanes[3]);
  }
  for (; w[0] != 0; w += kStep)
    ScoreOneDraw<kStoreClass>(w, state, row, lanes[0]);
  for (const SlotCounts& lane : lanes) {
    for (int score = 0; score < kScoreIndexCount; ++score)
      counts[kClassOfScore[score]] += lane[score];
  }
}

// The two passes as plain functions, so that they can be built for the
// popcnt instruction (clang clones no templates).
ZP_POPCOUNT_LOOP void ScorePassStoringClasses(AppState& state,
                                              const NumberMask& mask,
                                              HitCounts& counts) {
  ScorePass<true>(state.DrawStore.data(), state, mask, counts);
}

ZP_POPCOUNT_LOOP void ScorePassCounting(const AppState& state,
                                        const NumberMask& mask,
                                        HitCounts& counts) {
  ScorePass<false>(state.DrawStore.data(), state, mask, counts);
}

}  // namespace

void ScoreDraws(AppState& state) {
  ScorePassStoringClasses(state, state.MarkedMask, state.HitClassCounts);
}

HitCounts CountHitClasses(const AppState& state, const NumberMask& mask) {
  HitCounts counts{};
  ScorePassCounting(state, mask, counts);
  return counts;
}

int CountRangeDraws(const AppState& state) {
  int count = 0;
  for (int w = 0; state.DrawStore[w] != 0; w += kWordsPerDraw)
    count += IsDrawInRange(state, w);
  return count;
}

int DrawsInRange(const AppState& state) {
  return std::accumulate(state.HitClassCounts.begin(),
                         state.HitClassCounts.end(), 0);
}

}  // namespace zp
