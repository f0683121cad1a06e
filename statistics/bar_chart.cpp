/*
 * Draws a bar chart as rows of box-drawing text, top row first. The smallest and largest value fix
 * one scale, and each cell is then chosen independently by comparing its value with the levels
 * around its row.
 */
#include "statistics/bar_chart.h"

#include <algorithm>
#include <cassert>
#include <string_view>
#include <utility>

namespace zp {
namespace {

constexpr std::string_view kTopLeft = "┌";
constexpr std::string_view kLeftTee = "├";
constexpr std::string_view kTopTick = "┬";
constexpr std::string_view kCrossing = "┼";
constexpr std::string_view kBarCell = "▌";
constexpr std::string_view kCap = "┴";
constexpr std::string_view kTopCap = "─";

// The chart's levels are computed in single precision on purpose: which cell
// a value borderline to a level falls into depends on it.
struct Scale {
  int max = 0;
  int min = 30000;
  float step = 1.0f;

  float Level(int k) const {
    return static_cast<float>(k) * step + static_cast<float>(min) + 0.005f;
  }
};

Scale ScaleOf(std::span<const int> values, int row_count) {
  Scale s;
  for (int v : values) {
    s.max = std::max(s.max, v);
    s.min = std::min(s.min, v);
  }
  // Values 2..14 on 6 rows give a step of 12 / 6 = 2; a largest value of at most row_count keeps
  // one count per cell.
  if (row_count < s.max) {
    s.step = static_cast<float>(s.max - s.min) / static_cast<float>(row_count);
  }
  return s;
}

std::string_view Grid(int i) {
  return i == 0 ? kTopTick : kCrossing;
}

std::string_view CellOf(const Scale& s, int v, int i, int n) {
  if (s.max <= 0)
    return Grid(i);
  // With min 2, step 2 and n 6, the value 7 fills rows 4 to 6 and gets its cap in row 3.
  if (static_cast<float>(v) > s.Level(n - i) || (v > 0 && i == n)) {
    return kBarCell;
  }
  if (static_cast<float>(v) > s.Level(n - i - 1)) {
    return i == 0 ? kTopCap : kCap;
  }
  // The smallest value is not above level 0, so its cap needs this case of its own.
  if (v > 0 && i == n - 1)
    return kCap;
  return Grid(i);
}

}  // namespace

std::vector<std::string> BuildBarChart(std::span<const int> values,
                                       int row_count) {
  assert(row_count >= 1);
  const Scale scale = ScaleOf(values, row_count);
  std::vector<std::string> rows;
  rows.reserve(static_cast<std::size_t>(row_count) + 1);
  for (int i = 0; i <= row_count; ++i) {
    std::string row(i == 0 ? kTopLeft : kLeftTee);
    for (int v : values)
      row.append(CellOf(scale, v, i, row_count));
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace zp
