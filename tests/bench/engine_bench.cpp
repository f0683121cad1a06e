#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/app_state.h"
#include "core/draw_store.h"
#include "core/lottery_file.h"
#include "core/score_kernel.h"
#include "determinations/combination_search.h"
#include "determinations/kombi_nr.h"
#include "maintenance/draw_entry.h"
#include "maintenance/draw_list.h"
#include "output/km3_writer.h"
#include "output/system_file_evaluation.h"
#include "output/system_scoring.h"
#include "statistics/repetition_counts.h"
#include "statistics/repetitions.h"
#include "statistics/statistic_table.h"
#include "tests/unit/support/temp_dir.h"

namespace zp {
namespace {

// Removed with its file when the program ends.
std::string BenchDirectory() {
  static const test::TempDir dir;
  return dir.dir();
}

// A full store of random draws over every week from 01/1950 on, the whole
// store in the evaluation range.
AppState& FullStore() {
  static AppState state = [] {
    AppState s;
    BuildLookupTables(s);
    std::mt19937 random(42);
    for (int k = 0; k < kMaxDraws; ++k) {
      Row row{};
      NumberMask mask{};
      for (int& n : row) {
        do {
          n = std::uniform_int_distribution<int>(1, 49)(random);
        } while (MaskContains(n, mask));
        AddToMask(mask, n);
      }
      std::sort(row.begin(), row.end());
      StoreDraw(s, k % 53 + 1, 50 + k / 53 % 100, row, k % 50 + 1,
                k * kWordsPerDraw);
    }
    SetEvaluationRange(s, kFirstRangePosition, 149 * 53 + 53);
    for (int n : {3, 11, 19, 25, 38, 45})
      MarkNumber(s, n);
    ReadNumberField(s);
    return s;
  }();
  return state;
}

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

// The shipped history, the whole of it in the evaluation range.
AppState& ShippedHistory() {
  static AppState state = [] {
    AppState s;
    BuildLookupTables(s);
    LoadLotteryFile(s, ZP_DATA_DIR, "LOTTO.ZP6");
    SetEvaluationRange(s, kFirstRangePosition, kLastRangePosition);
    return s;
  }();
  return state;
}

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

// Every row of "6 aus 49" in KombiNr order.
const std::vector<PackedMask>& FullSystem() {
  static const std::vector<PackedMask> rows = [] {
    std::vector<PackedMask> all;
    all.reserve(static_cast<std::size_t>(MaxKombiNr(49)));
    Row row = {1, 2, 3, 4, 5, 6};
    do {
      all.push_back(PackMask(MaskOf(row)));
    } while (NextRowInOrder(row, 49));
    return all;
  }();
  return rows;
}

// The full system against the history with the subset counts, in the
// blocks and on the threads of the evaluation (the rows already in memory).
void BM_FullSystemBySubsets(benchmark::State& bench) {
  const std::vector<PackedMask>& rows = FullSystem();
  for (auto _ : bench) {
    SystemScorer scorer(ShippedHistory(),
                        static_cast<std::int64_t>(rows.size()));
    const std::size_t block = scorer.BlockRows();
    for (std::size_t begin = 0; begin < rows.size(); begin += block) {
      const std::size_t end = std::min(rows.size(), begin + block);
      scorer.Score({rows.begin() + static_cast<long>(begin),
                    rows.begin() + static_cast<long>(end)});
    }
    benchmark::DoNotOptimize(scorer.Totals());
  }
  bench.SetItemsProcessed(bench.iterations() *
                          static_cast<std::int64_t>(rows.size()));
}
// The whole evaluation of a KM3 file of the full system: reading, checking,
// unscrambling and scoring.
void BM_FullSystemKm3File(benchmark::State& bench) {
  {
    Km3Writer writer(BenchDirectory() + "VOLL.KM3");
    for (PackedMask row : FullSystem())
      writer.Add(row);
    writer.Finish();
  }
  AppState& state = ShippedHistory();
  struct : SystemFileView {
    void ShowTotals(const HitTotals&) override {}
  } view;
  for (auto _ : bench) {
    const SystemFileResult result = EvaluateSystemFile(
        state, BenchDirectory(), "VOLL.KM3", NullHost(), view);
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
  for (auto _ : bench) {
    SystemScorer scorer(ShippedHistory(),
                        static_cast<std::int64_t>(rows.size()));
    const std::size_t block = scorer.BlockRows();
    for (std::size_t begin = 0; begin < rows.size(); begin += block) {
      const std::size_t end = std::min(rows.size(), begin + block);
      scorer.Score({rows.begin() + static_cast<long>(begin),
                    rows.begin() + static_cast<long>(end)});
    }
    benchmark::DoNotOptimize(scorer.Totals());
  }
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

// Records what a window would draw at its next pump.
class RecordingHost : public EngineHost {
 public:
  void DoEvents() override { ++pumps; }
  void SetProgress(long long done, long long total) override {
    last_done = done;
    last_total = total;
  }
  long long pumps = 0;
  long long last_done = 0;
  long long last_total = 0;
};

// Statistic number range(0) of the menu, with the inputs that make the most
// work: "K" with pairs of neighbours scores 48 masks.
void BM_Statistic(benchmark::State& bench) {
  AppState& state = ShippedHistory();
  const StatisticEntry& entry = kStatistics[bench.range(0)];
  const StatisticInputs inputs{entry.rule == InputRule::kGroupSize ? 2 : 7, 12,
                               kWithZusatzzahl};
  RecordingHost host;
  for (auto _ : bench) {
    StatisticResult result = entry.engine(state, inputs, host);
    benchmark::DoNotOptimize(result);
  }
  bench.SetLabel(std::string(entry.code) + " " + std::string(entry.caption));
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

// Does per call what a window's host does: DoEvents looks at the clock to
// pump at most every 20 ms, the other calls only record.
class WindowLikeHost : public FindingsHost<std::vector<std::string>> {
 public:
  void DoEvents() override {
    const auto now = std::chrono::steady_clock::now();
    if (now - last_pump_ >= std::chrono::milliseconds(20)) {
      last_pump_ = now;
      ++pumps_;
    }
  }
  void SetProgressText(std::string_view text) override { text_ = text; }
  void SetProgress(long long done, long long total) override {
    done_ = done;
    total_ = total;
  }
  void ShowCounts(const NumberMask&, const HitCounts& counts) override {
    counts_ = counts;
  }
  void ShowRow(const NumberMask&) override { field_dirty_ = true; }

 private:
  std::chrono::steady_clock::time_point last_pump_{};
  int pumps_ = 0;
  std::string text_;
  long long done_ = 0, total_ = 0;
  HitCounts counts_{};
  bool field_dirty_ = false;
};

// The store of bench.range(0): 0 the shipped history, 1 the full store of
// random draws.
AppState& BenchStore(benchmark::State& bench) {
  return bench.range(0) == 0 ? ShippedHistory() : FullStore();
}

template <typename Search>
void RunSearch(benchmark::State& bench, Search search) {
  AppState& state = BenchStore(bench);
  WindowLikeHost host;
  std::vector<std::string> lines;
  for (auto _ : bench)
    lines = search(state, host);
  bench.counters["lines"] = static_cast<double>(lines.size());
  bench.counters["draws"] = DrawCount(state);
}

// "3 x" from the first year (55 for the history, 50 for the full store),
// through the window's host.
void BM_SearchRepeatedFours(benchmark::State& bench) {
  RunSearch(bench, [](const AppState& s, WindowLikeHost& h) {
    return SearchRepeatedFours(s, 3, s.DrawStore[0] >> 8, h).lines;
  });
}
BENCHMARK(BM_SearchRepeatedFours)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

void BM_SearchRepeatedFives(benchmark::State& bench) {
  RunSearch(bench, [](const AppState& s, WindowLikeHost& h) {
    return SearchRepeatedFives(s, s.DrawStore[0] >> 8, h).lines;
  });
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
  RunSearch(bench, [](const AppState& s, WindowLikeHost& h) {
    return SearchByKombiNr(s, {1, 100000, "?"}, h);
  });
}
BENCHMARK(BM_SearchByKombiNr)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zp

BENCHMARK_MAIN();
