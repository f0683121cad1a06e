#ifndef ZP_UI_ENGINE_WINDOW_H_
#define ZP_UI_ENGINE_WINDOW_H_

#include <functional>
#include <string_view>

#include <final/final.h>

#include "core/engine_host.h"
#include "core/host_updates.h"
#include "ui/abortable_dialog.h"

namespace zp {

class HitCountPanel;

// The base of every window that runs an abortable engine (statistics,
// searches, determinations, system files). It is the engine's host: the
// engine reports as often as it likes, and the window draws what changed
// once per pump of the event loop, into its own progress label
// (bzFortschritt, a bar of "▓" at the label's width), its own hit-count
// panel when it has one, the main window's number field and help line.
// Messages are the German message box. The abort button, Esc and Close
// stop a run as AbortableDialog does.
//
//   class fSuche final : public EngineWindow {
//     ...InitLayout(): SetProgressLabel(bzFortschritt);
//     void cb_bOKClicked() {
//       if (RunEngine([this](EngineHost& host) { Search(State(), host); }))
//         ShowResult();
//     }
//   };
class EngineWindow : public AbortableDialog, public EngineHost {
 public:
  explicit EngineWindow(finalcut::FWidget* parent = nullptr);

  // EngineHost.
  void DoEvents() override;
  void SetHelpLine(std::string_view text) override;
  void SetProgressText(std::string_view text) override;
  void SetProgress(long long done, long long total) override;
  void ShowCounts(const HitCounts& counts) override;
  void NumberFieldChanged() override;
  void Message(std::string_view text, std::string_view title) override;

 protected:
  // The window's progress label; the bar is as wide as the label.
  void SetProgressLabel(finalcut::FLabel& label);
  // The frame "Anzahl Treffer" that ShowCounts fills, if the window has one.
  void SetCountPanel(HitCountPanel& panel) { count_panel_ = &panel; }
  // Runs engine with this window as its host and EvaluationActive set (see
  // RunComputation); afterwards shows what is left and empties the progress
  // label, also after an abort or an error. True when the engine ran to its
  // end.
  bool RunEngine(const std::function<void(EngineHost&)>& engine);
  // Draws what the engine reported since the last call.
  void ShowPending();
  // The counts of the row under test; by default into the count panel.
  virtual void ShowHitCounts(const HitCounts& counts);

 private:
  finalcut::FLabel* progress_label_ = nullptr;
  HitCountPanel* count_panel_ = nullptr;
  HostUpdates updates_;
};

}  // namespace zp

#endif  // ZP_UI_ENGINE_WINDOW_H_
