#ifndef ZP_CORE_DRAW_STORE_H_
#define ZP_CORE_DRAW_STORE_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "core/app_state_fwd.h"
#include "core/draw.h"
#include "core/engine_host.h"
#include "core/state_draws.h"

namespace zp {

inline const std::string kStoreFullMessage =
    "Die Lottodatei ist voll (höchstens " + std::to_string(kMaxDraws) +
    " Ziehungen).";

// Builds the lookup tables, empties the store and resets the range flags to
// "every week" as at start-up.
void BuildLookupTables(AppState& state);

void ClearDrawStore(AppState& state);
// An empty store for the number range N whose evaluation range starts and
// ends at start_position; the first draw added opens the range.
void ResetToEmptyStore(AppState& state, int number_range, int start_position);
// Word index of the end record; 0 when the store is empty.
int DrawStoreEnd(const AppState& state);
int DrawCount(const AppState& state);

// w0..w4 of a draw.
std::array<std::uint16_t, 5> EncodeDraw(int week, int year_code,
                                        const Row& numbers, int zusatzzahl);
// Writes a draw at a word index (a year below 50 gets +100). False, and
// nothing written, when the index lies beyond the store's capacity.
bool StoreDraw(AppState& state, int week, int year, const Row& numbers,
               int zusatzzahl, int word_index);
DecodedDraw DecodeDraw(const std::uint16_t* words);
inline DecodedDraw DecodeDrawAt(const DrawData& draws, int word_index) {
  return DecodeDraw(&draws.DrawStore[word_index]);
}

// Nonzero when n (1..49) is in the mask; 0 for any n outside 1..49.
int MaskContains(int n, const NumberMask& mask);
void AddToMask(NumberMask& mask, int n);
void RemoveFromMask(NumberMask& mask, int n);
NumberMask MaskOf(const Row& numbers);
// The first six numbers of the mask, ascending; 0 where it holds fewer.
Row RowOfMask(const NumberMask& mask);

// Numbers in a mask.
int MaskCount(const NumberMask& mask);

void ClearMarkedMask(AppState& state);
void AddToMask(AppState& state, int n);
void RemoveFromMask(AppState& state, int n);

// MarkedMask, MarkedCount and MarkedNumbers from the mark states.
void ReadNumberField(AppState& state);
// The first six marked numbers: the row of a field with six marks.
Row MarkedRow(const AppState& state);
void MarkNumber(AppState& state, int n);
void UnmarkNumber(AppState& state, int n);
bool IsMarked(const AppState& state, int n);
void ClearNumberField(AppState& state);
// The marks of the field as a mask, read without changing the state.
NumberMask FieldMask(const AppState& state);
// The field marks the numbers of row instead of 1..N, and is read.
void SetMarkedRow(AppState& state, const NumberMask& row);
// Unmarks N+1..49 and re-reads the field; the window disables those numbers.
void ApplyNumberRange(AppState& state);

// Takes the range from the range dialog's positions, splits it and rebuilds
// the RangeFlagTable. The held span (StartPosition, EndPosition) stays.
void ApplyEvaluationRange(AppState& state);
// Sets the held span, the dialog's positions and the applied range at once.
void SetEvaluationRange(AppState& state, int start_position, int end_position);
bool IsDrawInRange(const AppState& state, int word_index);

void ResetHitClassCounts(AppState& state);
// The scoring pass of the evaluation refresh, and the only code that writes
// the draws' classes: hit class of every draw against MarkedMask into w5
// and HitClassCounts. The caller zeroes the counters first. It lets no
// events run: one pass takes microseconds, and a pump here would run other
// commands in the middle of whatever scores (see ui/README.md, "Pumps").
void ScoreDraws(AppState& state);
// The hit classes of the draws of the range against mask, by the same
// pass; it writes nothing, so engines may run it from several threads.
HitCounts CountHitClasses(const AppState& state, const NumberMask& mask);
// Number of draws of the range, counted afresh.
int CountRangeDraws(const AppState& state);

// Number of draws of the range at the last scoring pass.
int DrawsInRange(const AppState& state);

}  // namespace zp

#endif  // ZP_CORE_DRAW_STORE_H_
