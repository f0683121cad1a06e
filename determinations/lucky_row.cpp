#include "determinations/lucky_row.h"

#include "core/app_state.h"
#include "core/draw_store.h"
#include "determinations/row_drawing.h"

namespace zp {
namespace {

int TripleTarget(LuckMode mode, int draws_in_range) {
  return mode == LuckMode::kLucky ? LuckyTripleTarget(draws_in_range) : 0;
}

int CountOf(const HitCounts& counts) {
  int sum = 0;
  for (int count : counts)
    sum += count;
  return sum;
}

// Three random numbers, drawn again until the draws of the range that hold
// all three number target. False when stopped meanwhile.
bool FindStartTriple(const AppState& state, EngineHost& host,
                     std::mt19937& generator, int target, NumberMask& row) {
  for (;;) {
    if (host.Stopped())
      return false;
    row = {};
    for (int i = 0; i < 3; ++i)
      TakeRandomNumber(row, generator, state.NumberRangeMax);
    if (ScoreRowUnderTest(state, row, host)[3] == target)
      return true;
  }
}

bool Improves(LuckMode mode, std::int64_t score, std::int64_t best) {
  return mode == LuckMode::kLucky ? score >= best : score <= best;
}

// The number that, added to the row, scores best; 0 when stopped or when
// no number is left.
int BestCandidate(const AppState& state, EngineHost& host, LuckMode mode,
                  const ConsideredClasses& considered, NumberMask row) {
  std::int64_t best = mode == LuckMode::kLucky ? 0 : kHighestHitScore;
  int choice = 0;
  for (int g = 1; g <= state.NumberRangeMax; ++g) {
    if (host.Stopped())
      return 0;
    if (MaskContains(g, row))
      continue;
    AddToMask(row, g);
    const std::int64_t score =
        HitScore(ScoreRowUnderTest(state, row, host), considered, mode);
    if (Improves(mode, score, best)) {
      choice = g;
      best = score;
    }
    RemoveFromMask(row, g);
  }
  return choice;
}

DeterminedRow DetermineRow(const AppState& state, std::mt19937& generator,
                           LuckMode mode, int size, RowStart start,
                           const ConsideredClasses& considered,
                           EngineHost& host) {
  NumberMask row = FieldMask(state);
  const HitCounts first = ScoreRowUnderTest(state, row, host);
  const int target = TripleTarget(mode, CountOf(first));
  if (start == RowStart::kRandomTriple &&
      !FindStartTriple(state, host, generator, target, row)) {
    return FinishRow(state, row, host, false);
  }
  for (int m = MaskCount(row); m < size; ++m) {
    const int choice = BestCandidate(state, host, mode, considered, row);
    if (choice == 0)
      break;
    AddToMask(row, choice);
  }
  return FinishRow(state, row, host, !host.Stopped());
}

}  // namespace

int LuckyTripleTarget(int draws_in_range) {
  if (draws_in_range < 200)
    return 0;
  if (draws_in_range < 500)
    return 1;
  if (draws_in_range < 1000)
    return 2;
  return 3;
}

DeterminedRow DetermineLuckyRow(const AppState& state, std::mt19937& generator,
                                int size, RowStart start,
                                const ConsideredClasses& considered,
                                EngineHost& host) {
  return DetermineRow(state, generator, LuckMode::kLucky, size, start,
                      considered, host);
}

DeterminedRow DetermineUnluckyRow(const AppState& state,
                                  std::mt19937& generator, int size,
                                  RowStart start,
                                  const ConsideredClasses& considered,
                                  EngineHost& host) {
  return DetermineRow(state, generator, LuckMode::kUnlucky, size, start,
                      considered, host);
}

}  // namespace zp
