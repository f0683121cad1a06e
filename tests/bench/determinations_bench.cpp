// The determinations' engine loops over the shipped history, with a host
// that throttles as the windows do: it records what the engine hands it in
// the windows' HostUpdates and, at most every 20 ms, takes it and formats
// the field and the counts as a redraw would.

#include <array>
#include <chrono>
#include <random>
#include <string>

#include <benchmark/benchmark.h>

#include "core/app_state.h"
#include "core/draw_store.h"
#include "core/engine_host.h"
#include "core/host_updates.h"
#include "core/lottery_file.h"
#include "core/number_format.h"
#include "determinations/lucky_row.h"
#include "determinations/random_rows.h"
#include "determinations/winning_numbers.h"

namespace zp {
namespace {

AppState& ShippedHistory() {
  static AppState state = [] {
    AppState s;
    BuildLookupTables(s);
    LoadLotteryFile(s, ZP_DATA_DIR, "LOTTO.ZP6");
    return s;
  }();
  return state;
}

class ThrottledHost final : public EngineHost {
 public:
  // Ends the run after this many pumps, as the abort button or the random
  // rows' timer would.
  void StopAfter(long long pumps) {
    pumps_left_ = pumps;
    stopped_ = false;
  }
  bool Stopped() const override { return stopped_; }
  void DoEvents() override {
    ++pumps_;
    if (--pumps_left_ == 0)
      stopped_ = true;
    const auto now = std::chrono::steady_clock::now();
    if (now - last_pump_ < std::chrono::milliseconds(20))
      return;
    last_pump_ = now;
    Redraw();
  }
  void ShowCounts(const NumberMask&, const HitCounts& counts) override {
    updates_.ShowCounts(counts);
  }
  void ShowRow(const NumberMask& row) override { updates_.ShowRow(row); }
  void SetHelpLine(std::string_view text) override {
    updates_.SetHelpLine(text);
  }
  int redraws() const { return redraws_; }
  long long pumps() const { return pumps_; }

 private:
  void Redraw() {
    const HostUpdates::Pending pending = updates_.Take();
    if (pending.Empty())
      return;
    ++redraws_;
    text_.clear();
    if (pending.counts) {
      for (int count : *pending.counts)
        text_ += FormatCount4(count);
    }
    if (pending.row) {
      for (int n = 1; n <= kHighestNumber; ++n)
        text_ += MaskContains(n, *pending.row) ? FormatNumber2(n) : "  ";
    }
    benchmark::DoNotOptimize(text_);
  }

  long long pumps_left_ = -1;
  long long pumps_ = 0;
  bool stopped_ = false;
  std::chrono::steady_clock::time_point last_pump_{};
  HostUpdates updates_;
  std::string text_;
  int redraws_ = 0;
};

// Bounds no row can meet (9999 draws without a hit, more than the file
// holds), so the search runs until the host stops it: one pump per attempt.
void BM_WinningNumbersAttempts(benchmark::State& bench) {
  AppState& state = ShippedHistory();
  std::mt19937 generator{1};
  HitBounds bounds = DefaultHitBounds();
  bounds.low[0] = 9999;
  constexpr long long kAttempts = 2000;
  ThrottledHost host;
  for (auto _ : bench) {
    host.StopAfter(kAttempts);
    FindRowWithHitDistribution(state, generator, 6, bounds, host);
  }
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
  std::mt19937 generator{2};
  ThrottledHost host;
  const auto determine =
      mode == LuckMode::kLucky ? DetermineLuckyRow : DetermineUnluckyRow;
  for (auto _ : bench) {
    benchmark::DoNotOptimize(determine(state, generator, 6,
                                       RowStart::kRandomTriple,
                                       kAllClassesConsidered, host));
  }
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
  std::mt19937 generator{4};
  ThrottledHost host;
  constexpr long long kRows = 5000;
  for (auto _ : bench) {
    host.StopAfter(kRows * 6);
    benchmark::DoNotOptimize(ShuffleRandomRow(state, generator, 6, host));
  }
  bench.SetItemsProcessed(bench.iterations() * kRows);
}
BENCHMARK(BM_RandomRows)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zp
