#ifndef ZP_UI_WIDGETS_DEFAULT_BUTTON_H_
#define ZP_UI_WIDGETS_DEFAULT_BUTTON_H_

#include <functional>
#include <initializer_list>

#include <final/final.h>

namespace zp {

// Enter or the keypad's Enter.
bool IsEnterKey(finalcut::FKey key);

// Enter acts as the window's default button: unless focus_keeps_enter (the
// control with the focus takes Enter itself, as another button does), run
// runs and the key is taken. True when it was taken.
bool EnterRunsDefault(finalcut::FKeyEvent& ev, bool focus_keeps_enter,
                      const std::function<void()>& run);

// Whether one of controls has the focus.
bool AnyHasFocus(std::initializer_list<const finalcut::FWidget*> controls);
// Whether the control with the focus is a button.
bool ButtonHasFocus();

}  // namespace zp

#endif  // ZP_UI_WIDGETS_DEFAULT_BUTTON_H_
