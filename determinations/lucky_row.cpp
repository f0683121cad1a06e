#include "determinations/lucky_row.h"

#include "core/draw_store.h"
#include "determinations/row_drawing.h"

namespace zp {
namespace {

bool Aborted(const AppState& state) {
  return state.EvaluationActive == kEvaluationIdle;
}

int TripleTarget(LuckMode mode, int draws_in_range) {
  return mode == LuckMode::kLucky ? LuckyTripleTarget(draws_in_range) : 0;
}

// Three random numbers, drawn again until the draws of the range that hold
// all three number target. False when aborted meanwhile.
bool FindStartTriple(AppState& state, EngineHost& host, std::mt19937& generator,
                     int target) {
  for (;;) {
    if (Aborted(state))
      return false;
    ClearRow(state);
    for (int i = 0; i < 3; ++i)
      TakeRandomNumber(state, generator);
    ScoreRowUnderTest(state, host);
    if (state.HitClassCounts[3] == target)
      return true;
  }
}

bool Improves(LuckMode mode, std::int64_t score, std::int64_t best) {
  return mode == LuckMode::kLucky ? score >= best : score <= best;
}

// The number that, added to the row, scores best; 0 when aborted or when
// no number is left.
int BestCandidate(AppState& state, EngineHost& host, LuckMode mode,
                  const ConsideredClasses& considered) {
  std::int64_t best = mode == LuckMode::kLucky ? 0 : kHighestHitScore;
  int choice = 0;
  for (int g = 1; g <= state.NumberRangeMax; ++g) {
    if (Aborted(state))
      return 0;
    if (MaskContains(g, state.MarkedMask))
      continue;
    TakeNumber(state, g);
    ScoreRowUnderTest(state, host);
    const std::int64_t score = HitScore(state.HitClassCounts, considered, mode);
    if (Improves(mode, score, best)) {
      choice = g;
      best = score;
    }
    DropNumber(state, g);
  }
  return choice;
}

bool DetermineRow(AppState& state, EngineHost& host, std::mt19937& generator,
                  LuckMode mode, int size, RowStart start,
                  const ConsideredClasses& considered) {
  ReadNumberField(state);
  ScoreRowUnderTest(state, host);
  const int target = TripleTarget(mode, DrawsInRange(state));
  if (start == RowStart::kRandomTriple &&
      !FindStartTriple(state, host, generator, target)) {
    EvaluateResultRow(state, host);
    return false;
  }
  for (int m = MaskCount(state.MarkedMask); m < size; ++m) {
    const int choice = BestCandidate(state, host, mode, considered);
    if (choice == 0)
      break;
    TakeNumber(state, choice);
  }
  EvaluateResultRow(state, host);
  return !Aborted(state);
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

bool DetermineLuckyRow(AppState& state, EngineHost& host,
                       std::mt19937& generator, int size, RowStart start,
                       const ConsideredClasses& considered) {
  return DetermineRow(state, host, generator, LuckMode::kLucky, size, start,
                      considered);
}

bool DetermineUnluckyRow(AppState& state, EngineHost& host,
                         std::mt19937& generator, int size, RowStart start,
                         const ConsideredClasses& considered) {
  return DetermineRow(state, host, generator, LuckMode::kUnlucky, size, start,
                      considered);
}

}  // namespace zp
