#include "statistics/statistic_lists.h"

#include <algorithm>
#include <functional>

#include "core/number_format.h"
#include "output/print_layout.h"

namespace zp {

void StatisticLines::Clear() {
  normal_.clear();
  sorted_.clear();
}

// Plain byte order, as the sorted list box of old kept it, read backwards.
void StatisticLines::Add(std::string line) {
  const auto place =
      std::upper_bound(sorted_.begin(), sorted_.end(), line, std::greater<>{});
  sorted_.insert(place, line);
  normal_.push_back(std::move(line));
}

int StatisticChartLeft(int columns) {
  return RoundHalfEven((kStatisticChartWidth - columns) / 2.0);
}

std::vector<std::string> StatisticChartRows(
    std::vector<std::string> bar_rows,
    const std::array<std::string_view, 3>& ruler) {
  bar_rows.resize(kStatisticBarRows + 1);
  for (std::size_t row = 0; row < bar_rows.size(); ++row)
    bar_rows[row] += row == 0 ? "┐" : "┤";
  for (std::string_view line : ruler)
    bar_rows.emplace_back(line);
  return bar_rows;
}

ValueLabel StatisticChartValueLabel(const ResultValues& values, double x,
                                    double y, int column_offset) {
  return WeekGraphValueLabel(values, x, y, column_offset);
}

void PrintStatisticLists(PrintChannel& channel, const AppState& state,
                         const ReportTitles& titles,
                         const std::string& date_ddmmyy,
                         const StatisticLines& lines) {
  PagedReport report(channel, state, titles, date_ddmmyy);
  report.Begin();
  const std::vector<std::string>& normal = lines.Normal();
  const std::vector<std::string>& sorted = lines.Sorted();
  for (std::size_t i = 0; i < normal.size(); ++i) {
    const std::string& right = i < sorted.size() ? sorted[i] : std::string{};
    report.BodyLine(TwoColumnFrameLine(normal[i], right));
  }
  report.Finish();
}

}  // namespace zp
