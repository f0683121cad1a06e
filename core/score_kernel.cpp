#include "core/score_kernel.h"

#include "core/draw_store.h"

namespace zp {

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

ZP_POPCOUNT_LOOP void RangeDraws::Score(PackedMask row,
                                        ScoreCounts& counts) const {
  const RowScorer scorer(row);
  std::array<std::array<int, kScoreIndexCount>, 2> lanes{};
  const std::size_t n = words_.size();
  std::size_t i = 0;
  for (; i + 1 < n; i += 2) {
    ++lanes[0][scorer.Score(words_[i])];
    ++lanes[1][scorer.Score(words_[i + 1])];
  }
  if (i < n)
    ++lanes[0][scorer.Score(words_[i])];
  for (int score = 0; score < kScoreIndexCount; ++score)
    counts[score] += lanes[0][score] + lanes[1][score];
}

}  // namespace zp
