#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/app_state.h"
#include "core/draw_store.h"
#include "core/lottery_file.h"
#include "core/score_kernel.h"
#include "determinations/kombi_nr.h"
#include "maintenance/draw_entry.h"
#include "maintenance/draw_list.h"
#include "output/system_file_evaluation.h"
#include "output/system_scoring.h"
#include "statistics/repetition_counts.h"
#include "statistics/repetitions.h"
#include "tests/bench/bench_hosts.h"
#include "tests/bench/bench_jobs.h"
#include "tests/bench/bench_stores.h"
#include "tests/bench/growth_table.h"

namespace zp::bench {
namespace {

void BM_ScoreDraws(benchmark::State& bench) {
  AppState& state = FullStore();
  for (auto _ : bench) {
    ResetHitClassCounts(state);
    ScoreDraws(state);
    benchmark::DoNotOptimize(state.HitClassCounts);
  }
  bench.SetItemsProcessed(bench.iterations() * kMaxDraws);
}
BENCHMARK(BM_ScoreDraws);

// One row against the history, as the system file evaluation scores it.
void BM_ScoreDrawsWithMaskHistory(benchmark::State& bench) {
  AppState& state = ShippedHistory();
  const NumberMask row = MaskOf({3, 11, 19, 25, 38, 45});
  for (auto _ : bench) {
    benchmark::DoNotOptimize(CountHitClasses(state, row));
  }
  bench.SetItemsProcessed(bench.iterations() * DrawCount(state));
}
BENCHMARK(BM_ScoreDrawsWithMaskHistory)->Unit(benchmark::kMicrosecond);

// The per-row pass of the system file evaluation: the draws of the range
// taken once, then one row after the other.
void BM_RangeDrawsPerRow(benchmark::State& bench) {
  const RangeDraws draws(ShippedHistory());
  const PackedMask row = PackMask(MaskOf({3, 11, 19, 25, 38, 45}));
  for (auto _ : bench) {
    ScoreCounts counts{};
    draws.Score(row, counts);
    benchmark::DoNotOptimize(counts);
  }
  bench.SetItemsProcessed(bench.iterations() * draws.size());
}
BENCHMARK(BM_RangeDrawsPerRow)->Unit(benchmark::kMicrosecond);

// The rows against the history with the subset counts, in the blocks and
// on the threads of the evaluation.
HitTotals ScoreInBlocks(const std::vector<PackedMask>& rows) {
  SystemScorer scorer(ShippedHistory(), static_cast<std::int64_t>(rows.size()));
  const std::size_t block = scorer.BlockRows();
  for (std::size_t begin = 0; begin < rows.size(); begin += block) {
    const std::size_t end = std::min(rows.size(), begin + block);
    scorer.Score({rows.begin() + static_cast<long>(begin),
                  rows.begin() + static_cast<long>(end)});
  }
  return scorer.Totals();
}

// The full system against the history with the subset counts, in the
// blocks and on the threads of the evaluation (the rows already in memory).
void BM_FullSystemBySubsets(benchmark::State& bench) {
  const std::vector<PackedMask>& rows = FullSystem();
  for (auto _ : bench)
    benchmark::DoNotOptimize(ScoreInBlocks(rows));
  bench.SetItemsProcessed(bench.iterations() *
                          static_cast<std::int64_t>(rows.size()));
}
// The whole evaluation of a KM3 file of the full system: reading, checking,
// unscrambling and scoring.
void BM_FullSystemKm3File(benchmark::State& bench) {
  const std::string name = SystemFileOfRows(MaxKombiNr(kHighestNumber));
  AppState& state = ShippedHistory();
  for (auto _ : bench) {
    const SystemFileResult result = EvaluateBenchSystemFile(state, name);
    if (result.outcome != SystemFileOutcome::kFinished)
      bench.SkipWithError("evaluation did not finish");
    benchmark::DoNotOptimize(result.totals);
  }
  bench.SetItemsProcessed(bench.iterations() *
                          static_cast<std::int64_t>(FullSystem().size()));
}
BENCHMARK(BM_FullSystemKm3File)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// Two million rows of the full system in KombiNr order (0), in colex order
// (1, scored mirrored) and shuffled (2, scored row by row through the
// counts).
void BM_SystemOrders(benchmark::State& bench) {
  static const auto systems = [] {
    const std::vector<PackedMask>& all = FullSystem();
    std::vector<PackedMask> kombi(all.begin(), all.begin() + 2'000'000);
    std::vector<PackedMask> colex;
    // The rows over 50 - n in KombiNr order, mirrored: colex order.
    for (PackedMask row : all) {
      PackedMask mirrored = 0;
      for (int n = 1; n <= 49; ++n) {
        if (row >> PackedBitOf(n) & 1)
          mirrored |= PackedMask{1} << PackedBitOf(50 - n);
      }
      colex.push_back(mirrored);
      if (colex.size() == kombi.size())
        break;
    }
    std::vector<PackedMask> shuffled = kombi;
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(1));
    return std::array<std::vector<PackedMask>, 3>{kombi, colex, shuffled};
  }();
  const std::vector<PackedMask>& rows =
      systems[static_cast<std::size_t>(bench.range(0))];
  for (auto _ : bench)
    benchmark::DoNotOptimize(ScoreInBlocks(rows));
  bench.SetItemsProcessed(bench.iterations() *
                          static_cast<std::int64_t>(rows.size()));
}
BENCHMARK(BM_SystemOrders)
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK(BM_FullSystemBySubsets)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

void BM_SaveLotteryFile(benchmark::State& bench) {
  AppState& state = FullStore();
  for (auto _ : bench)
    SaveLotteryFile(state, BenchDirectory(), "BENCH.ZP6");
}
BENCHMARK(BM_SaveLotteryFile)->Unit(benchmark::kMicrosecond);

void BM_LoadLotteryFile(benchmark::State& bench) {
  SaveLotteryFile(FullStore(), BenchDirectory(), "BENCH.ZP6");
  AppState state;
  BuildLookupTables(state);
  for (auto _ : bench)
    LoadLotteryFile(state, BenchDirectory(), "BENCH.ZP6");
}
BENCHMARK(BM_LoadLotteryFile)->Unit(benchmark::kMicrosecond);

// Statistic number range(0) of the menu.
void BM_Statistic(benchmark::State& bench) {
  AppState& state = ShippedHistory();
  const int index = static_cast<int>(bench.range(0));
  RecordingHost host;
  for (auto _ : bench) {
    StatisticResult result = RunStatistic(state, index, host);
    benchmark::DoNotOptimize(result);
  }
  bench.SetLabel(StatisticLabel(index));
}
BENCHMARK(BM_Statistic)->DenseRange(0, 11)->Unit(benchmark::kMillisecond);

// The correction dialog looks up its draw at every typed digit: a date that
// is not in the full store (which holds every real week) walks all of it.
void BM_FindDrawMissing(benchmark::State& bench) {
  const AppState& state = FullStore();
  for (auto _ : bench)
    benchmark::DoNotOptimize(FindDraw(state, 0, 0));
  bench.SetItemsProcessed(bench.iterations() * kMaxDraws);
}
BENCHMARK(BM_FindDrawMissing);

// One page of the draw list, redrawn at every key in the list.
void BM_DrawPageLines(benchmark::State& bench) {
  const AppState& state = FullStore();
  const DrawListMode mode =
      bench.range(0) == 1 ? DrawListMode::kNumbers : DrawListMode::kDecades;
  for (auto _ : bench)
    benchmark::DoNotOptimize(DrawPageLines(state, kMaxDraws - 11, mode));
}
BENCHMARK(BM_DrawPageLines)->Arg(1)->Arg(2);

// The store of bench.range(0): 0 the shipped history, 1 the full store of
// random draws.
AppState& BenchStore(benchmark::State& bench) {
  return bench.range(0) == 0 ? ShippedHistory() : FullStore();
}

template <typename Search>
void RunSearch(benchmark::State& bench, Search search) {
  AppState& state = BenchStore(bench);
  WindowLikeHost<std::vector<std::string>> host;
  std::vector<std::string> lines;
  for (auto _ : bench)
    lines = search(state, host);
  bench.counters["lines"] = static_cast<double>(lines.size());
  bench.counters["draws"] = DrawCount(state);
}

// "3 x" from the first year (55 for the history, 50 for the full store),
// through the window's host.
void BM_SearchRepeatedFours(benchmark::State& bench) {
  RunSearch(bench, SearchFoursOfStore);
}
BENCHMARK(BM_SearchRepeatedFours)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

void BM_SearchRepeatedFives(benchmark::State& bench) {
  RunSearch(bench, SearchFivesOfStore);
}
BENCHMARK(BM_SearchRepeatedFives)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

// The engine alone, every repeat count and the fives (range(1) = 5).
void BM_FindRepetitions(benchmark::State& bench) {
  const AppState& state = BenchStore(bench);
  const int kind = static_cast<int>(bench.range(1));
  const int start = state.DrawStore[0] >> 8;
  std::size_t lines = 0;
  for (auto _ : bench) {
    const RepetitionFindings found =
        kind == 5 ? FindRepeatedFives(state, start)
                  : FindRepeatedFours(state, kind, start);
    lines = found.lines.size();
    benchmark::DoNotOptimize(found);
  }
  bench.counters["lines"] = static_cast<double>(lines);
  bench.counters["draws"] = DrawCount(state);
}
BENCHMARK(BM_FindRepetitions)
    ->ArgsProduct({{0, 1}, {2, 3, 4, 5}})
    ->Unit(benchmark::kMillisecond);

void BM_SearchByKombiNr(benchmark::State& bench) {
  RunSearch(bench, SearchLowKombiNr);
}
BENCHMARK(BM_SearchByKombiNr)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zp::bench

int main(int argc, char** argv) {
  if (zp::bench::GrowthRequested(argc, argv))
    return zp::bench::RunGrowthTable(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
