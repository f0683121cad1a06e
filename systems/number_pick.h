#ifndef ZP_SYSTEMS_NUMBER_PICK_H_
#define ZP_SYSTEMS_NUMBER_PICK_H_

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/score_kernel.h"

namespace zp {

// The numbers picked for a system in the number field of KOMBIMEISTER.
class NumberPick {
 public:
  // Adds n (1..49) or takes it away again.
  void Toggle(int n);
  bool Holds(int n) const;
  void Clear() { picked_.fill(false); }
  void Set(const std::vector<int>& numbers);
  // Ascending.
  std::vector<int> Numbers() const;
  int Count() const;

 private:
  std::array<bool, kHighestNumber + 1> picked_{};
};

// "1, 5 9" (commas, blanks or both between the numbers) as numbers; an
// empty text gives none. nullopt for anything else, a number outside
// 1..49 or one given twice.
std::optional<std::vector<int>> ParseNumberText(std::string_view text);
// "1 5 9"
std::string NumberText(const std::vector<int>& numbers);

}  // namespace zp

#endif  // ZP_SYSTEMS_NUMBER_PICK_H_
