#include "statistics/statistic_table.h"

#include <charconv>

namespace zp {
namespace {

bool InBounds(int v, int low, int high) {
  return v >= low && v <= high;
}

}  // namespace

const StatisticSpec* FindStatistic(std::string_view code) {
  for (const StatisticSpec& spec : kStatistics) {
    if (spec.code == code)
      return &spec;
  }
  return nullptr;
}

int NumberFieldValue(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos)
    return 0;
  int value = 0;
  const char* begin = text.data() + first;
  const auto parsed = std::from_chars(begin, text.data() + text.size(), value);
  return parsed.ec == std::errc() ? value : 0;
}

bool InputsAcceptable(InputRule rule, const StatisticInputs& in,
                      int number_range) {
  switch (rule) {
    case InputRule::kNone:
      return true;
    case InputRule::kOneNumber:
      return InBounds(in.value1, 1, number_range);
    case InputRule::kTwoNumbers:
      return InBounds(in.value1, 1, number_range) &&
             InBounds(in.value2, 1, number_range) && in.value1 != in.value2;
    case InputRule::kGroupSize:
      return InBounds(in.value1, 2, 6);
    case InputRule::kPosition:
      return InBounds(in.value1, 1, 6);
  }
  return false;
}

}  // namespace zp
