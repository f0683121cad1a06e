#ifndef ZP_UI_SHELL_ABORTABLE_DIALOG_H_
#define ZP_UI_SHELL_ABORTABLE_DIALOG_H_

#include <functional>

#include <final/final.h>

namespace zp {

class ZpApp;

// Base of every dialog that runs a long computation which pumps events.
// Hiding a modal dialog while such a pump runs would end only the pump's
// loop and leave the dialog's own loop running hidden, so the abort button,
// Esc and the window's Close all go through RequestAbort: while a run is
// under way it clears the run flag (the engine stops at its next step) and the
// dialog closes once RunComputation has returned.
class AbortableDialog : public finalcut::FDialog {
 public:
  AbortableDialog(ZpApp& app, finalcut::FWidget* parent);

  // Makes button the dialog's abort button.
  void SetAbortButton(finalcut::FButton& button);
  // Stops a running computation and closes afterwards, or closes at once.
  void RequestAbort();
  bool IsRunning() const { return running_; }

  void onKeyPress(finalcut::FKeyEvent* ev) override;
  // Redraws the children, which a dialog shown again would leave blank;
  // an override calls it first.
  void onShow(finalcut::FShowEvent* ev) override;

 protected:
  // Runs computation with the run flag set. Does nothing and
  // returns false while any evaluation is active (a second click on the
  // start button). Returns true when the computation ran to its end without
  // an abort.
  bool RunComputation(const std::function<void()>& computation);
  // How the dialog closes; by default it is hidden with the result Reject.
  virtual void CloseDialog();

  void onClose(finalcut::FCloseEvent* ev) override;

  ZpApp& app() const { return app_; }

 private:
  ZpApp& app_;
  bool running_ = false;
  bool close_requested_ = false;
};

}  // namespace zp

#endif  // ZP_UI_SHELL_ABORTABLE_DIALOG_H_
