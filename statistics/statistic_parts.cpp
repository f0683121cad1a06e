#include "statistics/statistic_parts.h"

#include <utility>

#include "statistics/bar_chart.h"
#include "statistics/statistic_lists.h"

namespace zp::statistic_parts {

bool DrawContains(const std::uint16_t* w, int p, ZusatzzahlMode mode) {
  const NumberMask six{w[1], w[2], w[3],
                       static_cast<std::uint16_t>(w[4] & 0xFF)};
  const bool in_six = MaskContains(p, six) != 0;
  const bool is_zusatzzahl = (w[4] >> 8) == p;
  switch (mode) {
    case kWithoutZusatzzahl:
      return in_six;
    case kWithZusatzzahl:
      return in_six || is_zusatzzahl;
    default:
      return is_zusatzzahl;
  }
}

bool RecordRecency(const AppState& state, EngineHost& host, ZusatzzahlMode mode,
                   std::span<int> recency) {
  constexpr int kMaxBack = 300;
  int i = DrawStoreEnd(state) - kWordsPerDraw;
  while (i >= 0 && !IsDrawInRange(state, i))
    i -= kWordsPerDraw;
  for (int back = 1; i >= 0 && back <= kMaxBack; ++back) {
    host.DoEvents();
    if (host.Stopped())
      return false;
    if (IsDrawInRange(state, i)) {
      host.SetProgress(back, kMaxBack);
      ForEachCountedNumber(DecodeDrawAt(state, i), mode, [&](int n) {
        if (recency[n] == 0)
          recency[n] = back;
      });
    }
    i -= kWordsPerDraw;
  }
  return true;
}

StatisticResult CompletedResult(const ResultValues& values,
                                std::vector<std::string> lines, int columns,
                                const RulerRows& ruler, int offset) {
  StatisticResult result;
  result.completed = true;
  result.values = values;
  for (std::string& line : lines)
    result.lines.Add(std::move(line));
  const std::span<const int> shown(&values[offset + 1],
                                   static_cast<std::size_t>(columns));
  result.chart_rows = StatisticChartRows(
      BuildBarChart(shown, kStatisticBarRows), {ruler[0], ruler[1], ruler[2]});
  result.chart_columns = columns;
  result.chart_column_offset = offset;
  return result;
}

}  // namespace zp::statistic_parts
