#include "core/score_kernel.h"

#include "core/app_state.h"
#include "core/draw_store.h"

namespace zp {
namespace {

// Built for the popcnt instruction as well; clang links the clones of
// internal functions only.
ZP_POPCOUNT_LOOP void ScoreAgainst(const std::vector<std::uint64_t>& words,
                                   PackedMask row, ScoreCounts& counts) {
  const RowScorer scorer(row);
  std::array<std::array<int, kScoreIndexCount>, 2> lanes{};
  const std::size_t n = words.size();
  std::size_t i = 0;
  for (; i + 1 < n; i += 2) {
    ++lanes[0][scorer.Score(words[i])];
    ++lanes[1][scorer.Score(words[i + 1])];
  }
  if (i < n)
    ++lanes[0][scorer.Score(words[i])];
  for (int score = 0; score < kScoreIndexCount; ++score)
    counts[score] += lanes[0][score] + lanes[1][score];
}

}  // namespace

void AddScoreCounts(const ScoreCounts& counts, HitTotals& totals) {
  for (int score = 0; score < kScoreIndexCount; ++score)
    totals[kClassOfScore[score]] += counts[score];
}

RangeDraws::RangeDraws(const AppState& state) {
  for (int k = 0; state.DrawStore[k] != 0; k += kWordsPerDraw) {
    if (IsDrawInRange(state, k))
      words_.push_back(DrawNumbersWord(&state.DrawStore[k]));
  }
}

void RangeDraws::Score(PackedMask row, ScoreCounts& counts) const {
  ScoreAgainst(words_, row, counts);
}

}  // namespace zp
