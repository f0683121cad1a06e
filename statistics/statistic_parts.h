#ifndef ZP_STATISTICS_STATISTIC_PARTS_H_
#define ZP_STATISTICS_STATISTIC_PARTS_H_

// Pieces shared by the engines of the frequency statistics.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/draw_store.h"
#include "core/engine_host.h"
#include "statistics/frequency_statistics.h"
#include "statistics/statistic_rulers.h"

namespace zp::statistic_parts {

// The draw's six numbers, or its Zusatzzahl, or both, by mode: the numbers
// a draw counts for.
template <class Count>
void ForEachCountedNumber(const DecodedDraw& draw, ZusatzzahlMode mode,
                          Count count) {
  if (mode < kOnlyZusatzzahl) {
    for (int n : draw.numbers)
      count(n);
  }
  if (mode > kWithoutZusatzzahl)
    count(draw.zusatzzahl);
}

// Whether the draw at w contains p by mode.
bool DrawContains(const std::uint16_t* w, int p, ZusatzzahlMode mode);

// Visits the draws of the range in store order, as the forward statistics
// do: before each draw pending events run and the run ends when the host
// stops it; each draw in range moves the progress bar (done of total) and
// is visited with its word index. With needs_following the last draw of
// the store is not visited. Returns false when the run was stopped.
template <class Visit>
bool ForEachDrawInRange(const AppState& state, EngineHost& host, int total,
                        Visit visit, bool needs_following = false) {
  long long done = 0;
  const std::uint16_t* store = state.DrawStore.data();
  for (int i = 0; store[i] != 0; i += kWordsPerDraw) {
    if (needs_following && store[i + kWordsPerDraw] == 0)
      break;
    host.DoEvents();
    if (host.Stopped())
      return false;
    if (!IsDrawInRange(state, i))
      continue;
    host.SetProgress(done, total);
    visit(i);
    ++done;
  }
  return true;
}

// Walks back from the last draw of the range over at most 300 store
// positions; each draw in range records back (1 = that last draw) for its
// counted numbers where recency is still 0. Returns false when stopped.
bool RecordRecency(const AppState& state, EngineHost& host, ZusatzzahlMode mode,
                   std::span<int> recency);

// The lines of the columns first..last for which include(j) holds, made by
// line(j), in column order.
template <class Include, class Line>
std::vector<std::string> ColumnLines(int first, int last, Include include,
                                     Line line) {
  std::vector<std::string> lines;
  for (int j = first; j <= last; ++j) {
    if (include(j))
      lines.push_back(line(j));
  }
  return lines;
}
template <class Line>
std::vector<std::string> ColumnLines(int first, int last, Line line) {
  return ColumnLines(
      first, last, [](int) { return true; }, line);
}

// The result of a completed run: the values, the lines in column order and
// sorted, and the chart over values[offset + 1 .. offset + columns].
StatisticResult CompletedResult(const ResultValues& values,
                                std::vector<std::string> lines, int columns,
                                const RulerRows& ruler, int offset = 0);

}  // namespace zp::statistic_parts

#endif  // ZP_STATISTICS_STATISTIC_PARTS_H_
