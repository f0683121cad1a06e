/*
 * Derives a row from the last stored draw by multiplying its numbers with the sign number and two
 * fixed factors, reducing the products to the number range and handing the marked result to
 * FinishRow for scoring.
 */
#include "determinations/horoscope.h"

#include <algorithm>

#include "core/app_state.h"
#include "core/draw_store.h"
#include "determinations/row_drawing.h"

namespace zp {
namespace {

constexpr int kWaageIndex = 6;
constexpr int kWaageNumber = 13;
constexpr int kFirstFactor = 11;
constexpr int kSecondFactor = 17;

}  // namespace

int SignNumberOf(int option_index) {
  if (option_index < 0 || option_index >= 12)
    return 0;
  // Index 5 gives 6, index 6 gives 13 and index 7 gives 8.
  return option_index == kWaageIndex ? kWaageNumber : option_index + 1;
}

std::vector<int> HoroscopeNumbers(const Row& draw, int sign_number, int n) {
  std::vector<int> numbers;
  for (int factor : {kFirstFactor, kSecondFactor}) {
    // The remainder lies in 0..n-1, and + 1 shifts it to 1..n. For z = 3, sign 6 and n = 49,
    // factor 11 gives 198 % 49 + 1 = 3 and factor 17 gives 306 % 49 + 1 = 13.
    for (int z : draw)
      numbers.push_back(z * factor * sign_number % n + 1);
  }
  // std::unique drops only neighbouring duplicates, so the sort must come first. Up to twelve
  // numbers remain.
  std::sort(numbers.begin(), numbers.end());
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  return numbers;
}

std::optional<DeterminedRow> ComputeHoroscopeNumbers(const AppState& state,
                                                     int sign_number,
                                                     EngineHost& host) {
  const int end = DrawStoreEnd(state);
  if (end == 0)
    return std::nullopt;
  const Row last = DecodeDrawAt(state, end - kWordsPerDraw).numbers;
  NumberMask row{};
  for (int number : HoroscopeNumbers(last, sign_number, state.NumberRangeMax))
    AddToMask(row, number);
  return FinishRow(state, row, host, true);
}

}  // namespace zp
