#ifndef ZP_TESTS_UNIT_SUPPORT_RECORDING_ENGINE_HOST_H_
#define ZP_TESTS_UNIT_SUPPORT_RECORDING_ENGINE_HOST_H_

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/app_state.h"
#include "core/engine_host.h"

namespace zp::test {

// Records what an engine shows; can stop the engine after a number of pumps
// as the window's abort button does.
class RecordingEngineHost : public EngineHost {
 public:
  explicit RecordingEngineHost(AppState& state) : state_(state) {}

  // The pump with this number (counting from 1) clears EvaluationActive.
  void AbortAtPump(int pump) { abort_at_ = pump; }

  void DoEvents() override {
    if (++pumps == abort_at_)
      state_.EvaluationActive = kEvaluationIdle;
  }
  void SetProgressText(std::string_view text) override {
    progress_texts.emplace_back(text);
  }
  void SetProgress(long long done, long long total) override {
    progress.emplace_back(done, total);
  }
  void ShowCounts(const HitCounts& counts) override {
    shown_counts.push_back(counts);
  }
  void NumberFieldChanged() override { ++field_changes; }
  void Message(std::string_view text, std::string_view title) override {
    messages.emplace_back(std::string(text), std::string(title));
  }

  int pumps = 0;
  int field_changes = 0;
  std::vector<std::string> progress_texts;
  std::vector<std::pair<long long, long long>> progress;
  std::vector<HitCounts> shown_counts;
  std::vector<std::pair<std::string, std::string>> messages;

 private:
  AppState& state_;
  int abort_at_ = -1;
};

}  // namespace zp::test

#endif  // ZP_TESTS_UNIT_SUPPORT_RECORDING_ENGINE_HOST_H_
