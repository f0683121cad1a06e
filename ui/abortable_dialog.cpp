#include "ui/abortable_dialog.h"

#include "core/app_state.h"
#include "ui/command_frame.h"

namespace zp {

AbortableDialog::AbortableDialog(finalcut::FWidget* parent) : FDialog{parent} {}

void AbortableDialog::SetAbortButton(finalcut::FButton& button) {
  button.addCallback("clicked", [this] { RequestAbort(); });
}

void AbortableDialog::RequestAbort() {
  if (running_) {
    State().EvaluationActive = kEvaluationIdle;
    close_requested_ = true;
    return;
  }
  CloseDialog();
}

bool AbortableDialog::RunComputation(const std::function<void()>& computation) {
  AppState& state = State();
  if (running_ || state.EvaluationActive != kEvaluationIdle)
    return false;
  running_ = true;
  close_requested_ = false;
  state.EvaluationActive = kEvaluationRunning;
  try {
    computation();
  } catch (...) {
    state.EvaluationActive = kEvaluationIdle;
    running_ = false;
    throw;
  }
  const bool completed =
      state.EvaluationActive != kEvaluationIdle && !close_requested_;
  state.EvaluationActive = kEvaluationIdle;
  running_ = false;
  if (close_requested_) {
    close_requested_ = false;
    CloseDialog();
  }
  return completed;
}

void AbortableDialog::CloseDialog() {
  done(ResultCode::Reject);
}

void AbortableDialog::onKeyPress(finalcut::FKeyEvent* ev) {
  if (ev->key() == finalcut::FKey::Escape) {
    ev->accept();
    RequestAbort();
    return;
  }
  FDialog::onKeyPress(ev);
}

void AbortableDialog::onShow(finalcut::FShowEvent*) {
  redraw();
}

void AbortableDialog::onClose(finalcut::FCloseEvent* ev) {
  ev->ignore();
  RequestAbort();
}

}  // namespace zp
