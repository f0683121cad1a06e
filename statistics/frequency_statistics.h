#ifndef ZP_STATISTICS_FREQUENCY_STATISTICS_H_
#define ZP_STATISTICS_FREQUENCY_STATISTICS_H_

#include <array>
#include <string>
#include <vector>

#include "core/app_state_fwd.h"
#include "core/engine_host.h"
#include "statistics/statistic_lists.h"

namespace zp {

// Which numbers of a draw count: 0 = the six numbers ("ohne"), 1 = the six
// and the Zusatzzahl ("mit"), 2 = only the Zusatzzahl ("nur"). A draw
// without Zusatzzahl counts it as the number 50.
// The values are the indices of the window's options.
enum ZusatzzahlMode : int {
  kWithoutZusatzzahl = 0,
  kWithZusatzzahl = 1,
  kOnlyZusatzzahl = 2,
};

struct StatisticInputs {
  int value1 = 0;  // the number p, the group size or the position k
  int value2 = 0;  // the second number q of the triples
  ZusatzzahlMode zusatzzahl_mode = kWithoutZusatzzahl;
};

// What a statistic shows.
struct StatisticResult {
  // False when the user stopped the run: then there are no lines and no
  // chart.
  bool completed = false;
  // The counters the lines and the chart show (the design's ResultCounts).
  ResultValues values{};
  StatisticLines lines;
  // The 13 rows of the chart picture and its number of columns.
  std::vector<std::string> chart_rows;
  int chart_columns = 0;
  // Chart column c shows values[c + chart_column_offset].
  int chart_column_offset = 0;
};

// Each statistic runs over the draws of the evaluation range, lets pending
// events run at every step (through host.DoEvents) and stops when the host
// says so. The inputs are expected to have passed InputsAcceptable. It
// writes nothing: a statistic that scores masks of its own counts their
// classes without storing them, so two may run at once over one store.

// "A": draws containing each number 1..N.
StatisticResult CountDrawnNumbers(const AppState& state,
                                  const StatisticInputs& in, EngineHost& host);
// "B": draws back from the end of the range to the last one with the number.
StatisticResult WeeksSinceLastDrawn(const AppState& state,
                                    const StatisticInputs& in,
                                    EngineHost& host);
// "C": "A" times "B", in 16-bit arithmetic.
StatisticResult FrequencyTimesRecency(const AppState& state,
                                      const StatisticInputs& in,
                                      EngineHost& host);
// "D": how often p came again after 1..99 draws of the range.
StatisticResult RedrawIntervals(const AppState& state,
                                const StatisticInputs& in, EngineHost& host);
// "E": the numbers of the draws following the draws of the range with p.
StatisticResult FollowingDrawCounts(const AppState& state,
                                    const StatisticInputs& in,
                                    EngineHost& host);
// "F": the draws with p per week 1..53.
StatisticResult WeekDistribution(const AppState& state,
                                 const StatisticInputs& in, EngineHost& host);
// "G": the draws with p per year from 1955 to the end of the range.
StatisticResult YearDistribution(const AppState& state,
                                 const StatisticInputs& in, EngineHost& host);
// "H": the draws per odd/even and low/high group.
StatisticResult GroupDistribution(const AppState& state,
                                  const StatisticInputs& in, EngineHost& host);
// "I": the draws with p and each other number.
StatisticResult PairCounts(const AppState& state, const StatisticInputs& in,
                           EngineHost& host);
// "J": the draws with p, q and each other number.
StatisticResult TripleCounts(const AppState& state, const StatisticInputs& in,
                             EngineHost& host);
// "K": the draws with the k neighbours from each number on.
StatisticResult NeighbourGroupCounts(const AppState& state,
                                     const StatisticInputs& in,
                                     EngineHost& host);
// "L": the draws whose k-th smallest number is each number.
StatisticResult PositionCounts(const AppState& state, const StatisticInputs& in,
                               EngineHost& host);

// The years "G" lists: 1955 up to the last year of the range, at least to
// 2014. Column j is the year 1954 + j.
int YearColumnCount(const AppState& state);
// The first year of the chart of "G": its 60 years end with the later of
// 2014 and the last year of the range.
int YearChartFirstYear(const AppState& state);

}  // namespace zp

#endif  // ZP_STATISTICS_FREQUENCY_STATISTICS_H_
