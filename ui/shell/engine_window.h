#ifndef ZP_UI_SHELL_ENGINE_WINDOW_H_
#define ZP_UI_SHELL_ENGINE_WINDOW_H_

#include <functional>
#include <string_view>

#include <final/final.h>

#include "core/app_state_fwd.h"
#include "core/draw.h"
#include "core/engine_host.h"
#include "core/host_updates.h"
#include "ui/shell/abortable_dialog.h"

namespace zp {

class HitCountPanel;

// The base of every window that runs an abortable engine (statistics,
// searches, determinations, system files). It is the engine's host: the
// engine reports as often as it likes, and the window draws what changed
// once per pump of the event loop, into its own progress label
// (bzFortschritt, a bar of "▓" at the label's width), its own hit-count
// panel when it has one, the main window's number field and help line.
// Messages are the German message box. The abort button, Esc and Close
// stop a run as AbortableDialog does; the host is stopped from then on.
//
//   class fSuche final : public EngineWindow {
//     ...InitLayout(): SetProgressLabel(bzFortschritt);
//     void cb_bOKClicked() {
//       if (RunEngine([this](EngineHost& host) { Search(state(), host); }))
//         ShowResult();
//     }
//   };
class EngineWindow : public AbortableDialog, public EngineHost {
 public:
  EngineWindow(AppState& state, ZpApp& app, finalcut::FWidget* parent);

  // EngineHost.
  void DoEvents() override;
  bool Stopped() const override;
  void SetHelpLine(std::string_view text) override;
  void SetProgressText(std::string_view text) override;
  void SetProgress(long long done, long long total) override;
  void ShowCounts(const NumberMask& row, const HitCounts& counts) override;
  void ShowRow(const NumberMask& row) override;
  void Message(std::string_view text, std::string_view title) override;

  // True when DoEvents would pump now: what a window draws before each
  // pump it draws only then.
  bool PumpDue() const;

 protected:
  // The window's progress label; the bar is as wide as the label.
  void SetProgressLabel(finalcut::FLabel& label);
  // The frame "Anzahl Treffer" that ShowCounts fills, if the window has one.
  void SetCountPanel(HitCountPanel& panel) { count_panel_ = &panel; }
  // Runs engine with this window as its host and the run flag set (see
  // RunComputation); afterwards shows what is left and empties the progress
  // label, also after an abort or an error. True when the engine ran to its
  // end.
  bool RunEngine(const std::function<void(EngineHost&)>& engine);
  // Draws what the engine reported since the last call.
  void ShowPending();
  // The counts of the row under test; by default into the count panel.
  virtual void ShowHitCounts(const HitCounts& counts);

  AppState& state() const { return state_; }

 private:
  AppState& state_;
  finalcut::FLabel* progress_label_ = nullptr;
  HitCountPanel* count_panel_ = nullptr;
  HostUpdates updates_;
};

// The host of an engine that hands its findings while it runs: every call
// goes to the window, and the findings are drawn by show before each pump
// that is due and before each message.
template <class Findings>
class FindingsRelay final : public FindingsHost<Findings> {
 public:
  FindingsRelay(EngineWindow& window, std::function<void(const Findings&)> show)
      : window_{window}, show_{std::move(show)} {}

  void ShowFindings(const Findings& so_far) override {
    so_far_ = &so_far;
    if (window_.PumpDue())
      show_(so_far);
  }
  void Message(std::string_view text, std::string_view title) override {
    if (so_far_)
      show_(*so_far_);
    window_.Message(text, title);
  }
  void DoEvents() override { window_.DoEvents(); }
  bool Stopped() const override { return window_.Stopped(); }
  void SetHelpLine(std::string_view text) override {
    window_.SetHelpLine(text);
  }
  void SetProgressText(std::string_view text) override {
    window_.SetProgressText(text);
  }
  void SetProgress(long long done, long long total) override {
    window_.SetProgress(done, total);
  }
  void ShowCounts(const NumberMask& row, const HitCounts& counts) override {
    window_.ShowCounts(row, counts);
  }
  void ShowRow(const NumberMask& row) override { window_.ShowRow(row); }

 private:
  EngineWindow& window_;
  std::function<void(const Findings&)> show_;
  const Findings* so_far_ = nullptr;
};

}  // namespace zp

#endif  // ZP_UI_SHELL_ENGINE_WINDOW_H_
