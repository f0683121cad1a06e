#include "statistics/statistic_print.h"

#include <array>

#include "output/print_layout.h"

namespace zp {

std::string StatisticSubtitle(const StatisticSpec& spec,
                              std::string_view first_field,
                              std::string_view second_field,
                              int zusatzzahl_mode) {
  static constexpr std::array<std::string_view, 3> kModeWords = {"ohne", "mit",
                                                                 "nur"};
  std::string subtitle;
  if (spec.second_input) {
    subtitle =
        " Zahlen " + std::string(first_field) + " " + std::string(second_field);
  } else if (!spec.input_frame.empty()) {
    subtitle = " Zahl " + std::string(first_field);
  }
  if (spec.zusatzzahl_frame && zusatzzahl_mode >= 0 &&
      zusatzzahl_mode < static_cast<int>(kModeWords.size())) {
    subtitle += " " + std::string(kModeWords[zusatzzahl_mode]) + " Zusatzzahl";
  }
  return subtitle;
}

void PrintStatisticList(PrintChannel& channel, const AppState& state,
                        std::string_view title, std::string_view subtitle,
                        const std::vector<std::string>& normal_lines,
                        const std::vector<std::string>& sorted_lines,
                        const std::string& date_ddmmyy) {
  PagedReport report(
      channel, state,
      {std::string(title), std::string(subtitle), kHeaderWithRange},
      date_ddmmyy);
  report.Begin();
  for (std::size_t i = 0; i < normal_lines.size(); ++i) {
    const std::string_view right =
        i < sorted_lines.size() ? std::string_view(sorted_lines[i]) : "";
    report.BodyLine(TwoColumnFrameLine(normal_lines[i], right));
  }
  report.Finish();
}

}  // namespace zp
