// The determinations' engine loops over the shipped history, with a host
// that throttles as the windows do (ThrottledHost).

#include <benchmark/benchmark.h>

#include "core/draw_store.h"
#include "tests/bench/bench_hosts.h"
#include "tests/bench/bench_jobs.h"
#include "tests/bench/bench_stores.h"

namespace zp::bench {
namespace {

// Bounds no row can meet, so the search runs until the host stops it: one
// pump per attempt.
void BM_WinningNumbersAttempts(benchmark::State& bench) {
  AppState& state = ShippedHistory();
  constexpr long long kAttempts = 2000;
  ThrottledHost host;
  for (auto _ : bench)
    TryUnreachableBounds(state, kAttempts, host);
  bench.SetItemsProcessed(bench.iterations() * kAttempts);
  bench.counters["draws"] = CountRangeDraws(state);
  bench.counters["redraws"] = host.redraws();
}
BENCHMARK(BM_WinningNumbersAttempts)->Unit(benchmark::kMillisecond);

// Whole determinations of six numbers from a random start triple: the
// triple search, then 43 + 42 + 41 candidates. Every row scored is one pump,
// so the rate counts start triples and candidates alike.
void LuckyRowsOfSix(benchmark::State& bench, LuckMode mode) {
  AppState& state = ShippedHistory();
  ThrottledHost host;
  for (auto _ : bench)
    DetermineLuckRows(state, mode, 1, host);
  bench.SetItemsProcessed(host.pumps());
}
void BM_LuckyRowOfSix(benchmark::State& bench) {
  LuckyRowsOfSix(bench, LuckMode::kLucky);
}
BENCHMARK(BM_LuckyRowOfSix)->Unit(benchmark::kMillisecond);
void BM_UnluckyRowOfSix(benchmark::State& bench) {
  LuckyRowsOfSix(bench, LuckMode::kUnlucky);
}
BENCHMARK(BM_UnluckyRowOfSix)->Unit(benchmark::kMillisecond);

// Random rows of six until the timer step: one pump per number.
void BM_RandomRows(benchmark::State& bench) {
  AppState& state = ShippedHistory();
  ThrottledHost host;
  constexpr long long kRows = 5000;
  for (auto _ : bench)
    ShuffleRows(state, kRows, host);
  bench.SetItemsProcessed(bench.iterations() * kRows);
}
BENCHMARK(BM_RandomRows)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zp::bench
