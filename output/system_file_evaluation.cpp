#include "output/system_file_evaluation.h"

#include <chrono>
#include <memory>
#include <vector>

#include "core/error_text.h"
#include "core/lottery_file.h"
#include "output/system_file_reader.h"
#include "output/system_scoring.h"

namespace zp {
namespace {

constexpr auto kRefreshInterval = std::chrono::milliseconds(250);

// Totals and progress on screen after a block, but not more often than
// kRefreshInterval unless forced.
class Display {
 public:
  Display(SystemFileHost& host, const SystemFileReader& reader)
      : host_(host), reader_(reader) {}

  void Refresh(const HitTotals& totals, bool force) {
    const auto now = std::chrono::steady_clock::now();
    if (!force && now - last_ < kRefreshInterval)
      return;
    last_ = now;
    host_.ShowTotals(totals);
    reader_.ShowProgress(host_);
  }

 private:
  SystemFileHost& host_;
  const SystemFileReader& reader_;
  std::chrono::steady_clock::time_point last_{};
};

bool Aborted(const AppState& state) {
  return state.EvaluationActive == kEvaluationIdle;
}

SystemFileResult Run(AppState& state, SystemFileReader& reader,
                     SystemFileHost& host) {
  SystemFileResult result;
  SystemScorer scorer(state, reader.MaxRows());
  Display display(host, reader);
  std::vector<PackedMask> rows;
  rows.reserve(scorer.BlockRows());
  for (;;) {
    rows.clear();
    if (!reader.ReadRows(rows, scorer.BlockRows()))
      break;
    scorer.Score(rows);
    result.rows += static_cast<std::int64_t>(rows.size());
    display.Refresh(scorer.Totals(), false);
    host.DoEvents();
    if (Aborted(state)) {
      result.outcome = SystemFileOutcome::kAborted;
      return result;
    }
  }
  result.totals = scorer.Totals();
  display.Refresh(result.totals, true);
  result.outcome = SystemFileOutcome::kFinished;
  return result;
}

}  // namespace

SystemFileResult EvaluateSystemFile(AppState& state,
                                    const std::string& directory,
                                    const std::string& name,
                                    SystemFileHost& host) {
  SystemFileResult result;
  const SystemFileKind kind = SystemFileKindOf(name);
  if (kind != SystemFileKind::kNone) {
    try {
      std::unique_ptr<SystemFileReader> reader =
          OpenSystemFile(kind, FullFileName(directory, name), name);
      host.ShowReading(std::string(kSystemFileReadingCaption) + name);
      host.ShowTotals(HitTotals{});
      result = Run(state, *reader, host);
    } catch (const FileError& error) {
      host.Message(error.what(), kErrorMessageTitle);
      result = SystemFileResult{SystemFileOutcome::kFailed, {}, 0};
    }
    host.SetProgressText("");
  }
  state.EvaluationActive = kEvaluationIdle;
  return result;
}

}  // namespace zp
