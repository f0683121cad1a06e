#include "systems/guarantee_proof.h"

#include <algorithm>
#include <bit>

#include "core/number_format.h"

namespace zp {

GuaranteeProof::GuaranteeProof(const SystemPlan& plan)
    : hits_(plan.hits),
      points_(plan.points),
      group_size_(plan.group_size),
      key_mask_(plan.key_mask),
      groups_(plan.GroupCount()) {
  point_of_.fill(-1);
  for (int i = 0; i < points_; ++i)
    point_of_[plan.free_numbers[i]] = i;
  marked_.assign(static_cast<std::size_t>((groups_ + 63) / 64), 0);
}

void GuaranteeProof::Add(PackedMask row) {
  ++rows_;
  if (marked_count_ == groups_)
    return;
  const int need = hits_ - std::popcount(row & key_mask_);
  int row_points[kNumbersPerDraw];
  int row_size = 0;
  for (int n = 1; n <= kHighestNumber; ++n) {
    if ((row >> PackedBitOf(n) & 1) && point_of_[n] >= 0 &&
        row_size < kNumbersPerDraw) {
      row_points[row_size++] = point_of_[n];
    }
  }
  MarkGroupsMeeting(row_points, row_size, std::max(need, 0));
}

// Every group is a set of i points of the row and p - i of the others.
void GuaranteeProof::MarkGroupsMeeting(const int* row_points, int row_size,
                                       int need) {
  int others[kMaxPoints];
  int other_count = 0;
  for (int p = 0; p < points_; ++p) {
    if (std::find(row_points, row_points + row_size, p) ==
        row_points + row_size)
      others[other_count++] = p;
  }
  for (int i = need; i <= std::min(row_size, group_size_); ++i) {
    ForEachSubset(row_points, row_size, i, [&](const int* inside) {
      ForEachSubset(others, other_count, group_size_ - i,
                    [&](const int* outside) {
                      int group[kMaxGroupSize];
                      MergeSorted(inside, i, outside, group_size_ - i, group);
                      Mark(ColexRank(group, group_size_));
                    });
    });
  }
}

void GuaranteeProof::Mark(std::int32_t group) {
  ++work_;
  std::uint64_t& word = marked_[static_cast<std::size_t>(group) / 64];
  const std::uint64_t bit = std::uint64_t{1} << (group % 64);
  if ((word & bit) == 0) {
    word |= bit;
    ++marked_count_;
  }
}

ProofResult GuaranteeProof::Result() const {
  return {rows_, groups_, groups_ - marked_count_};
}

std::optional<ProofResult> ProveRows(const SystemPlan& plan,
                                     const RowSource& source, EngineHost& host,
                                     bool stoppable) {
  // A row of a guarantee with few hits meets a large share of all groups:
  // the pumps follow the work, not only the rows.
  constexpr std::int64_t kRowsPerPump = 1 << 14;
  constexpr std::int64_t kWorkPerPump = 1 << 20;
  GuaranteeProof proof(plan);
  std::int64_t rows = 0;
  std::int64_t pumped_work = 0;
  bool stopped = false;
  const auto pump = [&] {
    host.SetProgressText("Garantie wird geprüft: " + FormatGrouped(rows) +
                         " Reihen");
    host.DoEvents();
    pumped_work = proof.work();
    stopped = stoppable && host.Stopped();
  };
  pump();
  source([&](PackedMask row) {
    proof.Add(row);
    ++rows;
    if (rows % kRowsPerPump == 0 || proof.work() - pumped_work >= kWorkPerPump)
      pump();
    return !stopped;
  });
  if (stopped)
    return std::nullopt;
  return proof.Result();
}

}  // namespace zp
