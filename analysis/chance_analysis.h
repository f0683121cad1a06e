#ifndef ZP_ANALYSIS_CHANCE_ANALYSIS_H_
#define ZP_ANALYSIS_CHANCE_ANALYSIS_H_

#include <string>
#include <vector>

#include "analysis/probability.h"
#include "core/app_state_fwd.h"

namespace zp {

// Significance level of every verdict.
constexpr double kSignificance = 0.05;

// "im Rahmen des Zufalls" or "weicht vom Zufall ab".
std::string VerdictText(double p_value);

// Shown instead of the values and the verdict of a test that was not run.
inline constexpr const char* kTooFewDrawsText =
    "zu wenige Ziehungen für diesen Test";

struct NumberDeviation {
  int number = 0;
  int count = 0;
  double expected = 0;
  double deviation = 0;  // in standard deviations
  double p_value = 0;    // two-sided
  double p_holm = 0;     // corrected for testing all N numbers
  // The normal approximation needs kMinimumExpectation draws with and
  // without the number; otherwise only count and expectation stand.
  bool performed = true;
};

// A test with fewer than one degree of freedom or a cell expecting fewer
// than kMinimumExpectation after pooling is not performed: its values are
// 0 and it has no verdict.
struct ChanceTest {
  std::string name;
  bool performed = true;
  double statistic = 0;
  int degrees_of_freedom = 0;
  double p_value = 1;
};

struct ChanceReport {
  int draws = 0;
  int number_range = 0;
  std::vector<NumberDeviation> numbers;
  std::vector<ChanceTest> tests;
};

// The frequency statistic scaled for draws without replacement: Pearson's
// statistic of counts over `cells` numbers, of which `per_draw` are drawn,
// times (cells - 1) / (cells - per_draw). Follows chi-squared with
// cells - 1 degrees of freedom.
double ScaledFrequencyStatistic(const std::vector<int>& counts, int draws,
                                int per_draw);

// The draws of the evaluation range against chance: the frequency of the
// numbers, each number alone (Holm), the partners of `partner` (0: none),
// the groups, the numbers by position and the gaps between appearances.
ChanceReport AnalyseChance(const AppState& state, int partner = 0);

}  // namespace zp

#endif  // ZP_ANALYSIS_CHANCE_ANALYSIS_H_
