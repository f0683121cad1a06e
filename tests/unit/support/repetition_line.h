#ifndef ZP_TESTS_UNIT_SUPPORT_REPETITION_LINE_H_
#define ZP_TESTS_UNIT_SUPPORT_REPETITION_LINE_H_

#include <cstdio>
#include <string>
#include <vector>

namespace zp::test {

// A repetition search's line, built independently of the engine:
// " 3 11 19 25  =  3 mal 4 Treffer".
inline std::string RepetitionLine(const std::vector<int>& numbers, int count) {
  std::string line;
  char cell[16];
  for (int n : numbers) {
    std::snprintf(cell, sizeof cell, line.empty() ? "%2d" : " %2d", n);
    line += cell;
  }
  std::snprintf(cell, sizeof cell, "%2d", count);
  return line + "  = " + cell + " mal " + std::to_string(numbers.size()) +
         " Treffer";
}

}  // namespace zp::test

#endif  // ZP_TESTS_UNIT_SUPPORT_REPETITION_LINE_H_
