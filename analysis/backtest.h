#ifndef ZP_ANALYSIS_BACKTEST_H_
#define ZP_ANALYSIS_BACKTEST_H_

#include <array>
#include <functional>
#include <random>
#include <vector>

#include "analysis/probability.h"
#include "core/app_state_fwd.h"

namespace zp {

// A method proposes a row (ascending numbers of 1..N) for the next draw.
// history holds only the draws before that draw, every one in range, and
// may be changed by the method (marked row, hit classes); random is seeded
// for that draw alone.
using BacktestMethod = std::function<std::vector<int>(const AppState& history,
                                                      std::mt19937& random)>;

struct BacktestResult {
  int draws = 0;
  std::array<long long, 7> observed{};  // draws with 0..6 hits
  std::array<double, 7> expected{};     // for random rows of the same sizes
  PearsonResult test;
  long long three_or_more = 0;
  double expected_three_or_more = 0;
};

struct BacktestOptions {
  int first_draw = 1;  // store index of the first draw scored
  unsigned seed = 1;
  int threads = 2;
  // Called now and then with the draws done and the draws to do.
  std::function<void(int, int)> progress;
};

// Walks forward through the store: for each draw t from first_draw on, the
// method sees the draws 0..t-1 only; its row is scored against draw t.
BacktestResult RunBacktest(const AppState& state, const BacktestMethod& method,
                           const BacktestOptions& options);

// The simple methods: the k numbers drawn most or least often before the
// draw (ties to the smaller number) and the k numbers absent longest.
std::vector<int> MostDrawnNumbers(const AppState& history, int k);
std::vector<int> LeastDrawnNumbers(const AppState& history, int k);
std::vector<int> LongestAbsentNumbers(const AppState& history, int k);

}  // namespace zp

#endif  // ZP_ANALYSIS_BACKTEST_H_
