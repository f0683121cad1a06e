#ifndef ZP_TESTS_UNIT_SUPPORT_RECORDING_HOST_H_
#define ZP_TESTS_UNIT_SUPPORT_RECORDING_HOST_H_

#include <functional>
#include <string>
#include <vector>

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
// can stop a run (Stop, as the window's abort button does) or fire the
// random rows' timer. Base is EngineHost or a FindingsHost.
template <class Base>
class RecordingHostOf : public Base {
 public:
  void DoEvents() override {
    ++pumps;
    if (on_pump)
      on_pump();
  }
  bool Stopped() const override { return stopped; }
  void SetHelpLine(std::string_view text) override {
    help_lines.emplace_back(text);
  }
  void SetProgressText(std::string_view text) override {
    progress_texts.emplace_back(text);
  }
  void SetProgress(long long done, long long total) override {
    progress.push_back({done, total});
  }
  void ShowCounts(const NumberMask& row, const HitCounts& counts) override {
    shown.push_back({row, counts});
  }
  void ShowRow(const NumberMask& row) override {
    ++field_changes;
    field_rows.push_back(row);
  }
  void Message(std::string_view text, std::string_view title) override {
    messages.push_back({std::string(text), std::string(title)});
  }

  void Stop() { stopped = true; }

  std::function<void()> on_pump;
  bool stopped = false;
  int pumps = 0;
  int field_changes = 0;
  std::vector<NumberMask> field_rows;
  std::vector<std::string> help_lines;
  std::vector<std::string> progress_texts;
  std::vector<std::pair<long long, long long>> progress;
  std::vector<ShownRow> shown;
  std::vector<ShownMessage> messages;
};

using RecordingHost = RecordingHostOf<EngineHost>;

// Also records how many findings were shown and the last of them.
template <class Findings>
class RecordingFindingsHost final
    : public RecordingHostOf<FindingsHost<Findings>> {
 public:
  void ShowFindings(const Findings& so_far) override {
    ++findings_shown;
    last_findings = so_far;
  }

  int findings_shown = 0;
  Findings last_findings{};
};

// Makes the pump with this number (counting from 1) stop the run, as the
// window's abort button does.
template <class Host>
void AbortAtPump(Host& host, int pump) {
  host.on_pump = [&host, pump] {
    if (host.pumps == pump)
      host.Stop();
  };
}

}  // namespace zp::test

#endif  // ZP_TESTS_UNIT_SUPPORT_RECORDING_HOST_H_
