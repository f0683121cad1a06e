#ifndef ZP_UI_RUN_MODAL_H_
#define ZP_UI_RUN_MODAL_H_

#include <final/final.h>

namespace zp {

// Shows a dialog that is kept and reused (only hidden between uses) modally
// and returns its result. Activation and focus go back to where they were;
// first_focus (may be null) gets the focus when the dialog opens. Capture the
// previous window before the dialog is first constructed, because
// constructing a dialog activates it: construct it lazily inside a call or
// build it at start-up and re-activate the number-field window afterwards.
// The dialog's onShow() must call redraw(), or its children stay blank on
// the second opening.
// The position that centres a dialog of this size on the 80 x 25 screen
// when its parent is MainWidget(), whose client area starts below the menu
// bar.
finalcut::FPoint CentredPosition(int width, int height);

// Remembers the active window and the focus when constructed and gives them
// back when destroyed. Construct it before a dialog that is created for one
// use, since constructing a dialog activates it.
class ActivationKeeper {
 public:
  ActivationKeeper();
  ~ActivationKeeper();
  ActivationKeeper(const ActivationKeeper&) = delete;
  ActivationKeeper& operator=(const ActivationKeeper&) = delete;

  // Forget what lies inside dialog (it was active when captured).
  void Exclude(const finalcut::FWidget& dialog);

 private:
  finalcut::FWindow* window_;
  finalcut::FWidget* focus_;
};

finalcut::FDialog::ResultCode RunModal(finalcut::FDialog& dialog,
                                       finalcut::FWidget* first_focus);

}  // namespace zp

#endif  // ZP_UI_RUN_MODAL_H_
