#ifndef ZP_UI_KEY_KINDS_H_
#define ZP_UI_KEY_KINDS_H_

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

}  // namespace zp

#endif  // ZP_UI_KEY_KINDS_H_
