#include "ui/widgets/run_modal.h"

#include "core/screen.h"

namespace zp {

bool IsInside(const finalcut::FWidget* widget,
              const finalcut::FWidget* ancestor) {
  for (; widget; widget = widget->getParentWidget()) {
    if (widget == ancestor)
      return true;
  }
  return false;
}

finalcut::FPoint CentredPosition(const finalcut::FWidget& parent, int width,
                                 int height) {
  const int client_top = parent.getTermY() + parent.getTopPadding();
  const int client_left = parent.getTermX() + parent.getLeftPadding();
  return {1 + (kScreenColumns - width) / 2 - (client_left - 1),
          1 + (kScreenRows - height) / 2 - (client_top - 1)};
}

ActivationKeeper::ActivationKeeper()
    : window_{static_cast<finalcut::FWindow*>(
          finalcut::FWidget::getActiveWindow())},
      focus_{finalcut::FWidget::getFocusWidget()} {}

ActivationKeeper::~ActivationKeeper() {
  if (window_)
    finalcut::FWindow::setActiveWindow(window_);
  if (focus_) {
    focus_->setFocus();
    focus_->redraw();
  }
}

void ActivationKeeper::Exclude(const finalcut::FWidget& dialog) {
  if (IsInside(window_, &dialog))
    window_ = nullptr;
  if (IsInside(focus_, &dialog))
    focus_ = nullptr;
}

finalcut::FDialog::ResultCode RunModal(ModalHost& host,
                                       finalcut::FDialog& dialog,
                                       finalcut::FWidget* first_focus) {
  ActivationKeeper keeper;
  keeper.Exclude(dialog);
  dialog.setModal();
  const ModalLoopScope loop{host, dialog};
  finalcut::FWindow::setActiveWindow(&dialog);
  dialog.raiseWindow();
  if (first_focus)
    first_focus->setFocus();
  const auto result = dialog.exec();
  dialog.unsetModal();
  return result;
}

}  // namespace zp
