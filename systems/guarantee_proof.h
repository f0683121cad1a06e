#ifndef ZP_SYSTEMS_GUARANTEE_PROOF_H_
#define ZP_SYSTEMS_GUARANTEE_PROOF_H_

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/engine_host.h"
#include "core/score_kernel.h"
#include "systems/system_request.h"

namespace zp {

struct ProofResult {
  std::int64_t rows = 0;
  std::int64_t groups = 0;     // the m-groups with all keys: C(n - b, m - b)
  std::int64_t uncovered = 0;  // groups that no row meets in t or more
  bool Holds() const { return rows > 0 && uncovered == 0; }
};

// The exhaustive check of a system's guarantee, independent of how the rows
// were made: every row marks the m-groups (holding all keys) it meets in at
// least t numbers, one bit per group, and what stays unmarked is counted.
// Rows may hold any numbers; those outside the n meet no group.
class GuaranteeProof {
 public:
  explicit GuaranteeProof(const SystemPlan& plan);

  void Add(PackedMask row);
  ProofResult Result() const;
  // Groups marked so far, counted again when a later row meets them too:
  // the work done, which a caller that pumps events measures.
  std::int64_t work() const { return work_; }

 private:
  void MarkGroupsMeeting(const int* row_points, int row_size, int need);
  void Mark(std::int32_t group);

  int hits_;
  int points_;
  int group_size_;
  PackedMask key_mask_;
  // The point index of each number 1..49 among the free numbers, or -1.
  std::array<int, kHighestNumber + 1> point_of_{};
  std::vector<std::uint64_t> marked_;
  std::int64_t groups_;
  std::int64_t marked_count_ = 0;
  std::int64_t rows_ = 0;
  std::int64_t work_ = 0;
};

// Rows handed out one at a time: a source calls visit with each row until
// visit returns false, and tells whether every row came.
using RowVisitor = std::function<bool(PackedMask)>;
using RowSource = std::function<bool(const RowVisitor&)>;

// The proof of every row of source, with progress through the host. When
// stoppable, a stop request ends it without a result.
std::optional<ProofResult> ProveRows(const SystemPlan& plan,
                                     const RowSource& source, EngineHost& host,
                                     bool stoppable);

}  // namespace zp

#endif  // ZP_SYSTEMS_GUARANTEE_PROOF_H_
