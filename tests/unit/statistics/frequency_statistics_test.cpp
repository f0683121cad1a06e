#include "statistics/frequency_statistics.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/draw_store.h"
#include "statistics/statistic_rulers.h"
#include "statistics/statistic_table.h"
#include "tests/unit/support/draw_notation.h"

namespace zp {
namespace {

using Lines = std::vector<std::string>;

// Four draws in the range 1/2000..4/2000 and one after it.
void AddSmallStore(AppState& state) {
  test::AddDraws(state, {
                            " 1/2000  1 2 3 4 5 6 +7",
                            " 2/2000  1 2 3 7 8 9 +4",
                            " 3/2000  2 4 6 7 8 10",
                            " 4/2000  1 3 5 7 9 11 +2",
                            " 5/2000  1 2 12 13 14 15 +3",
                        });
  SetEvaluationRange(state, MakeRangePosition(1, 100),
                     MakeRangePosition(4, 100));
}

// A line whose leading count is 0.
bool IsZeroLine(const std::string& line) {
  const auto first = line.find_first_not_of(' ');
  return line.compare(first, 2, "0 ") == 0;
}

Lines WithoutZeroLines(const Lines& lines) {
  Lines kept;
  for (const auto& line : lines) {
    if (!IsZeroLine(line))
      kept.push_back(line);
  }
  return kept;
}

StatisticResult RunStatistic(const AppState& state, std::string_view code,
                             const StatisticInputs& in,
                             EngineHost& host = NullHost()) {
  return FindStatistic(code)->engine(state, in, host);
}

class FrequencyStatisticsTest : public ::testing::Test {
 protected:
  void SetUp() override { AddSmallStore(state_); }
  AppState state_;
};

struct LinesCase {
  const char* code;
  StatisticInputs in;
  int line_count;
  Lines non_zero_lines;  // every line whose count is not 0, in list order
};

TEST_F(FrequencyStatisticsTest, LinesOfEveryStatistic) {
  const LinesCase kCases[] = {
      {"A",
       {0, 0, kWithoutZusatzzahl},
       49,
       {"   3 mal die  1", "   3 mal die  2", "   3 mal die  3",
        "   2 mal die  4", "   2 mal die  5", "   2 mal die  6",
        "   3 mal die  7", "   2 mal die  8", "   2 mal die  9",
        "   1 mal die 10", "   1 mal die 11"}},
      {"A",
       {0, 0, kWithZusatzzahl},
       49,
       {"   3 mal die  1", "   4 mal die  2", "   3 mal die  3",
        "   3 mal die  4", "   2 mal die  5", "   2 mal die  6",
        "   4 mal die  7", "   2 mal die  8", "   2 mal die  9",
        "   1 mal die 10", "   1 mal die 11"}},
      {"A",
       {0, 0, kOnlyZusatzzahl},
       49,
       {"   1 mal die  2", "   1 mal die  4", "   1 mal die  7"}},
      // Back from the last draw of the range; the draw after it is skipped.
      {"B",
       {0, 0, kWithoutZusatzzahl},
       11,
       {"Vor   1 Wo. die  1", "Vor   2 Wo. die  2", "Vor   1 Wo. die  3",
        "Vor   2 Wo. die  4", "Vor   1 Wo. die  5", "Vor   2 Wo. die  6",
        "Vor   1 Wo. die  7", "Vor   2 Wo. die  8", "Vor   1 Wo. die  9",
        "Vor   2 Wo. die 10", "Vor   1 Wo. die 11"}},
      // The draw without Zusatzzahl is recorded under 50.
      {"B",
       {0, 0, kOnlyZusatzzahl},
       4,
       {"Vor   1 Wo. die  2", "Vor   3 Wo. die  4", "Vor   4 Wo. die  7",
        "Vor   2 Wo. die 50"}},
      {"C",
       {0, 0, kWithoutZusatzzahl},
       49,
       {"    3 die Zahl  1", "    6 die Zahl  2", "    3 die Zahl  3",
        "    4 die Zahl  4", "    2 die Zahl  5", "    4 die Zahl  6",
        "    3 die Zahl  7", "    4 die Zahl  8", "    2 die Zahl  9",
        "    2 die Zahl 10", "    1 die Zahl 11"}},
      // The appearance in the first draw of the range counts under 0.
      {"D",
       {1, 0, kWithoutZusatzzahl},
       99,
       {"   1 mal nach  1 Wo.", "   1 mal nach  2 Wo."}},
      {"D", {7, 0, kWithZusatzzahl}, 99, {"   3 mal nach  1 Wo."}},
      {"D", {2, 0, kOnlyZusatzzahl}, 99, {"   1 mal nach  3 Wo."}},
      // The draw after the range follows the last draw of the range.
      {"E",
       {1, 0, kWithoutZusatzzahl},
       49,
       {"   2 mal die  1", "   3 mal die  2", "   1 mal die  3",
        "   1 mal die  4", "   1 mal die  6", "   2 mal die  7",
        "   2 mal die  8", "   1 mal die  9", "   1 mal die 10",
        "   1 mal die 12", "   1 mal die 13", "   1 mal die 14",
        "   1 mal die 15"}},
      {"E",
       {1, 0, kOnlyZusatzzahl},
       49,
       {"   1 mal die  3", "   1 mal die  4"}},
      // A Zusatzzahl never triggers "E"; the counted draws are by mode.
      {"E",
       {7, 0, kOnlyZusatzzahl},
       49,
       {"   1 mal die  2", "   1 mal die  3"}},
      {"F",
       {1, 0, kWithoutZusatzzahl},
       53,
       {"   1 mal in der  1. Woche", "   1 mal in der  2. Woche",
        "   1 mal in der  4. Woche"}},
      {"F",
       {7, 0, kWithZusatzzahl},
       53,
       {"   1 mal in der  1. Woche", "   1 mal in der  2. Woche",
        "   1 mal in der  3. Woche", "   1 mal in der  4. Woche"}},
      {"G", {1, 0, kWithoutZusatzzahl}, 60, {"   3 mal im Jahr 2000"}},
      {"H",
       {0, 0, kWithoutZusatzzahl},
       49,
       {"   1 * Gruppe 6T 0H 6U 0G", "   1 * Gruppe 6T 0H 4U 2G",
        "   1 * Gruppe 6T 0H 3U 3G", "   1 * Gruppe 6T 0H 1U 5G"}},
      {"I",
       {1, 0, kWithoutZusatzzahl},
       48,
       {"   2 mal die  1  2", "   3 mal die  1  3", "   1 mal die  1  4",
        "   2 mal die  1  5", "   1 mal die  1  6", "   2 mal die  1  7",
        "   1 mal die  1  8", "   2 mal die  1  9", "   1 mal die  1 11"}},
      {"J",
       {1, 2, kWithoutZusatzzahl},
       47,
       {"   2 mal die  1  2  3", "   1 mal die  1  2  4",
        "   1 mal die  1  2  5", "   1 mal die  1  2  6",
        "   1 mal die  1  2  7", "   1 mal die  1  2  8",
        "   1 mal die  1  2  9"}},
      {"K",
       {2, 0, kWithoutZusatzzahl},
       48,
       {"   2 mal  1  2 ", "   2 mal  2  3 ", "   1 mal  3  4 ",
        "   1 mal  4  5 ", "   1 mal  5  6 ", "   1 mal  6  7 ",
        "   2 mal  7  8 ", "   1 mal  8  9 "}},
      {"K", {6, 0, kWithoutZusatzzahl}, 44, {"   1 mal  1  2  3  4  5  6 "}},
      {"L",
       {1, 0, kWithoutZusatzzahl},
       49,
       {"   3 mal die  1", "   1 mal die  2"}},
      {"L",
       {6, 0, kWithoutZusatzzahl},
       49,
       {"   1 mal die  6", "   1 mal die  9", "   1 mal die 10",
        "   1 mal die 11"}},
  };
  for (const LinesCase& c : kCases) {
    SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.in.value1) +
                 " mode " + std::to_string(c.in.zusatzzahl_mode));
    const StatisticResult result = RunStatistic(state_, c.code, c.in);
    ASSERT_TRUE(result.completed);
    EXPECT_EQ(static_cast<int>(result.lines.Normal().size()), c.line_count);
    EXPECT_EQ(WithoutZeroLines(result.lines.Normal()), c.non_zero_lines);
  }
}

TEST_F(FrequencyStatisticsTest, SortedListPutsTheLargerRestFirstOnEqualCounts) {
  const StatisticResult result = RunStatistic(state_, "A", {});
  const Lines top(result.lines.Sorted().begin(),
                  result.lines.Sorted().begin() + 12);
  EXPECT_EQ(top,
            (Lines{"   3 mal die  7", "   3 mal die  3", "   3 mal die  2",
                   "   3 mal die  1", "   2 mal die  9", "   2 mal die  8",
                   "   2 mal die  6", "   2 mal die  5", "   2 mal die  4",
                   "   1 mal die 11", "   1 mal die 10", "   0 mal die 49"}));
}

TEST_F(FrequencyStatisticsTest, ValuesStayInTheResult) {
  const StatisticResult a = RunStatistic(state_, "A", {0, 0, kWithZusatzzahl});
  // The draw without Zusatzzahl counts under 50, which is never listed.
  EXPECT_EQ(a.values[50], 1);
  const StatisticResult d =
      RunStatistic(state_, "D", {1, 0, kWithoutZusatzzahl});
  EXPECT_EQ(d.values[0], 1);
  EXPECT_EQ(d.values[1], 1);
}

TEST_F(FrequencyStatisticsTest, EveryStatisticLeavesTheMarkedRowScored) {
  test::MarkRow(state_, {1, 2, 8, 20});
  ResetHitClassCounts(state_);
  ScoreDraws(state_);
  const HitCounts counts = state_.HitClassCounts;
  const NumberMask mask = state_.MarkedMask;
  std::vector<std::uint16_t> classes;
  for (int i = 0; i < DrawStoreEnd(state_); i += kWordsPerDraw)
    classes.push_back(state_.DrawStore[i + 5]);
  for (const StatisticEntry& entry : kStatistics) {
    SCOPED_TRACE(entry.code);
    RunStatistic(state_, entry.code, {3, 4, kWithZusatzzahl});
    EXPECT_EQ(state_.MarkedMask, mask);
    EXPECT_EQ(state_.HitClassCounts, counts);
    for (int i = 0; i < DrawStoreEnd(state_); i += kWordsPerDraw)
      EXPECT_EQ(state_.DrawStore[i + 5], classes[i / kWordsPerDraw]);
  }
}

// Counts pumps and steps: every step that reports its progress pumps, so
// Stop works at every step and nothing else pumps in between.
class StepCountingHost final : public EngineHost {
 public:
  void DoEvents() override { ++pumps; }
  void SetProgress(long long, long long) override { ++steps; }
  int pumps = 0;
  int steps = 0;
};

TEST_F(FrequencyStatisticsTest, EveryStepPumpsOnce) {
  for (const StatisticEntry& entry : kStatistics) {
    SCOPED_TRACE(entry.code);
    StepCountingHost host;
    ASSERT_TRUE(RunStatistic(state_, entry.code, {2, 3, kWithZusatzzahl}, host)
                    .completed);
    EXPECT_GT(host.steps, 0);
    EXPECT_GE(host.pumps, host.steps);
  }
}

// Stops the run at a given pump and records the progress calls.
class StoppingHost : public EngineHost {
 public:
  explicit StoppingHost(int stop_at) : stop_at_(stop_at) {}
  void DoEvents() override {
    if (++pumps_ == stop_at_)
      stopped_ = true;
  }
  bool Stopped() const override { return stopped_; }
  void SetProgress(long long done, long long total) override {
    progress.push_back(std::to_string(done) + "/" + std::to_string(total));
  }
  std::vector<std::string> progress;

 private:
  int stop_at_;
  int pumps_ = 0;
  bool stopped_ = false;
};

TEST_F(FrequencyStatisticsTest, AStoppedRunShowsNothingAndRestoresTheRow) {
  test::MarkRow(state_, {5, 6});
  const NumberMask mask = state_.MarkedMask;
  for (const StatisticEntry& entry : kStatistics) {
    SCOPED_TRACE(entry.code);
    StoppingHost host(3);
    const StatisticResult result =
        RunStatistic(state_, entry.code, {2, 3, kWithoutZusatzzahl}, host);
    EXPECT_FALSE(result.completed);
    EXPECT_TRUE(result.lines.Normal().empty());
    EXPECT_TRUE(result.lines.Sorted().empty());
    EXPECT_TRUE(result.chart_rows.empty());
    EXPECT_EQ(state_.MarkedMask, mask);
  }
}

TEST_F(FrequencyStatisticsTest, ProgressSteps) {
  struct Case {
    const char* code;
    StatisticInputs in;
    Lines progress;
  };
  state_.NumberRangeMax = 30;
  const Case kCases[] = {
      {"A", {}, {"0/4", "1/4", "2/4", "3/4"}},
      {"B", {}, {"1/300", "2/300", "3/300", "4/300"}},
      {"C",
       {},
       {"1/300", "2/300", "3/300", "4/300", "0/4", "1/4", "2/4", "3/4"}},
      {"E", {1}, {"0/4", "1/4", "2/4", "3/4"}},
      {"K",
       {6},
       [] {
         Lines steps;
         for (int j = 1; j <= 25; ++j)
           steps.push_back(std::to_string(j) + "/25");
         return steps;
       }()},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.code);
    StoppingHost host(-1);
    RunStatistic(state_, c.code, c.in, host);
    EXPECT_EQ(host.progress, c.progress);
  }
}

// "B" and "C" look for the last draw of the range from the end of the
// store; a range without draws gives no recency at all.
TEST_F(FrequencyStatisticsTest, RangeWithoutDrawsHasNoRecency) {
  SetEvaluationRange(state_, MakeRangePosition(1, 110),
                     MakeRangePosition(53, 110));
  const StatisticResult recency = RunStatistic(state_, "B", {});
  ASSERT_TRUE(recency.completed);
  EXPECT_TRUE(recency.lines.Normal().empty());
  const StatisticResult product = RunStatistic(state_, "C", {});
  ASSERT_TRUE(product.completed);
  EXPECT_EQ(product.lines.Normal().size(), 49u);
  EXPECT_EQ(WithoutZeroLines(product.lines.Normal()), Lines{});
}

TEST(FrequencyStatisticsWrapTest, ProductWrapsAndRecencyEndsAfter300Draws) {
  AppState state;
  // 150 draws with 2, the 250 after them without; 20 is last drawn 301
  // draws back from the end, 21 exactly 300.
  for (int k = 0; k < 400; ++k) {
    Row row = k < 150 ? Row{2, 10, 11, 12, 13, 14} : Row{1, 3, 4, 5, 6, 7};
    if (k == 99)
      row[5] = 20;
    if (k == 100)
      row[5] = 21;
    ASSERT_TRUE(
        StoreDraw(state, k % 52 + 1, 90 + k / 52, row, 49, k * kWordsPerDraw));
  }
  SetEvaluationRange(state, kFirstRangePosition, kLastRangePosition);
  const StatisticResult recency = RunStatistic(state, "B", {});
  EXPECT_EQ(
      WithoutZeroLines(recency.lines.Normal()),
      (Lines{"Vor   1 Wo. die  1", "Vor 251 Wo. die  2", "Vor   1 Wo. die  3",
             "Vor   1 Wo. die  4", "Vor   1 Wo. die  5", "Vor   1 Wo. die  6",
             "Vor   1 Wo. die  7", "Vor 251 Wo. die 10", "Vor 251 Wo. die 11",
             "Vor 251 Wo. die 12", "Vor 251 Wo. die 13", "Vor 251 Wo. die 14",
             "Vor 300 Wo. die 21"}));
  const StatisticResult product = RunStatistic(state, "C", {});
  // 150 * 251 = 37650 wraps to -27886 and shows its digits.
  EXPECT_EQ(product.values[2], -27886);
  EXPECT_EQ(product.lines.Normal()[1], "27886 die Zahl  2");
  EXPECT_EQ(product.lines.Normal()[19], "    0 die Zahl 20");
  EXPECT_EQ(product.lines.Normal()[20], "  300 die Zahl 21");
}

TEST(FrequencyStatisticsYearTest, YearsBeforeAndAfter2014) {
  AppState state;
  test::AddDraws(state, {
                            " 1/1954  1 2 3 4 5 6",
                            "10/1955  1 8 9 10 11 12",
                            "20/2000  1 13 14 15 16 17",
                            " 5/2014  1 18 19 20 21 22",
                            " 7/2026  1 23 24 25 26 27 +2",
                        });
  struct Case {
    int end_year;
    int line_count;
    const char* last_line;
    Lines non_zero_lines;
    int first_chart_year;
  };
  const Case kCases[] = {
      {2010,
       60,
       "   0 mal im Jahr 2014",
       {"   1 mal im Jahr 1955", "   1 mal im Jahr 2000"},
       1955},
      {2014,
       60,
       "   1 mal im Jahr 2014",
       {"   1 mal im Jahr 1955", "   1 mal im Jahr 2000",
        "   1 mal im Jahr 2014"},
       1955},
      {2026,
       72,
       "   1 mal im Jahr 2026",
       {"   1 mal im Jahr 1955", "   1 mal im Jahr 2000",
        "   1 mal im Jahr 2014", "   1 mal im Jahr 2026"},
       1967},
      {2049,
       95,
       "   0 mal im Jahr 2049",
       {"   1 mal im Jahr 1955", "   1 mal im Jahr 2000",
        "   1 mal im Jahr 2014", "   1 mal im Jahr 2026"},
       1990},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.end_year);
    SetEvaluationRange(state, kFirstRangePosition,
                       MakeRangePosition(53, c.end_year - 1900));
    const StatisticResult result =
        RunStatistic(state, "G", {1, 0, kWithoutZusatzzahl});
    ASSERT_EQ(static_cast<int>(result.lines.Normal().size()), c.line_count);
    EXPECT_EQ(result.lines.Normal().back(), c.last_line);
    // The draw of 1954 has no column.
    EXPECT_EQ(WithoutZeroLines(result.lines.Normal()), c.non_zero_lines);
    EXPECT_EQ(result.chart_columns, 60);
    EXPECT_EQ(result.chart_column_offset, c.first_chart_year - 1955);
    EXPECT_EQ(result.chart_rows[10], YearRulerRows(c.first_chart_year)[0]);
  }
}

TEST(StatisticInputTest, Refusals) {
  struct Case {
    InputRule rule;
    int value1;
    int value2;
    int number_range;
    bool accepted;
  };
  const Case kCases[] = {
      {InputRule::kNone, 0, 0, 49, true},
      {InputRule::kOneNumber, 0, 0, 49, false},  // an empty field
      {InputRule::kOneNumber, 1, 0, 49, true},
      {InputRule::kOneNumber, 49, 0, 49, true},
      {InputRule::kOneNumber, 31, 0, 30, false},
      {InputRule::kOneNumber, 50, 0, 49, false},
      {InputRule::kTwoNumbers, 5, 5, 49, false},
      {InputRule::kTwoNumbers, 5, 6, 49, true},
      {InputRule::kTwoNumbers, 5, 0, 49, false},
      {InputRule::kTwoNumbers, 0, 6, 49, false},
      {InputRule::kGroupSize, 1, 0, 49, false},
      {InputRule::kGroupSize, 2, 0, 49, true},
      {InputRule::kGroupSize, 6, 0, 49, true},
      {InputRule::kGroupSize, 7, 0, 49, false},
      {InputRule::kPosition, 0, 0, 49, false},
      {InputRule::kPosition, 1, 0, 49, true},
      {InputRule::kPosition, 6, 0, 49, true},
      {InputRule::kPosition, 7, 0, 49, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.rule)) + ": " +
                 std::to_string(c.value1) + " " + std::to_string(c.value2));
    EXPECT_EQ(InputsAcceptable(c.rule, {c.value1, c.value2, kWithoutZusatzzahl},
                               c.number_range),
              c.accepted);
  }
}

TEST(StatisticInputTest, NumberFieldValues) {
  EXPECT_EQ(NumberFieldValue(" 7"), 7);
  EXPECT_EQ(NumberFieldValue("12"), 12);
  EXPECT_EQ(NumberFieldValue("7 "), 7);
  EXPECT_EQ(NumberFieldValue(""), 0);
  EXPECT_EQ(NumberFieldValue("  "), 0);
}

TEST(StatisticTableTest, SubtitleNamesTheShownInputs) {
  struct Case {
    const char* code;
    const char* first;
    const char* second;
    int mode;
    const char* subtitle;
  };
  const Case kCases[] = {
      {"A", " 1", " 2", 1, " mit Zusatzzahl"},
      {"D", " 7", " 2", 0, " Zahl  7 ohne Zusatzzahl"},
      {"G", "12", " 2", 2, " Zahl 12 nur Zusatzzahl"},
      {"H", " 1", " 2", 0, ""},
      {"J", " 3", "17", 0, " Zahlen  3 17"},
      {"K", " 2", " 2", 0, " Zahl  2"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(
        StatisticSubtitle(*FindStatistic(c.code), c.first, c.second, c.mode),
        c.subtitle);
  }
}

TEST(StatisticTableTest, CodesAndRules) {
  std::string codes;
  for (const StatisticEntry& entry : kStatistics)
    codes += entry.code;
  EXPECT_EQ(codes, "ABCDEFGHIJKL");
  EXPECT_EQ(FindStatistic("J")->caption, "Dreierkombination");
  EXPECT_EQ(FindStatistic("K")->preset, " 2");
  EXPECT_EQ(FindStatistic("M"), nullptr);
  EXPECT_EQ(FindStatistic("I")->rule, InputRule::kOneNumber);
}

}  // namespace
}  // namespace zp
