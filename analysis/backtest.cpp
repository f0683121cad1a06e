#include "analysis/backtest.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <numeric>
#include <thread>

#include "core/app_state.h"
#include "core/draw_store.h"

namespace zp {
namespace {

constexpr int kDrawn = 6;

// Calls f(n) for the six numbers of the draw at a word index, read off the
// mask bits directly: the simple methods look at every earlier draw for
// every draw of the walk.
template <typename F>
void ForEachNumber(const AppState& history, int word_index, F f) {
  constexpr int kPerWord = 14;
  for (int word = 0; word < kMaskWords; ++word) {
    unsigned bits = history.DrawStore[word_index + 1 + word];
    if (word == kMaskWords - 1)
      bits &= 0xFF;  // the high byte holds the Zusatzzahl
    while (bits != 0) {
      const int bit = __builtin_ctz(bits);
      bits &= bits - 1;
      f(kPerWord * word + (bit < 7 ? bit : bit - 1) + 1);
    }
  }
}

std::vector<int> DrawCounts(const AppState& history) {
  std::vector<int> counts(history.NumberRangeMax + 1, 0);
  for (int w = 0, end = DrawStoreEnd(history); w < end; w += kWordsPerDraw)
    ForEachNumber(history, w, [&](int n) { ++counts[n]; });
  return counts;
}

// The k numbers that come first by `before`, ascending.
template <typename Before>
std::vector<int> FirstNumbers(int number_range, int k, Before before) {
  std::vector<int> numbers(number_range);
  std::iota(numbers.begin(), numbers.end(), 1);
  k = std::clamp(k, 0, number_range);
  std::stable_sort(numbers.begin(), numbers.end(), before);
  numbers.resize(k);
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

int Hits(const std::vector<int>& row, const Row& draw) {
  int hits = 0;
  for (int n : draw)
    hits += std::binary_search(row.begin(), row.end(), n);
  return hits;
}

// One worker's share: the draws t = first + j, first + j + step, ...
struct Share {
  std::array<long long, 7> observed{};
  std::array<double, 7> expected{};
  int draws = 0;
  std::exception_ptr failure;  // what the method threw, if it did
};

void RunShare(const AppState& state, const BacktestMethod& method,
              const BacktestOptions& options, int offset, int step,
              std::atomic<int>& done, Share& share) {
  AppState history;
  BuildLookupTables(history);
  history.NumberRangeMax = state.NumberRangeMax;
  SetEvaluationRange(history, kFirstRangePosition, kLastRangePosition);
  history.StoreIsNew = false;
  const int total = DrawCount(state);
  int held = 0;  // draws copied into the history
  for (int t = options.first_draw + offset; t < total; t += step) {
    for (; held < t; ++held) {
      const int w = held * kWordsPerDraw;
      std::copy_n(&state.DrawStore[w], kWordsPerDraw, &history.DrawStore[w]);
    }
    history.LastDrawIndex = held - 1;
    std::mt19937 random(options.seed + static_cast<unsigned>(t));
    std::vector<int> row = method(history, random);
    std::sort(row.begin(), row.end());
    row.erase(std::unique(row.begin(), row.end()), row.end());
    const int size = static_cast<int>(row.size());
    ++share.observed[Hits(row, DecodeDrawAt(state, t * kWordsPerDraw).numbers)];
    for (int k = 0; k <= kDrawn; ++k)
      share.expected[k] += HitProbability(state.NumberRangeMax, size, k);
    ++share.draws;
    ++done;
  }
}

void RunGuardedShare(const AppState& state, const BacktestMethod& method,
                     const BacktestOptions& options, int offset, int step,
                     std::atomic<int>& done, Share& share) {
  try {
    RunShare(state, method, options, offset, step, done, share);
  } catch (...) {
    share.failure = std::current_exception();
  }
}

}  // namespace

BacktestResult RunBacktest(const AppState& state, const BacktestMethod& method,
                           const BacktestOptions& options) {
  const int total = DrawCount(state);
  const int to_do = std::max(0, total - options.first_draw);
  const int threads = std::clamp(options.threads, 1, std::max(1, to_do));
  std::vector<Share> shares(threads);
  std::atomic<int> done{0};
  {
    // A jthread joins when it goes, also when a later start fails.
    std::jthread reporter;
    if (options.progress) {
      reporter = std::jthread([&](std::stop_token stop) {
        while (!stop.stop_requested()) {
          options.progress(done, to_do);
          std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
      });
    }
    std::vector<std::jthread> workers;
    for (int j = 1; j < threads; ++j)
      workers.emplace_back(RunGuardedShare, std::cref(state), std::cref(method),
                           std::cref(options), j, threads, std::ref(done),
                           std::ref(shares[j]));
    RunGuardedShare(state, method, options, 0, threads, done, shares[0]);
  }
  // What a method threw on any thread ends the walk here, in the caller.
  for (const Share& s : shares) {
    if (s.failure)
      std::rethrow_exception(s.failure);
  }
  if (options.progress)
    options.progress(done, to_do);

  BacktestResult result;
  for (const Share& s : shares) {
    result.draws += s.draws;
    for (int k = 0; k <= kDrawn; ++k) {
      result.observed[k] += s.observed[k];
      result.expected[k] += s.expected[k];
    }
  }
  for (int k = 3; k <= kDrawn; ++k) {
    result.three_or_more += result.observed[k];
    result.expected_three_or_more += result.expected[k];
  }
  result.test = PearsonTest(
      std::vector<double>(result.observed.begin(), result.observed.end()),
      std::vector<double>(result.expected.begin(), result.expected.end()));
  return result;
}

std::vector<int> MostDrawnNumbers(const AppState& history, int k) {
  const std::vector<int> c = DrawCounts(history);
  return FirstNumbers(history.NumberRangeMax, k,
                      [&](int a, int b) { return c[a] > c[b]; });
}

std::vector<int> LeastDrawnNumbers(const AppState& history, int k) {
  const std::vector<int> c = DrawCounts(history);
  return FirstNumbers(history.NumberRangeMax, k,
                      [&](int a, int b) { return c[a] < c[b]; });
}

std::vector<int> LongestAbsentNumbers(const AppState& history, int k) {
  std::vector<int> last(history.NumberRangeMax + 1, -1);  // -1: never drawn
  int t = 0;
  for (int w = 0, end = DrawStoreEnd(history); w < end; w += kWordsPerDraw, ++t)
    ForEachNumber(history, w, [&](int n) { last[n] = t; });
  return FirstNumbers(history.NumberRangeMax, k,
                      [&](int a, int b) { return last[a] < last[b]; });
}

}  // namespace zp
