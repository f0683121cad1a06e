#include "output/system_file_evaluation.h"

#include <chrono>
#include <vector>

#include "core/error_text.h"
#include "core/lottery_file.h"
#include "output/system_scoring.h"

namespace zp {
namespace {

constexpr auto kRefreshInterval = std::chrono::milliseconds(250);

// Totals and progress on screen after a block, but not more often than
// kRefreshInterval unless forced.
class Display {
 public:
  Display(EngineHost& host, SystemFileView& view,
          const SystemFileReader& reader)
      : host_(host), view_(view), reader_(reader) {}

  void Refresh(const HitTotals& totals, bool force) {
    const auto now = std::chrono::steady_clock::now();
    if (!force && now - last_ < kRefreshInterval)
      return;
    last_ = now;
    view_.ShowTotals(totals);
    reader_.ShowProgress(host_);
  }

 private:
  EngineHost& host_;
  SystemFileView& view_;
  const SystemFileReader& reader_;
  std::chrono::steady_clock::time_point last_{};
};

SystemFileResult ScoreAllRows(AppState& state, SystemFileReader& reader,
                              EngineHost& host, SystemFileView& view) {
  SystemFileResult result;
  SystemScorer scorer(state, reader.MaxRows());
  Display display(host, view, reader);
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
    if (state.EvaluationActive == kEvaluationIdle) {
      result.outcome = SystemFileOutcome::kAborted;
      return result;
    }
  }
  result.totals = scorer.Totals();
  display.Refresh(result.totals, true);
  result.outcome = SystemFileOutcome::kFinished;
  return result;
}

SystemFileResult Failed(EngineHost& host, const FileError& error) {
  host.Message(error.what(), kErrorMessageTitle);
  return SystemFileResult{SystemFileOutcome::kFailed, {}, 0};
}

}  // namespace

std::string ReadingCaption(std::string_view name) {
  return "Dateiauswertung " + std::string(name);
}

std::string ResultCaption(std::string_view name) {
  return "Auswerteergebnis der Datei " + std::string(name);
}

std::unique_ptr<SystemFileReader> OpenSystemFileByName(
    const std::string& directory, const std::string& name) {
  const SystemFileKind kind = SystemFileKindOf(name);
  if (kind == SystemFileKind::kNone)
    return nullptr;
  return OpenSystemFile(kind, FullFileName(directory, name), name);
}

SystemFileResult ReadSystemFile(AppState& state, SystemFileReader& reader,
                                EngineHost& host, SystemFileView& view) {
  SystemFileResult result;
  try {
    view.ShowTotals(HitTotals{});
    result = ScoreAllRows(state, reader, host, view);
  } catch (const FileError& error) {
    result = Failed(host, error);
  }
  host.SetProgressText("");
  return result;
}

SystemFileResult EvaluateSystemFile(AppState& state,
                                    const std::string& directory,
                                    const std::string& name, EngineHost& host,
                                    SystemFileView& view) {
  SystemFileResult result;
  try {
    if (const auto reader = OpenSystemFileByName(directory, name))
      result = ReadSystemFile(state, *reader, host, view);
  } catch (const FileError& error) {
    result = Failed(host, error);
  }
  state.EvaluationActive = kEvaluationIdle;
  return result;
}

}  // namespace zp
