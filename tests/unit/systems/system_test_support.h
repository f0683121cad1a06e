#ifndef ZP_TESTS_UNIT_SYSTEMS_SYSTEM_TEST_SUPPORT_H_
#define ZP_TESTS_UNIT_SYSTEMS_SYSTEM_TEST_SUPPORT_H_

#include <algorithm>
#include <bit>
#include <string>
#include <vector>

#include "core/engine_host.h"
#include "core/score_kernel.h"
#include "systems/design_coverage.h"
#include "systems/system_request.h"

namespace zp::test {

// Counts pumps; reports a stop from pump stop_at on (0: never), as the
// abort button of a window does.
class StoppingHost final : public EngineHost {
 public:
  explicit StoppingHost(int stop_at = 0) : stop_at_(stop_at) {}
  void DoEvents() override { ++pumps; }
  bool Stopped() const override { return stop_at_ > 0 && pumps >= stop_at_; }
  void SetProgressText(std::string_view text) override {
    last_text = std::string(text);
  }

  int pumps = 0;
  std::string last_text;

 private:
  int stop_at_;
};

// The blocks leave no group of the shape uncovered.
inline bool Covers(const DesignShape& shape,
                   const std::vector<PointSet>& blocks) {
  DesignCoverage coverage(shape);
  for (PointSet block : blocks)
    coverage.AddBlock(block);
  return coverage.uncovered() == 0;
}

inline PackedMask MaskOfNumbers(const std::vector<int>& numbers) {
  PackedMask mask = 0;
  for (int n : numbers)
    mask |= PackedMask{1} << PackedBitOf(n);
  return mask;
}

inline std::vector<int> NumbersOfMask(PackedMask mask) {
  std::vector<int> numbers;
  for (int n = 1; n <= kHighestNumber; ++n) {
    if (mask >> PackedBitOf(n) & 1)
      numbers.push_back(n);
  }
  return numbers;
}

inline std::vector<int> Range(int from, int to) {
  std::vector<int> numbers;
  for (int n = from; n <= to; ++n)
    numbers.push_back(n);
  return numbers;
}

inline SystemRequest Reduced(std::vector<int> numbers, int hits, int drawn,
                             std::vector<int> keys = {}) {
  SystemRequest request;
  request.numbers = std::move(numbers);
  request.keys = std::move(keys);
  request.kind = SystemKind::kReduced;
  request.hits = hits;
  request.drawn = drawn;
  return request;
}

// Every m-subset of the numbers that holds all keys is met by some row in
// at least t numbers, checked the slow way: no ranks, no bit sets.
inline long long BruteForceMissed(const SystemRequest& request,
                                  const std::vector<PackedMask>& rows) {
  std::vector<int> free;
  for (int n : request.numbers) {
    if (std::find(request.keys.begin(), request.keys.end(), n) ==
        request.keys.end())
      free.push_back(n);
  }
  const int b = static_cast<int>(request.keys.size());
  const int rest = request.drawn - b;
  const int f = static_cast<int>(free.size());
  long long missed = 0;
  for (unsigned pick = 0; pick < (1u << f); ++pick) {
    if (std::popcount(pick) != rest)
      continue;
    std::vector<int> group = request.keys;
    for (int i = 0; i < f; ++i) {
      if (pick >> i & 1)
        group.push_back(free[i]);
    }
    const PackedMask g = MaskOfNumbers(group);
    const bool met = std::any_of(rows.begin(), rows.end(), [&](PackedMask r) {
      return std::popcount(r & g) >= request.hits;
    });
    missed += met ? 0 : 1;
  }
  return missed;
}

}  // namespace zp::test

#endif  // ZP_TESTS_UNIT_SYSTEMS_SYSTEM_TEST_SUPPORT_H_
