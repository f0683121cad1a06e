#include "analysis/chance_analysis.h"

#include <random>

#include <gtest/gtest.h>

#include "analysis/analysis_report.h"
#include "analysis/backtest.h"
#include "core/draw_store.h"
#include "tests/unit/support/reference_score.h"

namespace zp {
namespace {

constexpr int kDraws = 2000;

Row AsRow(const std::vector<int>& numbers) {
  Row row{};
  std::copy_n(numbers.begin(), 6, row.begin());
  return row;
}

// A store of uniform draws; with `forced` every draw holds that number.
void FillUniformStore(AppState& state, std::mt19937& random, int forced = 0) {
  BuildLookupTables(state);
  for (int t = 0; t < kDraws; ++t) {
    std::vector<int> numbers = test::RandomNumbers(random, 6);
    if (forced &&
        std::find(numbers.begin(), numbers.end(), forced) == numbers.end()) {
      numbers[0] = forced;
      std::sort(numbers.begin(), numbers.end());
    }
    ASSERT_TRUE(StoreDraw(state, 1 + t % 52, 60 + t / 52, AsRow(numbers),
                          kNoZusatzzahl, t * kWordsPerDraw));
  }
  SetEvaluationRange(state, kFirstRangePosition, kLastRangePosition);
}

TEST(ChanceAnalysisTest, TheScaledStatisticHasTheMeanOfItsDegreesOfFreedom) {
  std::mt19937 random(20261231);
  double scaled = 0;
  constexpr int kStores = 200;
  for (int s = 0; s < kStores; ++s) {
    std::vector<int> counts(49, 0);
    for (int t = 0; t < kDraws; ++t) {
      for (int n : test::RandomNumbers(random, 6))
        ++counts[n - 1];
    }
    scaled += ScaledFrequencyStatistic(counts, kDraws, 6);
  }
  const double mean = scaled / kStores;
  EXPECT_NEAR(mean, 48, 1.5);
  // Unscaled, the statistic of draws without replacement averages N - 6.
  EXPECT_GT(std::fabs(mean * 43 / 48 - 48), 1.5);
}

TEST(ChanceAnalysisTest, UniformDrawsPassAndAForcedNumberIsFound) {
  std::mt19937 random(7);
  AppState fair;
  FillUniformStore(fair, random);
  const ChanceReport fair_report = AnalyseChance(fair, 7);
  EXPECT_EQ(fair_report.draws, kDraws);
  ASSERT_EQ(fair_report.tests.size(), 10u);
  EXPECT_EQ(fair_report.tests[0].name, "Häufigkeit der Zahlen");
  EXPECT_EQ(fair_report.tests[1].name, "Partner der Zahl 7");
  EXPECT_EQ(fair_report.tests[1].degrees_of_freedom, 47);
  EXPECT_GE(fair_report.tests[0].p_value, kSignificance);

  AppState forced;
  FillUniformStore(forced, random, 13);
  const ChanceReport report = AnalyseChance(forced);
  EXPECT_LT(report.tests[0].p_value, 1e-6);
  EXPECT_EQ(report.numbers[12].count, kDraws);
  EXPECT_LT(report.numbers[12].p_holm, kSignificance);
  EXPECT_EQ(VerdictText(report.tests[0].p_value), "weicht vom Zufall ab");
}

TEST(ChanceAnalysisTest, OnlyTheDrawsOfTheRangeCount) {
  std::mt19937 random(3);
  AppState state;
  FillUniformStore(state, random);
  SetEvaluationRange(state, MakeRangePosition(1, 61),
                     MakeRangePosition(52, 61));
  EXPECT_EQ(AnalyseChance(state).draws, 52);
}

TEST(ChanceAnalysisTest, TheCsvFormHasItsColumns) {
  std::mt19937 random(5);
  AppState state;
  FillUniformStore(state, random);
  const std::string csv =
      ChanceReportText(AnalyseChance(state), "", ReportFormat::kCsv);
  std::istringstream in(csv);
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "test;statistik;fg;p;urteil");
  std::getline(in, line);
  EXPECT_EQ(line.substr(0, line.find(';')), "Häufigkeit der Zahlen");
  EXPECT_EQ(std::count(line.begin(), line.end(), ';'), 4);
  while (std::getline(in, line) && !line.empty()) {
  }
  std::getline(in, line);
  EXPECT_EQ(line, "zahl;anzahl;erwartet;abweichung;p;p_holm;urteil");
  int numbers = 0;
  while (std::getline(in, line)) {
    EXPECT_EQ(std::count(line.begin(), line.end(), ';'), 6) << line;
    ++numbers;
  }
  EXPECT_EQ(numbers, 49);
}

}  // namespace
}  // namespace zp
