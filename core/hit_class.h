#ifndef ZP_CORE_HIT_CLASS_H_
#define ZP_CORE_HIT_CLASS_H_

#include <array>
#include <string_view>

#include "core/draw.h"

namespace zp {

// The order of every table of hit classes, on screen, in print and in the
// clipboard: 0, 1, 2, 3, 3+Zusatzzahl, 4, 5, 5+Zusatzzahl, 6.
inline constexpr std::array<int, 9> kPresentationOrder = {0, 1, 2, 3, 8,
                                                          4, 5, 7, 6};
// Elements 0..11 of the hit-class menu; 3 and 10 are separators.
inline constexpr int kHitMenuElements = 12;

// The class of a row against a draw. Only three and five hits count the
// Zusatzzahl; four hits with it stay class 4.
constexpr int HitClassOf(int hits, bool zusatz_in_row) {
  if (zusatz_in_row && hits == 3)
    return kClassThreePlusZusatz;
  if (zusatz_in_row && hits == 5)
    return kClassFivePlusZusatz;
  return hits;
}

// Label of a class code 0..8 in hit tables ("Null :", "3+ Zu:"); "" otherwise.
std::string_view HitClassLabel(int code);
// "null Treffer" .. "sechs Treffer" for codes 0..8, "Treffer" for 9 (all).
std::string_view ClassText(int code);
// Class code of a menu element, 9 for "all"; -1 for separators and outside.
int CodeOfMenuElement(int element);
// Menu element of a class code 0..9; -1 otherwise.
int MenuElementOfCode(int code);
// Caption of menu element 0..11 (separators "-"); "" otherwise.
std::string_view HitMenuCaption(int element);

}  // namespace zp

#endif  // ZP_CORE_HIT_CLASS_H_
