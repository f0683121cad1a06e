/*
 * Gives the keyboard focus back to a window that becomes active again, preferring its remembered
 * control and falling back to DefaultFocus when that one is missing or hidden.
 */
#include "ui/widgets/always_open_window.h"

namespace zp {

void AlwaysOpenWindow::onWindowInactive(finalcut::FEvent*) {
  FWindow::setPreviousWindow(this);
}

void AlwaysOpenWindow::onWindowActive(finalcut::FEvent*) {
  if (getFocusWidget())
    return;
  auto* focus = getWindowFocusWidget();
  if (focus && focus->isShown()) {
    focus->setFocus();
    focus->redraw();
  } else {
    DefaultFocus().setFocus();
  }
}

}  // namespace zp
