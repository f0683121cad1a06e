/*
 * Helpers that let Enter trigger a window's default action unless the focused control needs the
 * key itself.
 */
#include "ui/widgets/default_button.h"

namespace zp {

bool IsEnterKey(finalcut::FKey key) {
  return key == finalcut::FKey::Enter || key == finalcut::FKey::Return;
}

bool EnterRunsDefault(finalcut::FKeyEvent& ev, bool focus_keeps_enter,
                      const std::function<void()>& run) {
  if (!IsEnterKey(ev.key()) || focus_keeps_enter)
    return false;
  ev.accept();
  run();
  return true;
}

bool AnyHasFocus(std::initializer_list<const finalcut::FWidget*> controls) {
  // The pointers are used unchecked, so none may be null; an empty list gives false.
  for (const finalcut::FWidget* control : controls) {
    if (control->hasFocus())
      return true;
  }
  return false;
}

bool ButtonHasFocus() {
  // Without a focused control the cast gets null and the answer is false; classes derived from
  // FButton count as buttons.
  return dynamic_cast<const finalcut::FButton*>(
             finalcut::FWidget::getFocusWidget()) != nullptr;
}

}  // namespace zp
