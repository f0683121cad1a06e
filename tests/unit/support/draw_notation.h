#ifndef ZP_TESTS_UNIT_SUPPORT_DRAW_NOTATION_H_
#define ZP_TESTS_UNIT_SUPPORT_DRAW_NOTATION_H_

#include <initializer_list>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/app_state.h"
#include "core/draw_store.h"

namespace zp::test {

// Appends draws written as "17/1998  3 7 12 19 33 41 +25" (the Zusatzzahl
// after "+" is optional, then the draw has none) to the store.
inline void AddDraws(AppState& state,
                     std::initializer_list<std::string_view> draws) {
  int index = DrawStoreEnd(state);
  for (std::string_view text : draws) {
    std::istringstream in{std::string(text)};
    int week = 0, year = 0;
    char slash = 0;
    Row row{};
    in >> week >> slash >> year;
    for (int& n : row)
      in >> n;
    int zusatzzahl = kNoZusatzzahl;
    char plus = 0;
    if (in >> plus && plus == '+')
      in >> zusatzzahl;
    if (!StoreDraw(state, week, year - 1900, row, zusatzzahl, index)) {
      throw std::invalid_argument("bad draw: " + std::string(text));
    }
    index += kWordsPerDraw;
  }
  state.LastDrawIndex = index / kWordsPerDraw - 1;
}

// Marks the numbers in the field and re-reads it.
inline void MarkRow(AppState& state, std::initializer_list<int> numbers) {
  for (int n : numbers)
    MarkNumber(state, n);
  ReadNumberField(state);
}

}  // namespace zp::test

#endif  // ZP_TESTS_UNIT_SUPPORT_DRAW_NOTATION_H_
