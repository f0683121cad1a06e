#include "systems/number_pick.h"

#include <algorithm>

namespace zp {
namespace {

bool IsSeparator(char c) {
  return c == ',' || c == ' ' || c == ';';
}

}  // namespace

void NumberPick::Toggle(int n) {
  if (n < 1 || n > kHighestNumber)
    return;
  picked_[static_cast<std::size_t>(n)] = !picked_[static_cast<std::size_t>(n)];
}

bool NumberPick::Holds(int n) const {
  return n >= 1 && n <= kHighestNumber && picked_[static_cast<std::size_t>(n)];
}

void NumberPick::Set(const std::vector<int>& numbers) {
  Clear();
  for (int n : numbers) {
    if (n >= 1 && n <= kHighestNumber)
      picked_[static_cast<std::size_t>(n)] = true;
  }
}

std::vector<int> NumberPick::Numbers() const {
  std::vector<int> numbers;
  for (int n = 1; n <= kHighestNumber; ++n) {
    if (picked_[static_cast<std::size_t>(n)])
      numbers.push_back(n);
  }
  return numbers;
}

int NumberPick::Count() const {
  return static_cast<int>(std::count(picked_.begin(), picked_.end(), true));
}

std::optional<std::vector<int>> ParseNumberText(std::string_view text) {
  std::vector<int> numbers;
  std::size_t i = 0;
  while (i < text.size()) {
    if (IsSeparator(text[i])) {
      ++i;
      continue;
    }
    int value = 0;
    std::size_t digits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && digits < 3) {
      value = value * 10 + (text[i] - '0');
      ++i;
      ++digits;
    }
    if (digits == 0 || (i < text.size() && !IsSeparator(text[i])))
      return std::nullopt;
    if (value < 1 || value > kHighestNumber ||
        std::find(numbers.begin(), numbers.end(), value) != numbers.end())
      return std::nullopt;
    numbers.push_back(value);
  }
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

std::string NumberText(const std::vector<int>& numbers) {
  std::string text;
  for (int n : numbers) {
    if (!text.empty())
      text += ' ';
    text += std::to_string(n);
  }
  return text;
}

}  // namespace zp
