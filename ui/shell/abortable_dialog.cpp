#include "ui/shell/abortable_dialog.h"

#include "ui/shell/zp_app.h"

namespace zp {

AbortableDialog::AbortableDialog(ZpApp& app, finalcut::FWidget* parent)
    : FDialog{parent}, app_{app} {}

void AbortableDialog::SetAbortButton(finalcut::FButton& button) {
  button.addCallback("clicked", [this] { RequestAbort(); });
}

void AbortableDialog::RequestAbort() {
  if (running_) {
    app_.SetEvaluationActive(kEvaluationIdle);
    close_requested_ = true;
    return;
  }
  CloseDialog();
}

bool AbortableDialog::RunComputation(const std::function<void()>& computation) {
  ZpApp& app = app_;
  if (running_ || app.EvaluationActive() != kEvaluationIdle)
    return false;
  running_ = true;
  close_requested_ = false;
  app.SetEvaluationActive(kEvaluationRunning);
  try {
    computation();
  } catch (...) {
    app.SetEvaluationActive(kEvaluationIdle);
    running_ = false;
    throw;
  }
  const bool completed =
      app.EvaluationActive() != kEvaluationIdle && !close_requested_;
  app.SetEvaluationActive(kEvaluationIdle);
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
