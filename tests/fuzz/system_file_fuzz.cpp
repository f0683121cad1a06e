// The system file readers and the scoring: any bytes, read as an ASC and as
// a KM3 file, are refused with a German text or evaluated; the totals of an
// evaluated file add up to rows x draws in range, and scoring its rows
// through the subset counts gives exactly the totals of the pass per row.
#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/draw_store.h"
#include "core/error_text.h"
#include "output/system_file_evaluation.h"
#include "output/system_file_reader.h"
#include "output/system_scoring.h"
#include "tests/fuzz/fuzz_support.h"

using zp::fuzz::Check;

namespace {

// 300 draws of random numbers, two thirds with a Zusatzzahl, all in range.
zp::AppState& Store() {
  static zp::AppState state = [] {
    zp::AppState s;
    zp::BuildLookupTables(s);
    std::mt19937 random(49);
    for (int k = 0; k < 300; ++k) {
      std::vector<int> all(49);
      std::iota(all.begin(), all.end(), 1);
      std::shuffle(all.begin(), all.end(), random);
      zp::Row row{};
      std::copy_n(all.begin(), 6, row.begin());
      std::sort(row.begin(), row.end());
      const int zusatzzahl = k % 3 == 0 ? zp::kNoZusatzzahl : all[6];
      zp::StoreDraw(s, k % 53 + 1, 60 + k / 53, row, zusatzzahl,
                    k * zp::kWordsPerDraw);
    }
    zp::SetEvaluationRange(s, zp::kFirstRangePosition, 149 * 53 + 53);
    return s;
  }();
  return state;
}

class Totals final : public zp::SystemFileView {
 public:
  void ShowTotals(const zp::HitTotals&) override {}
};

class Messages final : public zp::EngineHost {
 public:
  void Message(std::string_view text, std::string_view title) override {
    Check(!text.empty() && title == "Fehlermeldung",
          "a refusal is a German message titled Fehlermeldung");
    ++count;
  }
  int count = 0;
};

std::vector<zp::PackedMask> RowsOf(const std::string& name) {
  const auto reader = zp::OpenSystemFileByName(zp::fuzz::ScratchDir(), name);
  std::vector<zp::PackedMask> rows;
  while (reader->ReadRows(rows, 100)) {
  }
  return rows;
}

void EvaluateAs(const std::string& name, const std::uint8_t* data,
                std::size_t size) {
  zp::AppState& state = Store();
  zp::fuzz::WriteScratch(name, data, size);
  Messages host;
  Totals view;
  const zp::SystemFileResult result =
      zp::EvaluateSystemFile(state, zp::fuzz::ScratchDir(), name, host, view);
  if (result.outcome == zp::SystemFileOutcome::kFailed) {
    Check(host.count == 1, "a failure shows one message");
    return;
  }
  Check(result.outcome == zp::SystemFileOutcome::kFinished, "finished");
  Check(host.count == 0, "no message when finished");
  const std::int64_t sum = std::accumulate(
      result.totals.begin(), result.totals.end(), std::int64_t{0});
  Check(sum == result.rows * 300, "totals add up to rows x draws");

  const std::vector<zp::PackedMask> rows = RowsOf(name);
  Check(static_cast<std::int64_t>(rows.size()) == result.rows, "same rows");
  zp::SystemScorer per_row(state, result.rows, zp::SystemScoring::kPerRow);
  per_row.Score(rows);
  Check(per_row.Totals() == result.totals, "per-row totals");
  // The subset tables take most of a run to build: one input in 32, by
  // its own bytes so that a finding repeats, checks them too.
  if (size > 0 && (data[size / 2] ^ size) % 32 == 0) {
    zp::SystemScorer subsets(state, result.rows, zp::SystemScoring::kSubsets);
    subsets.Score(rows);
    Check(subsets.Totals() == result.totals, "subset totals");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  EvaluateAs("IN.ASC", data, size);
  EvaluateAs("IN.KM3", data, size);
  return 0;
}
