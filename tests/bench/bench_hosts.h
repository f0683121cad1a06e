#ifndef ZP_TESTS_BENCH_BENCH_HOSTS_H_
#define ZP_TESTS_BENCH_BENCH_HOSTS_H_

#include <chrono>
#include <string>
#include <string_view>

#include "core/engine_host.h"
#include "core/host_updates.h"

// Hosts that cost an engine what a window would.
namespace zp::bench {

// Records what a window would draw at its next pump.
class RecordingHost : public EngineHost {
 public:
  void DoEvents() override { ++pumps; }
  void SetProgress(long long done, long long total) override {
    last_done = done;
    last_total = total;
  }
  long long pumps = 0;
  long long last_done = 0;
  long long last_total = 0;
};

// Does per call what a window's host does: DoEvents looks at the clock to
// pump at most every 20 ms, the other calls only record.
template <class Findings>
class WindowLikeHost : public FindingsHost<Findings> {
 public:
  void DoEvents() override {
    const auto now = std::chrono::steady_clock::now();
    if (now - last_pump_ >= std::chrono::milliseconds(20)) {
      last_pump_ = now;
      ++pumps_;
    }
  }
  void SetProgressText(std::string_view text) override { text_ = text; }
  void SetProgress(long long done, long long total) override {
    done_ = done;
    total_ = total;
  }
  void ShowCounts(const NumberMask&, const HitCounts& counts) override {
    counts_ = counts;
  }
  void ShowRow(const NumberMask&) override { field_dirty_ = true; }

 private:
  std::chrono::steady_clock::time_point last_pump_{};
  int pumps_ = 0;
  std::string text_;
  long long done_ = 0, total_ = 0;
  HitCounts counts_{};
  bool field_dirty_ = false;
};

// The determinations' host: it records what the engine hands it in the
// windows' HostUpdates and, at most every 20 ms, takes it and formats the
// field and the counts as a redraw would.
class ThrottledHost final : public EngineHost {
 public:
  // Ends the run after this many pumps, as the abort button or the random
  // rows' timer would.
  void StopAfter(long long pumps) {
    pumps_left_ = pumps;
    stopped_ = false;
  }
  bool Stopped() const override { return stopped_; }
  void DoEvents() override;
  void ShowCounts(const NumberMask&, const HitCounts& counts) override {
    updates_.ShowCounts(counts);
  }
  void ShowRow(const NumberMask& row) override { updates_.ShowRow(row); }
  void SetHelpLine(std::string_view text) override {
    updates_.SetHelpLine(text);
  }
  int redraws() const { return redraws_; }
  long long pumps() const { return pumps_; }

 private:
  void Redraw();

  long long pumps_left_ = -1;
  long long pumps_ = 0;
  bool stopped_ = false;
  std::chrono::steady_clock::time_point last_pump_{};
  HostUpdates updates_;
  std::string text_;
  int redraws_ = 0;
};

}  // namespace zp::bench

#endif  // ZP_TESTS_BENCH_BENCH_HOSTS_H_
