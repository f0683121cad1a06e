/*
 * Grows a row greedily: DetermineRow starts from the marked numbers or a random triple and adds
 * what BestCandidate returns until the size is reached. The two public functions differ only in
 * the mode, which sets the weights, the direction of comparison and the triple target.
 * FindStartTriple discards random triples until one has the target count; after 256 failures
 * TripleCounts settles whether such a triple exists at all. The host is asked for a stop before
 * every try and every candidate, and FinishRow builds the result on every path.
 */
#include "determinations/lucky_row.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/draw_store.h"
#include "determinations/row_drawing.h"

namespace zp {
namespace {

// An unlucky row starts from three numbers that no draw of the range scores as three hits.
int TripleTarget(LuckMode mode, int draws_in_range) {
  return mode == LuckMode::kLucky ? LuckyTripleTarget(draws_in_range) : 0;
}

int CountOf(const HitCounts& counts) {
  int sum = 0;
  for (int count : counts)
    sum += count;
  return sum;
}

// Random tries before the search makes sure that a start triple exists.
constexpr int kTriesBeforeExistenceCheck = 256;

// Packs three numbers below 50 into one index, as digits to base 50: 3 11 19 gives (3 * 50 + 11) *
// 50 + 19 = 8069. The order matters, so writer and reader must both pass them ascending.
constexpr int TripleIndex(int a, int b, int c) {
  return (a * 50 + b) * 50 + c;
}

// For every three numbers of 1..N (ascending), the draws of the range that
// score them as three hits: a draw whose Zusatzzahl is one of them scores
// 3 + Zusatzzahl instead.
std::vector<std::uint16_t> TripleCounts(const AppState& state) {
  // TripleIndex(50, 0, 0) = 125000 is one past the largest index that numbers up to 49 can give.
  std::vector<std::uint16_t> counts(TripleIndex(50, 0, 0), 0);
  const int end = DrawStoreEnd(state);
  for (int k = 0; k < end; k += kWordsPerDraw) {
    if (!IsDrawInRange(state, k))
      continue;
    const DecodedDraw draw = DecodeDrawAt(state, k);
    Row six = draw.numbers;
    // Sorted so that i < j < l yields ascending triples, the form in which StartTripleExists looks
    // them up.
    std::sort(six.begin(), six.end());
    const auto zusatz = [&draw](int n) { return draw.zusatzzahl == n; };
    for (int i = 0; i < 6; ++i) {
      for (int j = i + 1; j < 6; ++j) {
        for (int l = j + 1; l < 6; ++l) {
          if (six[l] > state.NumberRangeMax || zusatz(six[i]) ||
              zusatz(six[j]) || zusatz(six[l]))
            continue;
          ++counts[TripleIndex(six[i], six[j], six[l])];
        }
      }
    }
  }
  return counts;
}

// Whether some three numbers of 1..N were drawn together in exactly target
// draws of the range.
bool StartTripleExists(const AppState& state, int target) {
  const std::vector<std::uint16_t> counts = TripleCounts(state);
  const int n = state.NumberRangeMax;
  for (int a = 1; a <= n; ++a) {
    for (int b = a + 1; b <= n; ++b) {
      for (int c = b + 1; c <= n; ++c) {
        // With target 0 this finds a triple that was never counted, since the table starts out as
        // zeros.
        if (counts[TripleIndex(a, b, c)] == target)
          return true;
      }
    }
  }
  return false;
}

std::string MissingTripleText(int target) {
  // No triple with count 0 means that each one has been drawn, so this case needs its own wording.
  if (target == 0)
    return "Im Auswertungsbereich wurde jede Dreierkombination schon gezogen.";
  return "Im Auswertungsbereich wurde keine Dreierkombination genau " +
         std::to_string(target) + " mal gezogen.";
}

enum class StartSearch { kFound, kStopped, kMissing };

// Three random numbers, drawn again until the draws of the range that hold
// all three number target. When no three numbers do, the search ends once
// that is known instead of drawing forever.
StartSearch FindStartTriple(const AppState& state, EngineHost& host,
                            std::mt19937& generator, int target,
                            NumberMask& row) {
  for (int tries = 1;; ++tries) {
    if (host.Stopped())
      return StartSearch::kStopped;
    row = {};
    for (int i = 0; i < 3; ++i)
      TakeRandomNumber(row, generator, state.NumberRangeMax);
    // Index 3 is three hits without the Zusatzzahl, the same rule by which TripleCounts counts.
    if (ScoreRowUnderTest(state, row, host)[3] == target)
      return StartSearch::kFound;
    // Runs at most once, because the table takes a walk over the whole store. If a triple exists,
    // the drawing goes on without a limit until it is hit or the host stops.
    if (tries == kTriesBeforeExistenceCheck &&
        !StartTripleExists(state, target))
      return StartSearch::kMissing;
  }
}

// Equality counts as better. That lets a later candidate win a tie, and in lucky mode it also lets
// a score of 0 beat the start value 0, so a number is chosen even when nothing scores.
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
    // Gives up the best candidate so far, so a number from a half-finished scan never enters the
    // row.
    if (host.Stopped())
      return 0;
    if (MaskContains(g, row))
      continue;
    // The row is a by-value copy: the candidate is put in for scoring and taken out again below,
    // and the caller's row stays as it was.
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
  // Scored for the sum of its classes, which serves as the number of draws in the range when the
  // target is chosen.
  const HitCounts first = ScoreRowUnderTest(state, row, host);
  const int target = TripleTarget(mode, CountOf(first));
  if (start == RowStart::kRandomTriple) {
    // FindStartTriple overwrites the row, so the marks are kept for the case that no triple fits.
    const NumberMask marked = row;
    switch (FindStartTriple(state, host, generator, target, row)) {
      case StartSearch::kFound:
        break;
      case StartSearch::kStopped:
        // The row holds the last triple tried, or still the marks when the stop came before the
        // first try.
        return FinishRow(state, row, host, false);
      case StartSearch::kMissing:
        DeterminedRow none = FinishRow(state, marked, host, false);
        none.refusal = MissingTripleText(target);
        return none;
    }
  }
  // Counts from what the row already holds: a random triple takes size - 3 rounds, and marks that
  // already reach the size take none.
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
