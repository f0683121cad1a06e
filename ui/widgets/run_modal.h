#ifndef ZP_UI_WIDGETS_RUN_MODAL_H_
#define ZP_UI_WIDGETS_RUN_MODAL_H_

#include <map>
#include <type_traits>
#include <typeindex>
#include <utility>

#include <final/final.h>

namespace zp {

// The application object as the dialogs see it: the window every command
// dialog opens in, the modal loops under way and the dialogs kept between
// uses. Of dialogs opened one from another only the innermost is modal: the
// toolkit blocks input only to windows that are not modal, a click on the
// outer one would activate it, and its close would end the inner dialog's
// loop and leave that one shown.
class ModalHost {
 public:
  virtual ~ModalHost() = default;

  // The parent of every command window: the main window below the menu bar.
  virtual finalcut::FWidget& DialogParent() = 0;
  // From BeginModalLoop(dialog) to EndModalLoop the modal dialog runs its
  // own loop (ModalLoopScope).
  virtual void BeginModalLoop(finalcut::FDialog& dialog) = 0;
  virtual void EndModalLoop() = 0;

  // Where KeptDialog keeps the dialog of a type.
  finalcut::FDialog*& KeptSlot(std::type_index type) { return kept_[type]; }

 private:
  std::map<std::type_index, finalcut::FDialog*> kept_;
};

// A modal dialog's own loop (RunModal, message boxes, the about box):
// construct it once the dialog is modal, before showing it.
class ModalLoopScope {
 public:
  ModalLoopScope(ModalHost& host, finalcut::FDialog& dialog) : host_{host} {
    host_.BeginModalLoop(dialog);
  }
  ~ModalLoopScope() { host_.EndModalLoop(); }
  ModalLoopScope(const ModalLoopScope&) = delete;
  ModalLoopScope& operator=(const ModalLoopScope&) = delete;

 private:
  ModalHost& host_;
};

// The position that centres a dialog of this size on the 80 x 25 screen
// when its parent is the given one (DialogParent(), whose client area
// starts below the menu bar).
finalcut::FPoint CentredPosition(const finalcut::FWidget& parent, int width,
                                 int height);

// True when widget is ancestor or lies inside it.
bool IsInside(const finalcut::FWidget* widget,
              const finalcut::FWidget* ancestor);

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

// Shows a dialog modally and returns its result; it may be one that is kept
// and reused (only hidden between uses). Activation and focus go back to
// where they were; first_focus (may be null) gets the focus when the dialog
// opens. Capture the previous window before the dialog is first
// constructed, because constructing a dialog activates it: construct it
// lazily inside a call (KeptDialog). The dialog's onShow() must call
// redraw(), or its children stay blank on the second opening;
// RedrawingDialog does.
finalcut::FDialog::ResultCode RunModal(ModalHost& host,
                                       finalcut::FDialog& dialog,
                                       finalcut::FWidget* first_focus);

// A dialog that is kept and reused: it redraws itself with its children
// whenever it is shown, and closing it (Esc, the title bar's Close) only
// hides it, modal or not: the toolkit deletes a window that is not modal
// when it accepts its close, and the pointer KeptDialog keeps would dangle.
class RedrawingDialog : public finalcut::FDialog {
 public:
  using FDialog::FDialog;

 protected:
  void onShow(finalcut::FShowEvent* ev) override {
    FDialog::onShow(ev);
    redraw();
  }
  void onClose(finalcut::FCloseEvent* ev) override {
    ev->ignore();
    if (isModal())
      done(ResultCode::Reject);
    else
      hide();
  }
};

// The one dialog of type D of the host, kept for the whole run and
// constructed on first use from args, as a child of DialogParent() (the
// parent goes last). Constructing a dialog activates it; the activation and
// focus before go back.
template <class D, class... Args>
D& KeptDialog(ModalHost& host, Args&&... args) {
  static_assert(std::is_base_of_v<RedrawingDialog, D>,
                "a kept dialog must never be deleted by its close");
  finalcut::FDialog*& dialog = host.KeptSlot(typeid(D));
  if (!dialog) {
    const ActivationKeeper keeper;
    dialog = new D(std::forward<Args>(args)..., &host.DialogParent());
  }
  return static_cast<D&>(*dialog);
}

// A dialog of type D built for one use, as a child of DialogParent(), from
// args (the parent goes last): use(dialog) sets it up, shows it (RunModal)
// and reads what it needs; then the dialog goes, and the activation and
// focus before it come back. Returns what use returns.
template <class D, class Use, class... Args>
auto RunPerUseDialog(ModalHost& host, Use&& use, Args&&... args) {
  const ActivationKeeper keeper;
  D dialog{std::forward<Args>(args)..., &host.DialogParent()};
  return std::forward<Use>(use)(dialog);
}

}  // namespace zp

#endif  // ZP_UI_WIDGETS_RUN_MODAL_H_
