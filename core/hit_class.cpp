#include "core/hit_class.h"

namespace zp {
namespace {

// Indexed by class code; index 9 is the selection of all classes.
constexpr std::array<std::string_view, 10> kLabels = {
    "Null :", "Ein  :", "Zwei :", "Drei :", "Vier :",
    "Fünf :", "Sechs:", "5+ Zu:", "3+ Zu:", ""};
constexpr std::array<std::string_view, 10> kClassTexts = {
    "null Treffer",  "ein Treffer",  "zwei Treffer",  "drei Treffer",
    "vier Treffer",  "fünf Treffer", "sechs Treffer", "5+ Zusatzzahl",
    "3+ Zusatzzahl", "Treffer"};
constexpr std::array<int, 10> kElementOfCode = {0, 1, 2, 4, 6, 7, 9, 8, 5, 11};

// Indexed by menu element.
constexpr std::array<int, kHitMenuElements> kCodeOfElement = {
    0, 1, 2, -1, 3, 8, 4, 5, 7, 6, -1, 9};
constexpr std::array<std::string_view, kHitMenuElements> kMenuCaptions = {
    " &Null Treffer",
    " &Ein Treffer",
    " &Zwei Treffer",
    "-",
    " &Drei Treffer",
    " &3+ Zusatzzahl",
    " &Vier Treffer",
    " &Fünf Treffer",
    " &5+ Zusatzzahl",
    " &Sechs Treffer",
    "-",
    " &Alle Treffer"};

template <typename T, std::size_t kSize>
T Lookup(const std::array<T, kSize>& table, int index, T outside) {
  if (index < 0 || index >= static_cast<int>(kSize))
    return outside;
  return table[static_cast<std::size_t>(index)];
}

}  // namespace

std::string_view HitClassLabel(int code) {
  return Lookup(kLabels, code, {});
}

std::string_view ClassText(int code) {
  return Lookup(kClassTexts, code, {});
}

int CodeOfMenuElement(int element) {
  return Lookup(kCodeOfElement, element, -1);
}

int MenuElementOfCode(int code) {
  return Lookup(kElementOfCode, code, -1);
}

std::string_view HitMenuCaption(int element) {
  return Lookup(kMenuCaptions, element, {});
}

}  // namespace zp
