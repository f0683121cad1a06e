/*
 * Computes statistics on numbers, weeks, years, groups and positions by walking the draws of the
 * evaluation range. ForEachDrawInRange hands the word index of each draw to a lambda that adds to
 * zeroed counters; when the walk reports a stop, the statistic returns a default StatisticResult.
 * Otherwise CompletedResult combines the counters, the text lines and the chart ruler. The
 * counters are local to each call and the state is only read.
 */
#include "statistics/frequency_statistics.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

#include "core/draw_store.h"
#include "core/number_format.h"
#include "statistics/statistic_parts.h"

namespace zp {

using statistic_parts::ColumnLines;
using statistic_parts::CompletedResult;
using statistic_parts::DrawContains;
using statistic_parts::ForEachCountedNumber;
using statistic_parts::ForEachDrawInRange;
using statistic_parts::RecordRecency;

namespace {

constexpr int kGapColumns = 99;
// Also the highest index of ResultValues. It collects all gaps of 100 or more and has no text
// line, since the lines end at kGapColumns.
constexpr int kLongestGap = 100;
constexpr int kGapChartColumns = 60;
constexpr int kRecencyColumns = 60;
constexpr int kFirstListedYearCode = 55;  // 1955 is column 1
constexpr int kYearChartColumns = 60;
constexpr int kLastDesignedYear = 2014;
constexpr int kGroups = 49;

// The first word of a draw packs the year code above the week: week 17 of 1998 is 98 * 256 + 17 =
// 25105.
int WeekOf(const std::uint16_t* w) {
  return w[0] & 0xFF;
}
int YearCodeOf(const std::uint16_t* w) {
  return w[0] >> 8;
}

// "   5 mal die  7": the line of a count per number.
std::vector<std::string> NumberLines(const AppState& state,
                                     const ResultValues& v) {
  return ColumnLines(1, state.NumberRangeMax, [&](int j) {
    return FormatCount4(v[j]) + " mal die " + FormatNumber2(j);
  });
}

StatisticResult NumberResult(const AppState& state, const ResultValues& v) {
  return CompletedResult(v, NumberLines(state, v), state.NumberRangeMax,
                         FixedRulerRows(RulerSet::kNumbers));
}

// The forward pass of "A" into v.
bool CountNumbersForward(const AppState& state, EngineHost& host,
                         ZusatzzahlMode mode, int total, ResultValues& v) {
  return ForEachDrawInRange(state, host, total, [&](int i) {
    // A draw without Zusatzzahl raises the element kNoZusatzzahl in the modes that count it, so v
    // must reach that far even though the lines end at NumberRangeMax.
    ForEachCountedNumber(DecodeDrawAt(state, i), mode, [&](int n) { ++v[n]; });
  });
}

// Adds 1 to v[column_of(draw)] for every draw of the range that contains p
// by mode; a column below 1 is not counted.
template <class ColumnOf>
bool CountDrawsWith(const AppState& state, EngineHost& host,
                    const StatisticInputs& in, ColumnOf column_of,
                    ResultValues& v) {
  const int total = CountRangeDraws(state);
  return ForEachDrawInRange(state, host, total, [&](int i) {
    const std::uint16_t* w = &state.DrawStore[i];
    if (!DrawContains(w, in.value1, in.zusatzzahl_mode))
      return;
    // column_of runs only for draws that contain p, and its result must not exceed the last index
    // of v; just the lower end is tested here.
    const int column = column_of(w);
    if (column >= 1)
      ++v[column];
  });
}

}  // namespace

StatisticResult CountDrawnNumbers(const AppState& state,
                                  const StatisticInputs& in, EngineHost& host) {
  ResultValues v{};
  const int total = CountRangeDraws(state);
  if (!CountNumbersForward(state, host, in.zusatzzahl_mode, total, v))
    return {};
  return NumberResult(state, v);
}

StatisticResult WeeksSinceLastDrawn(const AppState& state,
                                    const StatisticInputs& in,
                                    EngineHost& host) {
  ResultValues v{};
  if (!RecordRecency(state, host, in.zusatzzahl_mode, v))
    return {};
  // The lines run to 60 rather than NumberRangeMax, so a higher element that RecordRecency filled
  // is listed too. A 0 means that nothing was recorded, and such a number gets no line; the chart
  // still ends at NumberRangeMax.
  auto lines = ColumnLines(
      1, kRecencyColumns, [&](int j) { return v[j] != 0; },
      [&](int j) {
        return "Vor " + FormatCount3(v[j]) + " Wo. die " + FormatNumber2(j);
      });
  return CompletedResult(v, std::move(lines), state.NumberRangeMax,
                         FixedRulerRows(RulerSet::kNumbers));
}

StatisticResult FrequencyTimesRecency(const AppState& state,
                                      const StatisticInputs& in,
                                      EngineHost& host) {
  ResultValues v{};
  const int total = CountRangeDraws(state);
  // Sized so that kNoZusatzzahl is a valid index as well. The recency needs an array of its own
  // because v collects the frequencies at the same time.
  std::array<int, kNoZusatzzahl + 1> recency{};
  // A stop in the first pass skips the second; the products need both passes complete.
  if (!RecordRecency(state, host, in.zusatzzahl_mode, recency) ||
      !CountNumbersForward(state, host, in.zusatzzahl_mode, total, v)) {
    return {};
  }
  for (int j = 1; j <= state.NumberRangeMax; ++j)
    v[j] = static_cast<std::int16_t>(v[j] * recency[j]);
  // A wrapped product shows its digits without the sign.
  auto lines = ColumnLines(1, state.NumberRangeMax, [&](int j) {
    return FormatCount5(std::abs(v[j])) + " die Zahl " + FormatNumber2(j);
  });
  return CompletedResult(v, std::move(lines), state.NumberRangeMax,
                         FixedRulerRows(RulerSet::kNumbers));
}

StatisticResult RedrawIntervals(const AppState& state,
                                const StatisticInputs& in, EngineHost& host) {
  ResultValues v{};
  const int total = CountRangeDraws(state);
  int gap = 0;
  const bool done = ForEachDrawInRange(state, host, total, [&](int i) {
    if (DrawContains(&state.DrawStore[i], in.value1, in.zusatzzahl_mode)) {
      // Counting comes before the reset, and the increment below then also runs for the hit
      // itself. After a hit in the third draw, gap is 1 at the fourth and 4 at the seventh, so a
      // hit there raises v[4].
      ++v[gap];
      gap = 0;
    }
    // Holding gap at 100 keeps v[gap] inside the 101 counters however long p stays away.
    if (gap < kLongestGap)
      ++gap;
  });
  if (!done)
    return {};
  auto lines = ColumnLines(1, kGapColumns, [&](int j) {
    return FormatCount4(v[j]) + " mal nach " + FormatNumber2(j) + " Wo.";
  });
  return CompletedResult(v, std::move(lines), kGapChartColumns,
                         FixedRulerRows(RulerSet::kGaps));
}

StatisticResult FollowingDrawCounts(const AppState& state,
                                    const StatisticInputs& in,
                                    EngineHost& host) {
  ResultValues v{};
  const int total = CountRangeDraws(state);
  const bool done = ForEachDrawInRange(
      state, host, total,
      [&](int i) {
        // p is looked for among the six numbers whatever the chosen mode; the mode applies to the
        // numbers counted in the following draw.
        if (!DrawContains(&state.DrawStore[i], in.value1, kWithoutZusatzzahl))
          return;
        ForEachCountedNumber(DecodeDrawAt(state, i + kWordsPerDraw),
                             in.zusatzzahl_mode, [&](int n) { ++v[n]; });
      },
      /*needs_following=*/true);
  if (!done)
    return {};
  return NumberResult(state, v);
}

StatisticResult WeekDistribution(const AppState& state,
                                 const StatisticInputs& in, EngineHost& host) {
  ResultValues v{};
  if (!CountDrawsWith(state, host, in, WeekOf, v))
    return {};
  auto lines = ColumnLines(1, kWeeksPerYear, [&](int j) {
    return FormatCount4(v[j]) + " mal in der " + FormatNumber2(j) + ". Woche";
  });
  return CompletedResult(v, std::move(lines), kWeeksPerYear,
                         FixedRulerRows(RulerSet::kWeeks));
}

int YearColumnCount(const AppState& state) {
  // Year code 98 gives 44 columns, raised to 60 so that the list reaches 2014; code 120 gives 66.
  // The upper bound is the column of kHighestYearCode.
  return std::clamp(state.EndYearCode - (kFirstListedYearCode - 1),
                    kYearChartColumns,
                    kHighestYearCode - (kFirstListedYearCode - 1));
}

int YearChartFirstYear(const AppState& state) {
  // An end in 2020 gives 2020 - 59 = 1961; an end in 2014 or earlier gives 1955.
  return std::max(kLastDesignedYear, 1900 + state.EndYearCode) -
         (kYearChartColumns - 1);
}

StatisticResult YearDistribution(const AppState& state,
                                 const StatisticInputs& in, EngineHost& host) {
  ResultValues v{};
  // Draws before 1955 have no column.
  const bool done = CountDrawsWith(
      state, host, in,
      [](const std::uint16_t* w) {
        // Year code 98 lands in column 44, which the lines print as 1954 + 44 = 1998. Codes up to
        // 54 give a column below 1, which CountDrawsWith drops.
        return YearCodeOf(w) - (kFirstListedYearCode - 1);
      },
      v);
  if (!done)
    return {};
  auto lines = ColumnLines(1, YearColumnCount(state), [&](int j) {
    return FormatCount4(v[j]) + " mal im Jahr " + FormatCount4(1954 + j);
  });
  const int first_year = YearChartFirstYear(state);
  // The offset moves the chart along the counters: with 1961 as first year it is 6, so chart
  // column 1 shows values[7], the year 1961.
  return CompletedResult(v, std::move(lines), kYearChartColumns,
                         YearRulerRows(first_year), first_year - 1955);
}

StatisticResult GroupDistribution(const AppState& state, const StatisticInputs&,
                                  EngineHost& host) {
  ResultValues v{};
  const int total = CountRangeDraws(state);
  const bool done = ForEachDrawInRange(state, host, total, [&](int i) {
    // Takes every draw of the range, whatever the inputs, and raises one counter per draw.
    ++v[GroupNumber(DecodeDrawAt(state, i).numbers)];
  });
  if (!done)
    return {};
  auto lines = ColumnLines(1, kGroups, [&](int j) {
    return FormatCount4(v[j]) + " * Gruppe" + GroupText(j);
  });
  return CompletedResult(v, std::move(lines), kGroups,
                         FixedRulerRows(RulerSet::kGroups));
}

StatisticResult PositionCounts(const AppState& state, const StatisticInputs& in,
                               EngineHost& host) {
  ResultValues v{};
  const int total = CountRangeDraws(state);
  // The input counts positions from 1 and must lie in 1..6, because it directly indexes the six
  // numbers.
  const int position = in.value1 - 1;
  const bool done = ForEachDrawInRange(state, host, total, [&](int i) {
    ++v[DecodeDrawAt(state, i).numbers[position]];
  });
  if (!done)
    return {};
  return NumberResult(state, v);
}

}  // namespace zp
