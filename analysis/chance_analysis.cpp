#include "analysis/chance_analysis.h"

#include <algorithm>
#include <cmath>

#include "core/app_state.h"
#include "core/draw_store.h"
#include "core/number_format.h"

namespace zp {
namespace {

constexpr int kDrawn = 6;
constexpr int kPositions = 6;
constexpr int kGroupSide = 7;  // 0..6 high and 0..6 even numbers

std::vector<Row> DrawsOfRange(const AppState& state) {
  std::vector<Row> rows;
  for (int w = 0, end = DrawStoreEnd(state); w < end; w += kWordsPerDraw) {
    if (IsDrawInRange(state, w))
      rows.push_back(DecodeDrawAt(state, w).numbers);
  }
  return rows;
}

ChanceTest NotPerformed(std::string name) {
  return {std::move(name), false, 0, 0, 1};
}

ChanceTest FromPearson(std::string name, const PearsonResult& r) {
  if (!r.applicable)
    return NotPerformed(std::move(name));
  return {std::move(name), true, r.statistic, r.degrees_of_freedom, r.p_value};
}

// Every cell expects draws * per_draw / cells.
ChanceTest FrequencyTest(std::string name, const std::vector<int>& counts,
                         int draws, int per_draw) {
  const int df = static_cast<int>(counts.size()) - 1;
  const double expected =
      counts.empty() ? 0
                     : static_cast<double>(draws) * per_draw / counts.size();
  if (df < 1 || expected < kMinimumExpectation)
    return NotPerformed(std::move(name));
  const double x = ScaledFrequencyStatistic(counts, draws, per_draw);
  return {std::move(name), true, x, df, ChiSquaredUpperTail(x, df)};
}

std::vector<NumberDeviation> Deviations(const std::vector<int>& counts,
                                        int draws, int n) {
  const double p = static_cast<double>(kDrawn) / n;
  const double expected = draws * p, sd = std::sqrt(draws * p * (1 - p));
  std::vector<NumberDeviation> rows;
  std::vector<double> p_values;
  const bool performed = expected >= kMinimumExpectation &&
                         draws - expected >= kMinimumExpectation;
  for (int k = 1; k <= n; ++k) {
    NumberDeviation d{k, counts[k - 1], expected, 0, 1, 1, performed};
    if (performed && sd > 0) {
      d.deviation = (d.count - expected) / sd;
      d.p_value = NormalTwoSided(d.deviation);
    }
    rows.push_back(d);
    p_values.push_back(d.p_value);
  }
  const std::vector<double> holm = HolmAdjusted(p_values);
  for (int k = 0; k < n; ++k)
    rows[k].p_holm = holm[k];
  return rows;
}

ChanceTest PartnerTest(const std::vector<Row>& rows, int partner, int n) {
  std::vector<int> counts(n, 0);
  int holding = 0;
  for (const Row& r : rows) {
    if (std::find(r.begin(), r.end(), partner) == r.end())
      continue;
    ++holding;
    for (int x : r)
      ++counts[x - 1];
  }
  counts.erase(counts.begin() + (partner - 1));
  return FrequencyTest("Partner der Zahl " + std::to_string(partner), counts,
                       holding, kDrawn - 1);
}

ChanceTest GroupTest(const std::vector<Row>& rows, int n) {
  std::vector<double> observed(kGroupSide * kGroupSide, 0), expected(observed);
  for (const Row& r : rows)
    observed[GroupNumber(r) - 1] += 1;
  for (int high = 0; high < kGroupSide; ++high) {
    for (int even = 0; even < kGroupSide; ++even)
      expected[kGroupSide * high + even] =
          rows.size() * GroupProbability(n, high, even);
  }
  return FromPearson("Gruppenverteilung", PearsonTest(observed, expected));
}

ChanceTest PositionTest(const std::vector<Row>& rows, int position, int n) {
  std::vector<double> observed(n, 0), expected(n, 0);
  for (const Row& r : rows)
    observed[r[position - 1] - 1] += 1;
  for (int k = 1; k <= n; ++k)
    expected[k - 1] = rows.size() * PositionProbability(n, position, k);
  return FromPearson("Position " + std::to_string(position),
                     PearsonTest(observed, expected));
}

// Gaps between consecutive appearances of each number. Within D draws a
// gap of g draws can start at D - g places, so the geometric law is
// weighted by D - g; the last appearance of a number opens no gap.
ChanceTest GapTest(const std::vector<Row>& rows, int n) {
  const int d = static_cast<int>(rows.size());
  std::vector<double> observed(std::max(d, 1), 0), expected(observed);
  std::vector<int> last(n + 1, -1);
  double gaps = 0;
  for (int t = 0; t < d; ++t) {
    for (int x : rows[t]) {
      if (last[x] >= 0) {
        observed[t - last[x]] += 1;
        gaps += 1;
      }
      last[x] = t;
    }
  }
  double weights = 0;
  for (int g = 1; g < d; ++g) {
    expected[g] = (d - g) * GapProbability(n, g);
    weights += expected[g];
  }
  for (int g = 1; g < d && weights > 0; ++g)
    expected[g] *= gaps / weights;
  return FromPearson("Abstände (Wann wieder gezogen)",
                     PearsonTest(observed, expected));
}

}  // namespace

std::string VerdictText(double p_value) {
  return p_value < kSignificance ? "weicht vom Zufall ab"
                                 : "im Rahmen des Zufalls";
}

double ScaledFrequencyStatistic(const std::vector<int>& counts, int draws,
                                int per_draw) {
  const int cells = static_cast<int>(counts.size());
  if (draws <= 0 || cells <= per_draw)
    return 0;
  const double expected = static_cast<double>(draws) * per_draw / cells;
  double x = 0;
  for (int c : counts)
    x += (c - expected) * (c - expected) / expected;
  return x * (cells - 1) / (cells - per_draw);
}

ChanceReport AnalyseChance(const AppState& state, int partner) {
  const int n = state.NumberRangeMax;
  const std::vector<Row> rows = DrawsOfRange(state);
  ChanceReport report;
  report.draws = static_cast<int>(rows.size());
  report.number_range = n;
  std::vector<int> counts(n, 0);
  for (const Row& r : rows) {
    for (int x : r)
      ++counts[x - 1];
  }
  report.tests.push_back(
      FrequencyTest("Häufigkeit der Zahlen", counts, report.draws, kDrawn));
  report.numbers = Deviations(counts, report.draws, n);
  if (partner >= 1 && partner <= n)
    report.tests.push_back(PartnerTest(rows, partner, n));
  report.tests.push_back(GroupTest(rows, n));
  for (int position = 1; position <= kPositions; ++position)
    report.tests.push_back(PositionTest(rows, position, n));
  report.tests.push_back(GapTest(rows, n));
  return report;
}

}  // namespace zp
