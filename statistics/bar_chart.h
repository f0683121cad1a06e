#ifndef ZP_STATISTICS_BAR_CHART_H_
#define ZP_STATISTICS_BAR_CHART_H_

#include <span>
#include <string>
#include <vector>

namespace zp {

// Rows 0..row_count (row 0 on top) of a bar chart over the column values:
// a left border character and one cell per value, so each row is
// 1 + values.size() characters of UTF-8. Every positive value fills the
// bottom cell; bars grow one cell per step above the smallest value and carry
// a cap in the cell above. row_count must be at least 1.
std::vector<std::string> BuildBarChart(std::span<const int> values,
                                       int row_count);

}  // namespace zp

#endif  // ZP_STATISTICS_BAR_CHART_H_
