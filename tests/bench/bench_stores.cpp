#include "tests/bench/bench_stores.h"

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <set>

#include "core/draw_store.h"
#include "core/lottery_file.h"
#include "determinations/kombi_nr.h"
#include "output/km3_writer.h"
#include "tests/unit/support/temp_dir.h"

namespace zp::bench {
namespace {

constexpr int kWeeksPerBenchYear = 53;
constexpr int kFirstYear = 50;
constexpr int kYears = 100;  // 1950..2049

// The draws in the order drawn: the first `count` of one sequence, so a
// smaller store is the start of a larger one.
void AddRandomDraws(AppState& state, int count) {
  std::mt19937 random(42);
  for (int k = 0; k < count; ++k) {
    NumberMask mask{};
    std::array<int, 7> drawn{};
    for (int& n : drawn) {
      do {
        n = std::uniform_int_distribution<int>(1, kHighestNumber)(random);
      } while (MaskContains(n, mask));
      AddToMask(mask, n);
    }
    Row row;
    std::copy_n(drawn.begin(), row.size(), row.begin());
    std::sort(row.begin(), row.end());
    StoreDraw(state, k % kWeeksPerBenchYear + 1,
              kFirstYear + k / kWeeksPerBenchYear % kYears, row, drawn.back(),
              k * kWordsPerDraw);
  }
}

}  // namespace

std::string BenchDirectory() {
  static const test::TempDir dir;
  return dir.dir();
}

AppState& RandomStore(int draws) {
  static std::map<int, std::unique_ptr<AppState>> stores;
  std::unique_ptr<AppState>& store = stores[draws];
  if (!store) {
    store = std::make_unique<AppState>();
    AppState& s = *store;
    BuildLookupTables(s);
    AddRandomDraws(s, std::clamp(draws, 1, kMaxDraws));
    SetEvaluationRange(
        s, kFirstRangePosition,
        (kFirstYear + kYears - 1) * kWeeksPerBenchYear + kWeeksPerBenchYear);
    for (int n : {3, 11, 19, 25, 38, 45})
      MarkNumber(s, n);
    ReadNumberField(s);
  }
  return *store;
}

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

const std::vector<PackedMask>& FullSystem() {
  static const std::vector<PackedMask> rows = [] {
    std::vector<PackedMask> all;
    all.reserve(static_cast<std::size_t>(MaxKombiNr(kHighestNumber)));
    Row row = {1, 2, 3, 4, 5, 6};
    do {
      all.push_back(PackMask(MaskOf(row)));
    } while (NextRowInOrder(row, kHighestNumber));
    return all;
  }();
  return rows;
}

std::string SystemFileOfRows(std::int64_t rows) {
  static std::set<std::int64_t> written;
  const std::string name = "R" + std::to_string(rows) + ".KM3";
  if (written.insert(rows).second) {
    Km3Writer writer(BenchDirectory() + name);
    Row row = {1, 2, 3, 4, 5, 6};
    for (std::int64_t k = 0; k < rows; ++k) {
      writer.Add(PackMask(MaskOf(row)));
      if (!NextRowInOrder(row, kHighestNumber))
        break;
    }
    writer.Finish();
  }
  return name;
}

SystemFileResult EvaluateBenchSystemFile(const AppState& state,
                                         const std::string& name) {
  struct : SystemFileView {
    void ShowTotals(const HitTotals&) override {}
  } view;
  return EvaluateSystemFile(state, BenchDirectory(), name, NullHost(), view);
}

}  // namespace zp::bench
