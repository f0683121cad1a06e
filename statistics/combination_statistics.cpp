/*
 * Counts, for each chart column, the draws that contain a whole set of numbers. Each statistic
 * describes its columns as masks, and ScoreColumns scores them one after the other into v[j].
 * Pairs and triples add one varying number to the fixed ones, while neighbour groups slide a
 * window of k numbers. A stopped run yields a default StatisticResult; a finished one turns the
 * counters into text lines and a chart.
 */
#include <optional>
#include <string>

#include "core/draw_store.h"
#include "core/number_format.h"
#include "statistics/frequency_statistics.h"
#include "statistics/statistic_parts.h"

// The statistics that score one mask per column: pairs, triples and runs of
// neighbours.

namespace zp {

using statistic_parts::ColumnLines;
using statistic_parts::CompletedResult;

namespace {

// Fixed chart width, equal to the number of neighbour pairs among 49 numbers; with larger groups
// the columns past the last group stay 0.
constexpr int kRunChartColumns = 48;

// For j = 1..columns (while the run goes on): v[j] := the draws of the
// range with exactly hits_wanted numbers of the mask of column j.
// mask_of(j) returns it, or nothing for a column that is skipped. False
// when stopped.
template <class MaskOf>
bool ScoreColumns(const AppState& state, EngineHost& host, int columns,
                  int hits_wanted, MaskOf mask_of, ResultValues& v) {
  // CountHitClasses is not given the host, so a stop takes effect between columns, not within one.
  for (int j = 1; j <= columns && !host.Stopped(); ++j) {
    host.DoEvents();
    host.SetProgress(j, columns);
    const std::optional<NumberMask> mask = mask_of(j);
    if (mask)
      v[j] = CountHitClasses(state, *mask)[hits_wanted];
  }
  // A stop during the last column's events also counts, although all columns may have been scored
  // by then.
  return !host.Stopped();
}

// Pairs and triples: the fixed numbers plus each other number j.
bool ScoreWithFixed(const AppState& state, EngineHost& host,
                    std::initializer_list<int> fixed, ResultValues& v) {
  NumberMask base{};
  for (int n : fixed)
    AddToMask(base, n);
  // Every number of the mask must be hit: fixed numbers 3 and 17 with j = 20 make a mask of three,
  // so class 3 is read.
  const int hits_wanted = static_cast<int>(fixed.size()) + 1;
  return ScoreColumns(
      state, host, state.NumberRangeMax, hits_wanted,
      [&](int j) -> std::optional<NumberMask> {
        for (int n : fixed) {
          // A fixed number cannot be its own partner; its column is skipped and its counter stays
          // 0.
          if (n == j)
            return std::nullopt;
        }
        // Each column starts from a fresh copy of base, or the numbers of earlier columns would
        // pile up in the mask.
        NumberMask mask = base;
        AddToMask(mask, j);
        return mask;
      },
      v);
}

StatisticResult NumberChartResult(const AppState& state, const ResultValues& v,
                                  std::vector<std::string> lines) {
  return CompletedResult(v, std::move(lines), state.NumberRangeMax,
                         FixedRulerRows(RulerSet::kNumbers));
}

}  // namespace

StatisticResult PairCounts(const AppState& state, const StatisticInputs& in,
                           EngineHost& host) {
  ResultValues v{};
  const int p = in.value1;
  if (!ScoreWithFixed(state, host, {p}, v))
    return {};
  return NumberChartResult(
      state, v,
      ColumnLines(
          1, state.NumberRangeMax, [&](int j) { return j != p; },
          [&](int j) {
            return FormatCount4(v[j]) + " mal die " + FormatNumber2(p) + " " +
                   FormatNumber2(j);
          }));
}

StatisticResult TripleCounts(const AppState& state, const StatisticInputs& in,
                             EngineHost& host) {
  ResultValues v{};
  const int p = in.value1;
  const int q = in.value2;
  if (!ScoreWithFixed(state, host, {p, q}, v))
    return {};
  // The filter has to leave out the same columns that ScoreWithFixed skips, or p and q would be
  // listed with a count of 0.
  return NumberChartResult(
      state, v,
      ColumnLines(
          1, state.NumberRangeMax, [&](int j) { return j != p && j != q; },
          [&](int j) {
            return FormatCount4(v[j]) + " mal die " + FormatNumber2(p) + " " +
                   FormatNumber2(q) + " " + FormatNumber2(j);
          }));
}

StatisticResult NeighbourGroupCounts(const AppState& state,
                                     const StatisticInputs& in,
                                     EngineHost& host) {
  ResultValues v{};
  const int k = in.value1;
  // For 49 numbers and k = 3 this gives 47 groups, the last being 47, 48, 49; a higher start would
  // run past the range.
  const int columns = state.NumberRangeMax - k + 1;
  const bool done = ScoreColumns(
      state, host, columns, k,
      [&](int j) -> std::optional<NumberMask> {
        NumberMask mask{};
        for (int x = j; x < j + k; ++x)
          AddToMask(mask, x);
        return mask;
      },
      v);
  if (!done)
    return {};
  auto lines = ColumnLines(1, columns, [&](int j) {
    std::string line = FormatCount4(v[j]) + " mal ";
    for (int x = j; x < j + k; ++x)
      line += FormatNumber2(x) + " ";
    return line;
  });
  return CompletedResult(v, std::move(lines), kRunChartColumns,
                         FixedRulerRows(RulerSet::kRuns));
}

}  // namespace zp
