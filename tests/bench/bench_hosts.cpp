#include "tests/bench/bench_hosts.h"

#include <benchmark/benchmark.h>

#include "core/draw_store.h"
#include "core/number_format.h"

namespace zp::bench {

void ThrottledHost::DoEvents() {
  ++pumps_;
  if (--pumps_left_ == 0)
    stopped_ = true;
  const auto now = std::chrono::steady_clock::now();
  if (now - last_pump_ < std::chrono::milliseconds(20))
    return;
  last_pump_ = now;
  Redraw();
}

void ThrottledHost::Redraw() {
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

}  // namespace zp::bench
