#include "output/system_scoring.h"

#include <algorithm>
#include <system_error>
#include <thread>

#include "core/system_info.h"

namespace zp {
namespace {

constexpr int kMaxThreads = 4;
// Below this many draws the pass per row is as quick as the subsets.
constexpr int kSubsetMinDraws = 64;
// Row-draw pairs from which building the subset tables (a few
// milliseconds) pays.
constexpr std::int64_t kSubsetMinPairs = std::int64_t{1} << 23;
// A block of the subset scoring: 1 MiB of KM3 records, a few milliseconds.
constexpr std::size_t kSubsetBlockRows = std::size_t{1} << 17;
// Row-draw pairs of one block scored row by row: a few milliseconds, so a
// stop or a signal waits for little work in flight.
constexpr std::int64_t kPerRowBlockPairs = std::int64_t{1} << 22;
// A thread gets at least this many rows of a block.
constexpr std::size_t kMinRowsPerThread = 256;

bool ChooseSubsets(const RangeDraws& draws, std::int64_t expected_rows) {
  return draws.size() >= kSubsetMinDraws &&
         expected_rows * draws.size() >= kSubsetMinPairs;
}

}  // namespace

void SystemScorer::Partial::Add(const Partial& other) {
  sums.Add(other.sums);
  for (int score = 0; score < kScoreIndexCount; ++score)
    counts[score] += other.counts[score];
}

SystemScorer::SystemScorer(const AppState& state, std::int64_t expected_rows,
                           SystemScoring scoring)
    : draws_(state), threads_(std::min(UsableCores(), kMaxThreads)) {
  const bool subsets = scoring == SystemScoring::kSubsets ||
                       (scoring == SystemScoring::kChoose &&
                        ChooseSubsets(draws_, expected_rows));
  use_subsets_ = subsets && DrawSubsetCounts::Suits(draws_.words());
}

void SystemScorer::Prepare(const PackedMask* begin, const PackedMask* end) {
  if (use_subsets_ && !subsets_) {
    subsets_ = std::make_unique<DrawSubsetCounts>(
        draws_.words(), DrawSubsetCounts::OrderFor(begin, end));
  }
}

void SystemScorer::ScoreRows(const PackedMask* begin, const PackedMask* end,
                             Partial& partial) const {
  if (!subsets_) {
    for (const PackedMask* row = begin; row != end; ++row)
      draws_.Score(*row, partial.counts);
    return;
  }
  // Rows of more than six numbers between the others go row by row.
  for (const PackedMask* row = begin; row != end; ++row) {
    row = subsets_->AddRows(row, end, partial.sums);
    if (row == end)
      break;
    draws_.Score(*row, partial.counts);
  }
}

void SystemScorer::Score(const std::vector<PackedMask>& rows) {
  Prepare(rows.data(), rows.data() + rows.size());
  const std::size_t parts = std::clamp<std::size_t>(
      rows.size() / kMinRowsPerThread, 1, static_cast<std::size_t>(threads_));
  std::vector<Partial> partials(parts);
  std::vector<std::thread> workers;
  const std::size_t per_part = (rows.size() + parts - 1) / parts;
  for (std::size_t p = 0; p < parts; ++p) {
    const PackedMask* begin = rows.data() + std::min(rows.size(), p * per_part);
    const PackedMask* end =
        rows.data() + std::min(rows.size(), (p + 1) * per_part);
    Partial& partial = partials[p];
    auto work = [this, begin, end, &partial] {
      ScoreRows(begin, end, partial);
    };
    if (p + 1 == parts) {
      work();
      continue;
    }
    try {
      workers.emplace_back(work);
    } catch (const std::system_error&) {
      work();  // no thread to be had: this one does the part
    }
  }
  for (std::thread& worker : workers)
    worker.join();
  for (const Partial& partial : partials)
    total_.Add(partial);
}

HitTotals SystemScorer::TotalsOf(const Partial& partial) const {
  HitTotals totals{};
  if (subsets_)
    totals = subsets_->Totals(partial.sums);
  AddScoreCounts(partial.counts, totals);
  return totals;
}

std::size_t SystemScorer::BlockRows() const {
  if (use_subsets_)
    return kSubsetBlockRows;
  return ThreadBlockRows() * static_cast<std::size_t>(threads_);
}

std::size_t SystemScorer::ThreadBlockRows() const {
  if (use_subsets_)
    return kSubsetBlockRows;
  const std::int64_t rows = kPerRowBlockPairs / std::max(1, draws_.size());
  return static_cast<std::size_t>(std::max<std::int64_t>(rows, 64));
}

}  // namespace zp
