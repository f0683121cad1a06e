#ifndef ZP_STATISTICS_STATISTIC_LISTS_H_
#define ZP_STATISTICS_STATISTIC_LISTS_H_

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/app_state_fwd.h"
#include "output/print_channel.h"
#include "statistics/hit_analysis.h"

namespace zp {

// The result lines of a statistic as the window shows them: in the order
// produced ("&Normale Liste") and sorted as text, largest first ("&Sortierte
// Liste"). Every line starts with a right-aligned count, so the text order
// is the order of the counts; of equal counts the larger rest comes first.
class StatisticLines {
 public:
  void Clear();
  void Add(std::string line);

  const std::vector<std::string>& Normal() const { return normal_; }
  // Descending text order of every line added so far.
  const std::vector<std::string>& Sorted() const { return sorted_; }

 private:
  std::vector<std::string> normal_;
  std::vector<std::string> sorted_;
};

// The chart picture of the statistics window is 13 rows of at most 61
// columns; a chart of m columns is m + 2 characters wide and centred.
inline constexpr int kStatisticChartWidth = 61;
inline constexpr int kStatisticChartRows = 13;
// Rows 0..9 from BuildBarChart.
inline constexpr int kStatisticBarRows = 9;

// The chart's left edge inside the picture area: nearest((61 - m) / 2).
int StatisticChartLeft(int columns);

// The 13 rows of the chart: bar rows 0..9 with the right border ("┐" on
// row 0, "┤" below), then the ruler, the axis numbers and the caption.
std::vector<std::string> StatisticChartRows(
    std::vector<std::string> bar_rows,
    const std::array<std::string_view, 3>& ruler);

// The value label for a mouse press at (x, y) in character units from the
// chart picture's top-left corner: the entry of values of the column under
// the pointer, chart column c being values[c + column_offset].
ValueLabel StatisticChartValueLabel(const ResultValues& values, double x,
                                    double y, int column_offset = 0);

// Both lists side by side, one framed line per line of the normal list,
// 55 lines to a page, each page with the head of the titles.
void PrintStatisticLists(PrintChannel& channel, const AppState& state,
                         const ReportTitles& titles,
                         const std::string& date_ddmmyy,
                         const StatisticLines& lines);

}  // namespace zp

#endif  // ZP_STATISTICS_STATISTIC_LISTS_H_
