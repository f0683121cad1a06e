#ifndef ZP_STATISTICS_STATISTIC_CHART_H_
#define ZP_STATISTICS_STATISTIC_CHART_H_

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/app_state.h"
#include "statistics/hit_analysis.h"

namespace zp {

// The chart picture of the statistics window: 13 rows, 61 columns wide at
// its initial place; rows 0..9 are the bars, 10..12 ruler, axis and caption.
inline constexpr int kStatisticChartBarRows = 9;
inline constexpr int kStatisticChartRows = 13;
inline constexpr int kStatisticChartWidth = 61;

// Ruler, axis and caption rows under a chart.
using RulerRows = std::array<std::string, 3>;

enum class RulerSet { kNumbers, kGroups, kGaps, kWeeks, kRuns, kYears };

// The fixed rows of a ruler set. kYears gives the rows for 1955..2014; other
// years come from YearRulerRows.
RulerRows FixedRulerRows(RulerSet set);
// The year ruler for the 60 years from first_year on: ticks at the years
// divisible by five, the first label and 2000 in full, the other labels by
// their last two digits.
RulerRows YearRulerRows(int first_year);

// Left edge and width of the chart picture for a chart of m columns.
struct ChartPlacement {
  int left = 0;
  int width = 0;

  bool operator==(const ChartPlacement&) const = default;
};
ChartPlacement ShowBarChartPlacement(int columns);

// The 13 rows the chart picture prints: the bar chart of the values with
// nine steps, its right border, then the ruler rows.
std::vector<std::string> StatisticChartRows(std::span<const int> values,
                                            const RulerRows& ruler);

// The value label for a mouse press at (x, y) in the chart picture
// (character units, the cell of column c and row r is x = c, y = r): it ends
// at the pointer when there is room, and shows ResultCounts of the column
// under the pointer; chart column c stands for ResultCounts[c + offset].
ValueLabel ChartValueLabel(const AppState& state, double x, double y,
                           int column_offset);

}  // namespace zp

#endif  // ZP_STATISTICS_STATISTIC_CHART_H_
