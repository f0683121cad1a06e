#ifndef ZP_TESTS_UNIT_SUPPORT_RECORDING_HOST_H_
#define ZP_TESTS_UNIT_SUPPORT_RECORDING_HOST_H_

#include <functional>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/draw.h"
#include "core/engine_host.h"

namespace zp::test {

// A row as the host saw it when its counts were shown.
struct ShownRow {
  NumberMask mask{};
  HitCounts counts{};
};

struct ShownMessage {
  std::string text;
  std::string title;
};

// Records what an engine shows; on_pump runs at every DoEvents, where a test
// can abort a run or fire the random rows' timer.
class RecordingHost final : public EngineHost {
 public:
  explicit RecordingHost(const AppState& state) : state_(state) {}

  void DoEvents() override {
    ++pumps;
    if (on_pump)
      on_pump();
  }
  void SetHelpLine(std::string_view text) override {
    help_lines.emplace_back(text);
  }
  void SetProgressText(std::string_view text) override {
    progress_texts.emplace_back(text);
  }
  void SetProgress(long long done, long long total) override {
    progress.push_back({done, total});
  }
  void ShowCounts(const HitCounts& counts) override {
    shown.push_back({state_.MarkedMask, counts});
  }
  void NumberFieldChanged() override { ++field_changes; }
  void RowEvaluated() override { ++evaluations; }
  void Message(std::string_view text, std::string_view title) override {
    messages.push_back({std::string(text), std::string(title)});
  }

  std::function<void()> on_pump;
  int pumps = 0;
  int field_changes = 0;
  int evaluations = 0;
  std::vector<std::string> help_lines;
  std::vector<std::string> progress_texts;
  std::vector<std::pair<long long, long long>> progress;
  std::vector<ShownRow> shown;
  std::vector<ShownMessage> messages;

 private:
  const AppState& state_;
};

// Makes the pump with this number (counting from 1) clear EvaluationActive,
// as the window's abort button does.
inline void AbortAtPump(RecordingHost& host, AppState& state, int pump) {
  host.on_pump = [&host, &state, pump] {
    if (host.pumps == pump)
      state.EvaluationActive = kEvaluationIdle;
  };
}

}  // namespace zp::test

#endif  // ZP_TESTS_UNIT_SUPPORT_RECORDING_HOST_H_
