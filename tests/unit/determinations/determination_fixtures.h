#ifndef ZP_TESTS_UNIT_DETERMINATIONS_DETERMINATION_FIXTURES_H_
#define ZP_TESTS_UNIT_DETERMINATIONS_DETERMINATION_FIXTURES_H_

#include <algorithm>
#include <random>
#include <vector>

#include "core/app_state.h"
#include "core/draw_store.h"

namespace zp::test {

// count random draws of 6 aus n, one a week from 01/1950 on, the whole
// store in the range.
inline void AddRandomDraws(AppState& state, int count, unsigned seed,
                           int n = kHighestNumber) {
  std::mt19937 random(seed);
  int index = DrawStoreEnd(state);
  for (int k = 0; k < count; ++k) {
    Row row{};
    NumberMask mask{};
    for (int& number : row) {
      do {
        number = std::uniform_int_distribution<int>(1, n)(random);
      } while (MaskContains(number, mask));
      AddToMask(mask, number);
    }
    std::sort(row.begin(), row.end());
    StoreDraw(state, k % 52 + 1, 1950 + k / 52 - 1900, row, kNoZusatzzahl,
              index);
    index += kWordsPerDraw;
  }
}

// The numbers of a mask, ascending.
inline std::vector<int> NumbersOf(const NumberMask& mask) {
  std::vector<int> numbers;
  for (int n = 1; n <= kHighestNumber; ++n) {
    if (MaskContains(n, mask))
      numbers.push_back(n);
  }
  return numbers;
}

// The marked numbers of the field, ascending.
inline std::vector<int> FieldNumbers(const AppState& state) {
  std::vector<int> numbers;
  for (int n = 1; n <= kHighestNumber; ++n) {
    if (IsMarked(state, n))
      numbers.push_back(n);
  }
  return numbers;
}

inline std::vector<int> Span(int first, int last) {
  std::vector<int> numbers;
  for (int n = first; n <= last; ++n)
    numbers.push_back(n);
  return numbers;
}

}  // namespace zp::test

#endif  // ZP_TESTS_UNIT_DETERMINATIONS_DETERMINATION_FIXTURES_H_
