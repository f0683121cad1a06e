#ifndef ZP_UI_WIDGETS_KEY_KINDS_H_
#define ZP_UI_WIDGETS_KEY_KINDS_H_

#include <final/final.h>

namespace zp {

inline bool IsDigitKey(finalcut::FKey key) {
  return key >= finalcut::FKey('0') && key <= finalcut::FKey('9');
}

inline bool IsEraseKey(finalcut::FKey key) {
  using finalcut::FKey;
  return key == FKey::Backspace || key == FKey::Erase || key == FKey::Del_char;
}

// A key that types a character (umlauts arrive as their code point).
inline bool IsCharacterKey(finalcut::FKey key) {
  using finalcut::FKey;
  return key >= FKey(0x20) && key < FKey(0x10000) && key != FKey(0x7F);
}

inline bool IsCursorKey(finalcut::FKey key) {
  using finalcut::FKey;
  return key == FKey::Left || key == FKey::Right || key == FKey::Home ||
         key == FKey::End;
}

// Moves the focus to target and redraws both ends of the move.
void MoveFocusTo(finalcut::FWidget* from, finalcut::FWidget* target);

// A key that a control uses or that moves the focus: characters, erase,
// cursor, page, Tab, Enter and Space keys (not Alt+letter, F-keys, Ctrl
// keys or Esc, which the window and its menus take).
bool IsControlKey(finalcut::FKey key);

// The toolkit picks the control for a burst of keys once, before the
// first of them: keys typed right after a focus move still reach the
// control that had the focus. A control that gets a control key without
// having the focus hands it on to the control that has it, which then
// takes the rest of the burst; true when the key was handed on.
bool HandOnToFocus(const finalcut::FWidget& receiver, finalcut::FKeyEvent* ev);

}  // namespace zp

#endif  // ZP_UI_WIDGETS_KEY_KINDS_H_
