#include "output/system_file_evaluation.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "core/error_text.h"
#include "core/lottery_file.h"
#include "core/system_info.h"
#include "output/block_scoring.h"
#include "output/system_scoring.h"

namespace zp {
namespace {

constexpr auto kRefreshInterval = std::chrono::milliseconds(250);
// A block of rows should take about this long, so that an abort is seen
// at once whatever the rows cost (rows of many numbers go row by row).
constexpr auto kBlockTimeLow = std::chrono::milliseconds(10);
constexpr auto kBlockTimeHigh = std::chrono::milliseconds(40);
constexpr std::size_t kFewestBlockRows = 16;
// The window's thread and at most three helpers score a KM3 file.
constexpr int kMaxScoringThreads = 4;

// The rows per block, halved after a slow block and doubled after a quick
// one, within four times the scorer's own size.
class BlockSize {
 public:
  explicit BlockSize(std::size_t rows) : rows_(rows), most_(4 * rows) {}
  std::size_t rows() const { return rows_; }
  void Took(std::chrono::steady_clock::duration time) {
    if (time > kBlockTimeHigh)
      rows_ = std::max(kFewestBlockRows, rows_ / 2);
    else if (time < kBlockTimeLow)
      rows_ = std::min(most_, rows_ * 2);
  }

 private:
  std::size_t rows_;
  std::size_t most_;
};

// Totals and progress on screen after a block, but not more often than
// kRefreshInterval unless forced.
class Display {
 public:
  Display(EngineHost& host, SystemFileView& view) : host_(host), view_(view) {}

  // show_progress(host) writes the progress label.
  template <typename ShowProgress>
  void Refresh(const HitTotals& totals, bool force,
               ShowProgress&& show_progress) {
    const auto now = std::chrono::steady_clock::now();
    if (!force && now - last_ < kRefreshInterval)
      return;
    last_ = now;
    view_.ShowTotals(totals);
    show_progress(host_);
  }

  bool Due() const {
    return std::chrono::steady_clock::now() - last_ >= kRefreshInterval;
  }

 private:
  EngineHost& host_;
  SystemFileView& view_;
  std::chrono::steady_clock::time_point last_{};
};

// Rows read one block after the other (ASC files), each block shared out
// by the scorer.
SystemFileResult ScoreRowsInOrder(const AppState& state,
                                  SystemFileReader& reader, EngineHost& host,
                                  SystemFileView& view) {
  SystemFileResult result;
  SystemScorer scorer(state, reader.MaxRows());
  Display display(host, view);
  auto progress = [&reader](EngineHost& h) { reader.ShowProgress(h); };
  BlockSize block(scorer.BlockRows());
  std::vector<PackedMask> rows;
  for (;;) {
    const auto started = std::chrono::steady_clock::now();
    rows.clear();
    if (!reader.ReadRows(rows, block.rows()))
      break;
    scorer.Score(rows);
    block.Took(std::chrono::steady_clock::now() - started);
    result.rows += static_cast<std::int64_t>(rows.size());
    if (display.Due())
      display.Refresh(scorer.Totals(), false, progress);
    host.DoEvents();
    if (host.Stopped()) {
      result.outcome = SystemFileOutcome::kAborted;
      return result;
    }
  }
  result.totals = scorer.Totals();
  display.Refresh(result.totals, true, progress);
  result.outcome = SystemFileOutcome::kFinished;
  return result;
}

// Rows read in independent blocks (KM3 files) on this thread and helpers,
// the results taken in file order: the first block that ends the list, or
// fails, ends the reading.
SystemFileResult ScoreBlocks(const AppState& state,
                             const SystemFileReader& reader,
                             const RowBlockSource& source, EngineHost& host,
                             SystemFileView& view) {
  SystemFileResult result;
  SystemScorer scorer(state, reader.MaxRows());
  const auto block_rows = static_cast<std::int64_t>(scorer.ThreadBlockRows());
  RowBlock first;
  std::vector<unsigned char> bytes;
  source.ReadBlock(0, block_rows, first, bytes);
  scorer.Prepare(first.rows.data(), first.rows.data() + first.rows.size());
  const int helpers = std::min(UsableCores(), kMaxScoringThreads) - 1;
  BlockScoring scoring(source, scorer, block_rows, helpers, std::move(first));
  SystemScorer::Partial total;
  PackedMask last = 0;
  Display display(host, view);
  auto progress = [&](EngineHost& h) {
    source.ShowProgressAt(h, result.rows, last);
  };
  for (;;) {
    if (const BlockScoring::Result* block = scoring.Next()) {
      total.Add(block->partial);
      result.rows += block->rows;
      if (block->rows > 0)
        last = block->last;
      const RowBlock::End end = block->end;
      const std::string error = block->error;
      scoring.Release();
      if (end == RowBlock::End::kFailed)
        throw FileError(error);
      if (end == RowBlock::End::kEnded)
        break;
      if (display.Due())
        display.Refresh(scorer.TotalsOf(total), false, progress);
    }
    host.DoEvents();
    if (host.Stopped()) {
      result.outcome = SystemFileOutcome::kAborted;
      return result;
    }
  }
  result.totals = scorer.TotalsOf(total);
  display.Refresh(result.totals, true, progress);
  result.outcome = SystemFileOutcome::kFinished;
  return result;
}

SystemFileResult ScoreAllRows(const AppState& state, SystemFileReader& reader,
                              EngineHost& host, SystemFileView& view) {
  if (const RowBlockSource* blocks = reader.Blocks())
    return ScoreBlocks(state, reader, *blocks, host, view);
  return ScoreRowsInOrder(state, reader, host, view);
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

SystemFileResult ReadSystemFile(const AppState& state, SystemFileReader& reader,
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

SystemFileResult EvaluateSystemFile(const AppState& state,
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
  return result;
}

}  // namespace zp
