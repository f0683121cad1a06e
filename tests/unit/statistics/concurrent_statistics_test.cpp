// Statistics read the state and write nothing, so two of them may run at
// once over one store. Built with ThreadSanitizer by ./test.sh, which then
// reports any write that one run makes and the other sees.

#include <latch>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "core/draw_store.h"
#include "statistics/frequency_statistics.h"
#include "statistics/statistic_table.h"
#include "tests/unit/support/draw_notation.h"
#include "tests/unit/support/reference_score.h"

namespace zp {
namespace {

// Inputs every statistic accepts: a number, a second one, a group size and a
// position all fit 3 and 7.
constexpr StatisticInputs kInputs{3, 7, kWithZusatzzahl};

void ExpectSameResult(const StatisticResult& got,
                      const StatisticResult& expected) {
  EXPECT_EQ(got.completed, expected.completed);
  EXPECT_EQ(got.values, expected.values);
  EXPECT_EQ(got.lines.Normal(), expected.lines.Normal());
  EXPECT_EQ(got.lines.Sorted(), expected.lines.Sorted());
  EXPECT_EQ(got.chart_rows, expected.chart_rows);
}

class ConcurrentStatisticsTest : public ::testing::Test {
 protected:
  ConcurrentStatisticsTest() {
    std::mt19937 random(2024);
    test::FillRandomStore(state_, random, 400);
    SetEvaluationRange(state_, kFirstRangePosition + 20, kLastRangePosition);
    test::MarkRow(state_, {3, 7, 12, 19, 33, 41});
    ResetHitClassCounts(state_);
    ScoreDraws(state_);
  }

  AppState state_;
};

TEST_F(ConcurrentStatisticsTest, TwoAtOnceGiveWhatEachGivesAlone) {
  std::vector<StatisticResult> alone;
  for (const StatisticEntry& entry : kStatistics)
    alone.push_back(entry.engine(state_, kInputs, NullHost()));
  const AppState before = state_;

  // Each statistic beside every other one (itself included), both started
  // together.
  const int count = static_cast<int>(kStatistics.size());
  for (int a = 0; a < count; ++a) {
    for (int b = a; b < count; ++b) {
      SCOPED_TRACE(std::string(kStatistics[a].code) + " beside " +
                   std::string(kStatistics[b].code));
      StatisticResult first, second;
      std::latch start(2);
      std::thread other([&] {
        EngineHost host;
        start.arrive_and_wait();
        second = kStatistics[b].engine(state_, kInputs, host);
      });
      EngineHost host;
      start.arrive_and_wait();
      first = kStatistics[a].engine(state_, kInputs, host);
      other.join();
      ExpectSameResult(first, alone[a]);
      ExpectSameResult(second, alone[b]);
    }
  }
  // Neither run scored into the draws or the marked row's counts.
  EXPECT_EQ(state_.DrawStore, before.DrawStore);
  EXPECT_EQ(state_.HitClassCounts, before.HitClassCounts);
  EXPECT_EQ(state_.MarkedMask, before.MarkedMask);
}

}  // namespace
}  // namespace zp
