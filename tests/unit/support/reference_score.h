#ifndef ZP_TESTS_UNIT_SUPPORT_REFERENCE_SCORE_H_
#define ZP_TESTS_UNIT_SUPPORT_REFERENCE_SCORE_H_

#include <algorithm>
#include <random>
#include <vector>

#include "core/app_state.h"
#include "core/draw_store.h"
#include "core/hit_class.h"
#include "core/lookup_tables.h"

namespace zp::test {

// The plain scoring pass that the fast kernels must match: per draw in
// range four look-ups in the bit-count table, then the Zusatzzahl rule.
// Fills classes[k] with the class of draw k (0 outside the range).
inline HitCounts ReferenceScore(const AppState& state, const NumberMask& mask,
                                std::vector<int>* classes = nullptr) {
  const auto& bits = Tables().BitCountTable;
  HitCounts counts{};
  for (int k = 0; state.DrawStore[k] != 0; k += kWordsPerDraw) {
    const std::uint16_t* w = &state.DrawStore[k];
    int hit_class = 0;
    if (IsDrawInRange(state, k)) {
      const int hits = bits[w[1] & mask[0]] + bits[w[2] & mask[1]] +
                       bits[w[3] & mask[2]] + bits[w[4] & mask[3] & 255];
      hit_class = HitClassOf(hits, MaskContains(w[4] >> 8, mask) != 0);
      ++counts[hit_class];
    }
    if (classes)
      classes->push_back(hit_class);
  }
  return counts;
}

// count different numbers of 1..49.
inline std::vector<int> RandomNumbers(std::mt19937& random, int count) {
  std::vector<int> all(49);
  for (int n = 1; n <= 49; ++n)
    all[n - 1] = n;
  std::shuffle(all.begin(), all.end(), random);
  all.resize(count);
  std::sort(all.begin(), all.end());
  return all;
}

inline NumberMask MaskOfNumbers(const std::vector<int>& numbers) {
  NumberMask mask{};
  for (int n : numbers)
    AddToMask(mask, n);
  return mask;
}

// A store of random draws on consecutive weeks from 01/1950. The Zusatzzahl
// is none (50) for about a third of them and otherwise a number outside the
// six, or, with allow_zusatz_in_draw, now and then one of the six (a file
// may hold such a record).
inline void FillRandomStore(AppState& state, std::mt19937& random, int draws,
                            bool allow_zusatz_in_draw = false) {
  ClearDrawStore(state);
  for (int k = 0; k < draws; ++k) {
    const std::vector<int> seven = RandomNumbers(random, 7);
    Row row{};
    std::copy_n(seven.begin(), 6, row.begin());
    int zusatzzahl = seven[6];
    const int pick = std::uniform_int_distribution<int>(0, 9)(random);
    if (pick < 3)
      zusatzzahl = kNoZusatzzahl;
    else if (pick == 3 && allow_zusatz_in_draw)
      zusatzzahl = row[2];
    const int week = k % 53 + 1, year_code = 50 + k / 53;
    StoreDraw(state, week, year_code, row, zusatzzahl, k * kWordsPerDraw);
  }
}

// A random evaluation range over the weeks of such a store, a few weeks
// past its end included.
inline void SetRandomRange(AppState& state, std::mt19937& random, int draws) {
  const int last = kFirstRangePosition + draws + 3;
  int start =
      std::uniform_int_distribution<int>(kFirstRangePosition, last)(random);
  int end =
      std::uniform_int_distribution<int>(kFirstRangePosition, last)(random);
  if (start > end)
    std::swap(start, end);
  SetEvaluationRange(state, start, end);
}

}  // namespace zp::test

#endif  // ZP_TESTS_UNIT_SUPPORT_REFERENCE_SCORE_H_
