#ifndef ZP_SYSTEMS_NUMBER_PICK_H_
#define ZP_SYSTEMS_NUMBER_PICK_H_

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/score_kernel.h"

namespace zp {

// The numbers picked for a system in the number field of KOMBIMEISTER,
// and which of them are key numbers (Bankzahlen). A key is always one of
// the numbers.
class NumberPick {
 public:
  // Adds n (1..49) or takes it away again, a key with it.
  void Toggle(int n);
  // Makes n a key, adding it to the numbers, or a plain number again.
  void ToggleKey(int n);
  bool Holds(int n) const;
  bool HoldsKey(int n) const;
  void Clear();
  // The numbers; keys that are no longer among them stop being keys.
  void Set(const std::vector<int>& numbers);
  // The keys among the numbers; others are left out.
  void SetKeys(const std::vector<int>& keys);
  // Ascending.
  std::vector<int> Numbers() const;
  std::vector<int> Keys() const;
  int Count() const;

 private:
  std::array<bool, kHighestNumber + 1> picked_{};
  std::array<bool, kHighestNumber + 1> keys_{};
};

// "1, 5 9" (commas, blanks or both between the numbers) as numbers; an
// empty text gives none. nullopt for anything else, a number outside
// 1..49 or one given twice.
std::optional<std::vector<int>> ParseNumberText(std::string_view text);
// "1 5 9"
std::string NumberText(const std::vector<int>& numbers);

}  // namespace zp

#endif  // ZP_SYSTEMS_NUMBER_PICK_H_
