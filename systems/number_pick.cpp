#include "systems/number_pick.h"

#include <algorithm>

namespace zp {
namespace {

bool IsSeparator(char c) {
  return c == ',' || c == ' ' || c == ';';
}

bool IsNumber(int n) {
  return n >= 1 && n <= kHighestNumber;
}

std::vector<int> Listed(const std::array<bool, kHighestNumber + 1>& set) {
  std::vector<int> numbers;
  for (int n = 1; n <= kHighestNumber; ++n) {
    if (set[static_cast<std::size_t>(n)])
      numbers.push_back(n);
  }
  return numbers;
}

}  // namespace

void NumberPick::Toggle(int n) {
  if (!IsNumber(n))
    return;
  const auto i = static_cast<std::size_t>(n);
  picked_[i] = !picked_[i];
  keys_[i] = keys_[i] && picked_[i];
}

void NumberPick::ToggleKey(int n) {
  if (!IsNumber(n))
    return;
  const auto i = static_cast<std::size_t>(n);
  keys_[i] = !keys_[i];
  picked_[i] = true;
}

bool NumberPick::Holds(int n) const {
  return IsNumber(n) && picked_[static_cast<std::size_t>(n)];
}

bool NumberPick::HoldsKey(int n) const {
  return IsNumber(n) && keys_[static_cast<std::size_t>(n)];
}

void NumberPick::Clear() {
  picked_.fill(false);
  keys_.fill(false);
}

void NumberPick::Set(const std::vector<int>& numbers) {
  picked_.fill(false);
  for (int n : numbers) {
    if (IsNumber(n))
      picked_[static_cast<std::size_t>(n)] = true;
  }
  for (std::size_t i = 0; i < keys_.size(); ++i)
    keys_[i] = keys_[i] && picked_[i];
}

void NumberPick::SetKeys(const std::vector<int>& keys) {
  keys_.fill(false);
  for (int n : keys) {
    if (Holds(n))
      keys_[static_cast<std::size_t>(n)] = true;
  }
}

std::vector<int> NumberPick::Numbers() const {
  return Listed(picked_);
}

std::vector<int> NumberPick::Keys() const {
  return Listed(keys_);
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
