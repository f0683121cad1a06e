#include "analysis/backtest.h"

#include <new>
#include <sstream>

#include <gtest/gtest.h>

#include "analysis/analysis_report.h"
#include "analysis/backtest_methods.h"
#include "core/draw_store.h"
#include "tests/unit/support/draw_notation.h"

namespace zp {
namespace {

using test::AddDraws;

// 40 draws that cycle through eight disjoint rows: a row seen before the
// draw never hits it, the draw itself hits six times.
AppState CyclingStore() {
  AppState state;
  BuildLookupTables(state);
  for (int t = 0; t < 40; ++t) {
    Row row{};
    for (int i = 0; i < 6; ++i)
      row[i] = 1 + (t % 8) * 6 + i;
    EXPECT_TRUE(
        StoreDraw(state, 1 + t, 100, row, kNoZusatzzahl, t * kWordsPerDraw));
  }
  return state;
}

// Repeats the newest draw it is shown, and looks behind the store's end for
// a later one, which it would prefer.
std::vector<int> PeekingMethod(const AppState& history, std::mt19937&) {
  const int end = DrawStoreEnd(history);
  int look = end;
  if (history.DrawStore[end + 1] == 0 && end > 0)
    look = end - kWordsPerDraw;
  if (look < 0)
    return {};
  const Row row = DecodeDrawAt(history, look).numbers;
  return {row.begin(), row.end()};
}

TEST(BacktestTest, AMethodSeesNoDrawAtOrAfterTheOneScored) {
  const AppState state = CyclingStore();
  BacktestOptions options;
  options.first_draw = 1;
  for (int threads : {1, 2}) {
    options.threads = threads;
    const BacktestResult r = RunBacktest(state, PeekingMethod, options);
    EXPECT_EQ(r.draws, 39);
    EXPECT_EQ(r.observed[6], 0) << threads << " threads";
    EXPECT_EQ(r.observed[0], 39) << threads << " threads";
  }
}

TEST(BacktestTest, WhatAMethodThrowsOnAnyThreadReachesTheCaller) {
  const AppState state = CyclingStore();
  for (int bad_draw : {10, 11}) {  // on the calling thread and the other
    const BacktestMethod method = [bad_draw](const AppState& history,
                                             std::mt19937&) {
      if (DrawCount(history) == bad_draw)
        throw std::bad_alloc();
      return std::vector<int>{1, 2, 3, 4, 5, 6};
    };
    BacktestOptions options;
    options.threads = 2;
    options.progress = [](int, int) {};
    EXPECT_THROW(RunBacktest(state, method, options), std::bad_alloc)
        << bad_draw;
  }
}

TEST(BacktestTest, ExpectationSumsEachDrawsRowSize) {
  const AppState state = CyclingStore();
  BacktestOptions options;
  options.first_draw = 10;
  // Rows of 1..12 numbers, growing with the history.
  const BacktestMethod growing = [](const AppState& h, std::mt19937&) {
    std::vector<int> row;
    for (int n = 1; n <= DrawCount(h) % 12 + 1; ++n)
      row.push_back(n);
    return row;
  };
  const BacktestResult r = RunBacktest(state, growing, options);
  double expected_zero = 0;
  for (int t = 10; t < 40; ++t)
    expected_zero += HitProbability(49, t % 12 + 1, 0);
  EXPECT_EQ(r.draws, 30);
  EXPECT_NEAR(r.expected[0], expected_zero, 1e-9);
  double total = 0;
  for (double e : r.expected)
    total += e;
  EXPECT_NEAR(total, 30, 1e-9);
}

TEST(BacktestTest, RandomRowsDoNotDependOnTheThreads) {
  const AppState state = CyclingStore();
  std::string problem;
  const BacktestMethod random = MakeBacktestMethod("zufall", {}, problem);
  BacktestOptions options;
  options.threads = 1;
  const BacktestResult one = RunBacktest(state, random, options);
  options.threads = 2;
  EXPECT_EQ(RunBacktest(state, random, options).observed, one.observed);
}

TEST(BacktestTest, EveryMethodRunsAndDoesNotDependOnTheThreads) {
  const AppState state = CyclingStore();
  struct Case {
    const char* name;
    MethodSettings settings;
  };
  const Case cases[] = {
      {"haeufig", {}},
      {"selten", {}},
      {"ueberfaellig", {}},
      {"zufall", {8, "ausbleiber", "Waage"}},
      {"glueck", {}},
      {"pech", {7, "ausbleiber", "Waage"}},
      {"prognose", {6, "haeufigkeit", "Waage"}},
      {"prognose", {6, "ausgleich", "Waage"}},
      {"horoskop", {6, "ausbleiber", "Löwe"}},
      {"horoskop", {6, "ausbleiber", "schuetze"}},
  };
  for (const Case& c : cases) {
    std::string problem;
    const BacktestMethod method =
        MakeBacktestMethod(c.name, c.settings, problem);
    ASSERT_TRUE(method) << c.name << ": " << problem;
    BacktestOptions options;
    options.first_draw = 2;
    options.threads = 1;
    const BacktestResult one = RunBacktest(state, method, options);
    options.threads = 2;
    const BacktestResult two = RunBacktest(state, method, options);
    EXPECT_EQ(one.draws, 38) << c.name;
    EXPECT_EQ(one.observed, two.observed) << c.name;
    for (std::size_t k = 0; k < one.expected.size(); ++k)  // summed apart
      EXPECT_NEAR(one.expected[k], two.expected[k], 1e-9) << c.name;
  }
  std::string problem;
  EXPECT_FALSE(MakeBacktestMethod("prognose", {6, "raten", "Waage"}, problem));
  EXPECT_EQ(problem,
            "Unbekannte Prognoseart: raten (haeufigkeit, ausbleiber, "
            "ausgleich)");
  EXPECT_FALSE(MakeBacktestMethod("horoskop", {6, "", "Drache"}, problem));
  EXPECT_EQ(problem, "Unbekanntes Sternzeichen: Drache");
}

TEST(BacktestTest, SimpleMethodsBreakTiesTowardsTheSmallerNumber) {
  AppState history;
  BuildLookupTables(history);
  AddDraws(history, {"1/2000 1 2 3 4 5 6", "2/2000 4 5 6 7 8 9",
                     "3/2000 5 6 7 10 11 12"});
  EXPECT_EQ(MostDrawnNumbers(history, 4), (std::vector<int>{4, 5, 6, 7}));
  EXPECT_EQ(LeastDrawnNumbers(history, 3), (std::vector<int>{13, 14, 15}));
  // Never drawn counts as absent longest; then the oldest last draw.
  AddDraws(history, {"4/2000 13 14 15 16 17 18", "5/2000 19 20 21 22 23 24",
                     "6/2000 25 26 27 28 29 30", "7/2000 31 32 33 34 35 36",
                     "8/2000 37 38 39 40 41 42", "9/2000 43 44 45 46 47 48"});
  EXPECT_EQ(LongestAbsentNumbers(history, 1), (std::vector<int>{49}));
  EXPECT_EQ(LongestAbsentNumbers(history, 4), (std::vector<int>{1, 2, 3, 49}));
  std::string problem;
  EXPECT_FALSE(MakeBacktestMethod("raten", {}, problem));
  EXPECT_EQ(problem.rfind("Unbekannte Methode: raten", 0), 0u);
}

TEST(BacktestTest, TheCsvTablesHaveTheirColumns) {
  BacktestResult r;
  r.observed = {10, 5, 2, 1, 0, 0, 0};
  r.expected = {9.5, 6, 1.5, 0.9, 0.1, 0, 0};
  r.three_or_more = 1;
  r.expected_three_or_more = 1;
  r.test = PearsonTest({10, 5, 2, 1, 0, 0, 0}, {9.5, 6, 1.5, 0.9, 0.1, 0, 0});
  ASSERT_TRUE(r.test.applicable);
  const std::vector<CsvTable> tables = BacktestReportTables(r);
  ASSERT_EQ(tables.size(), 2u);
  EXPECT_EQ(tables[0].name, "treffer");
  std::istringstream in(tables[0].text);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[0], "treffer;beobachtet;erwartet");
  EXPECT_EQ(lines[1], "0;10;9.50");
  EXPECT_EQ(lines[8], "3+;1;1.00");
  EXPECT_EQ(tables[1].name, "test");
  EXPECT_EQ(tables[1].text.substr(0, tables[1].text.find('\n') + 19),
            "test;statistik;fg;p;urteil\nTrefferverteilung;");
  EXPECT_EQ(std::count(tables[1].text.begin(), tables[1].text.end(), ';'), 8);
}

TEST(BacktestTest, AHitTestOnTooFewDrawsHasNoVerdict) {
  BacktestResult r;
  r.observed = {2, 1, 0, 0, 0, 0, 0};
  r.expected = {1.3, 1.2, 0.4, 0.05, 0, 0, 0};
  r.test = PearsonTest({2, 1, 0, 0, 0, 0, 0}, {1.3, 1.2, 0.4, 0.05, 0, 0, 0});
  EXPECT_FALSE(r.test.applicable);
  const std::string text = BacktestReportText(r, "Kopf");
  EXPECT_NE(text.find("\nChi-Quadrat: zu wenige Ziehungen für diesen Test\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("Zufall"), std::string::npos);
  EXPECT_EQ(BacktestReportTables(r)[1].text,
            "test;statistik;fg;p;urteil\nTrefferverteilung;;;;\n");
}

}  // namespace
}  // namespace zp
