#include "tests/bench/bench_jobs.h"

#include <algorithm>
#include <random>
#include <stdexcept>

#include "analysis/backtest_methods.h"
#include "core/draw_store.h"
#include "core/score_kernel.h"
#include "determinations/combination_search.h"
#include "determinations/horoscope.h"
#include "determinations/lucky_row.h"
#include "determinations/prognosis.h"
#include "determinations/random_rows.h"
#include "determinations/winning_numbers.h"
#include "statistics/repetitions.h"
#include "statistics/statistic_table.h"

namespace zp::bench {

StatisticResult RunStatistic(const AppState& state, int index,
                             EngineHost& host) {
  const StatisticEntry& entry = kStatistics[static_cast<std::size_t>(index)];
  const StatisticInputs inputs{entry.rule == InputRule::kGroupSize ? 2 : 7, 12,
                               kWithZusatzzahl};
  return entry.engine(state, inputs, host);
}

std::string StatisticLabel(int index) {
  const StatisticEntry& entry = kStatistics[static_cast<std::size_t>(index)];
  return std::string(entry.code) + " " + std::string(entry.caption);
}

std::vector<std::string> SearchFoursOfStore(const AppState& state,
                                            ListHost& host) {
  return SearchRepeatedFours(state, 3, state.DrawStore[0] >> 8, host).lines;
}

std::vector<std::string> SearchFivesOfStore(const AppState& state,
                                            ListHost& host) {
  return SearchRepeatedFives(state, state.DrawStore[0] >> 8, host).lines;
}

std::vector<std::string> SearchLowKombiNr(const AppState& state,
                                          ListHost& host) {
  return SearchByKombiNr(state, {1, 100000, "?"}, host);
}

std::vector<std::string> SearchMiddleSum(const AppState& state,
                                         ListHost& host) {
  return SearchBySum(state, {150, 150, ""}, host);
}

std::optional<DrawGapResult> CheckMarkedGaps(const AppState& state,
                                             DrawGapHost& host) {
  return CheckDrawGaps(state, 2, host);
}

std::optional<DecompositionResult> DecomposeMarkedRow(const AppState& state,
                                                      DecompositionHost& host) {
  return CheckDecomposition(state, 3, host);
}

void DetermineLuckRows(const AppState& state, LuckMode mode, int rows,
                       ThrottledHost& host) {
  std::mt19937 generator{2};
  const auto determine =
      mode == LuckMode::kLucky ? DetermineLuckyRow : DetermineUnluckyRow;
  for (int r = 0; r < rows; ++r) {
    determine(state, generator, 6, RowStart::kRandomTriple,
              kAllClassesConsidered, host);
  }
}

void TryUnreachableBounds(const AppState& state, long long attempts,
                          ThrottledHost& host) {
  std::mt19937 generator{1};
  HitBounds bounds = DefaultHitBounds();
  bounds.low[0] = kHighestHitBound;
  host.StopAfter(attempts);
  FindRowWithHitDistribution(state, generator, 6, bounds, host);
}

void ShuffleRows(const AppState& state, long long rows, ThrottledHost& host) {
  std::mt19937 generator{4};
  host.StopAfter(rows * 6);
  ShuffleRandomRow(state, generator, 6, host);
}

DeterminedRow RarePrognosis(const AppState& state, EngineHost& host) {
  return ComputePrognosis(state, PrognosisKind::kRare, host);
}

std::optional<DeterminedRow> DefaultHoroscope(const AppState& state,
                                              EngineHost& host) {
  return ComputeHoroscopeNumbers(state, SignNumberOf(kDefaultStarSign), host);
}

BacktestResult RunBacktestMethod(const AppState& state, std::string_view method,
                                 int first_draw) {
  std::string problem;
  const BacktestMethod run =
      MakeBacktestMethod(std::string(method), MethodSettings{}, problem);
  if (!run)
    throw std::invalid_argument(problem);
  BacktestOptions options;
  options.first_draw = first_draw;
  options.threads = 2;
  return RunBacktest(state, run, options);
}

int FirstDrawOfSecondYear(const AppState& state) {
  const int first_year = DecodeDrawAt(state, 0).year_code;
  const int count = DrawCount(state);
  for (int t = 0; t < count; ++t) {
    if (DecodeDrawAt(state, t * kWordsPerDraw).year_code > first_year)
      return t;
  }
  return count;
}

}  // namespace zp::bench
