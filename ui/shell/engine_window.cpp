#include "ui/shell/engine_window.h"

#include "core/process_setup.h"
#include "core/text_width.h"
#include "ui/shell/fStZahlen.h"
#include "ui/shell/zp_app.h"
#include "ui/widgets/hit_count_panel.h"
#include "ui/widgets/message_box.h"
#include "ui/widgets/wide_text.h"

namespace zp {

EngineWindow::EngineWindow(AppState& state, ZpApp& app,
                           finalcut::FWidget* parent)
    : AbortableDialog{app, parent}, state_{state} {}

void EngineWindow::SetProgressLabel(finalcut::FLabel& label) {
  progress_label_ = &label;
  updates_.SetBarWidth(static_cast<int>(label.getWidth()));
}

// The pending updates are drawn only when a pump is due: the pump then
// writes them to the terminal, and steps in between cost no drawing.
void EngineWindow::DoEvents() {
  if (!PumpDue())
    return;
  ShowPending();
  app().Pump(*this);
}

bool EngineWindow::PumpDue() const {
  return app().PumpDue();
}

// A termination signal stops the run at once, not only at the next pump.
bool EngineWindow::Stopped() const {
  return app().EvaluationActive() != kEvaluationRunning ||
         TerminationSignal() != 0;
}

void EngineWindow::SetHelpLine(std::string_view text) {
  updates_.SetHelpLine(text);
}

void EngineWindow::SetProgressText(std::string_view text) {
  updates_.SetProgressText(text);
}

void EngineWindow::SetProgress(long long done, long long total) {
  if (progress_label_)
    updates_.SetBarWidth(static_cast<int>(progress_label_->getWidth()));
  updates_.SetProgress(done, total);
}

void EngineWindow::ShowCounts(const NumberMask& /*row*/,
                              const HitCounts& counts) {
  updates_.ShowCounts(counts);
}

void EngineWindow::ShowRow(const NumberMask& row) {
  updates_.ShowRow(row);
}

void EngineWindow::Message(std::string_view text, std::string_view title) {
  ShowPending();
  ShowMessage(app(), text, MsgButtons::kOk, title);
}

bool EngineWindow::RunEngine(const std::function<void(EngineHost&)>& engine) {
  // Whatever way the run ends, the label is emptied and drawn.
  struct EndOfRun {
    EngineWindow& window;
    ~EndOfRun() {
      window.updates_.SetProgressText("");
      window.ShowPending();
    }
  };
  bool completed = false;
  {
    const EndOfRun end{*this};
    completed = RunComputation([this, &engine] { engine(*this); });
  }
  return completed;
}

void EngineWindow::ShowPending() {
  HostUpdates::Pending pending = updates_.Take();
  if (pending.Empty())
    return;
  if (pending.progress_text && progress_label_) {
    // Filled to the label's width: an empty label would draw nothing and
    // leave the old bar standing.
    const int width = static_cast<int>(progress_label_->getWidth());
    progress_label_->setText(Wide(PadRight(*pending.progress_text, width)));
    if (progress_label_->isShown())
      progress_label_->redraw();
  }
  if (pending.counts)
    ShowHitCounts(*pending.counts);
  // Only ZPDOS has the number-field window.
  if (pending.row && app().HasMainWindow())
    app().number_window().ShowRowUnderTest(*pending.row);
  if (pending.help_line && app().HasMainWindow())
    app().number_window().SetHelpLine(*pending.help_line);
}

void EngineWindow::ShowHitCounts(const HitCounts& counts) {
  if (count_panel_)
    count_panel_->ShowCounts(counts, state_.Colours);
}

}  // namespace zp
