#include "determinations/random_rows.h"

#include <optional>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "core/draw_store.h"
#include "tests/unit/determinations/determination_fixtures.h"
#include "tests/unit/support/draw_notation.h"
#include "tests/unit/support/recording_host.h"

namespace zp {
namespace {

// Runs ShuffleRandomRow as its command does, marking the row it returns; at
// the given pump the host stops it, as the window's timer or abort does.
struct Shuffle {
  AppState state;
  test::RecordingHost host;
  std::mt19937 generator{8};
  std::optional<DeterminedRow> shuffled;

  explicit Shuffle(int n = kHighestNumber) {
    state.NumberRangeMax = n;
    test::AddDraws(state, {"1/1990 1 2 3 4 5 6"});
    test::MarkRow(state, {7, 8});
  }
  bool Run(int size, int stop_at_pump) {
    host.stopped = false;
    test::AbortAtPump(host, stop_at_pump);
    shuffled = ShuffleRandomRow(state, generator, size, host);
    if (shuffled)
      SetMarkedRow(state, shuffled->row);
    return shuffled.has_value();
  }
};

TEST(RandomRowSizeTest, FromOneToOneBelowTheNumberRange) {
  struct Case {
    int size;
    int n;
    bool valid;
  };
  constexpr Case kCases[] = {{0, 49, false},  {1, 49, true},   {6, 49, true},
                             {48, 49, true},  {49, 49, false}, {29, 30, true},
                             {30, 30, false}, {-1, 49, false}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.size << " of " << c.n);
    EXPECT_EQ(IsValidRandomRowSize(c.size, c.n), c.valid);
  }
}

TEST(ShuffleRandomRowTest, TimerEndsDrawingAfterACompleteRow) {
  struct Case {
    int size;
    int n;
  };
  constexpr Case kCases[] = {{6, 49}, {48, 49}, {1, 49}, {29, 30}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.size);
    Shuffle shuffle{c.n};
    // The timer fires in the middle of the third row.
    ASSERT_TRUE(shuffle.Run(c.size, 2 * c.size + 1));
    const std::vector<int> row = test::FieldNumbers(shuffle.state);
    ASSERT_EQ(static_cast<int>(row.size()), c.size);
    EXPECT_LE(row.back(), c.n);
    EXPECT_EQ(test::NumbersOf(shuffle.state.MarkedMask), row);
    EXPECT_EQ(shuffle.state.MarkedCount, c.size);
    // Three rows, one pump before each number, and the scoring of the row.
    EXPECT_EQ(shuffle.host.pumps, 3 * c.size + 1);
    ASSERT_EQ(shuffle.host.shown.size(), 1u);
    EXPECT_EQ(shuffle.host.shown[0].mask, shuffle.shuffled->row);
  }
}

TEST(ShuffleRandomRowTest, AbortAlsoLeavesACompleteRow) {
  Shuffle shuffle;
  ASSERT_TRUE(shuffle.Run(6, 4));
  EXPECT_EQ(test::FieldNumbers(shuffle.state).size(), 6u);
  EXPECT_EQ(shuffle.host.pumps, 7);
}

TEST(ShuffleRandomRowTest, SizeOutsideTheRangeIsRefused) {
  for (int size : {0, 49}) {
    SCOPED_TRACE(size);
    Shuffle shuffle;
    EXPECT_FALSE(shuffle.Run(size, 1));
    ASSERT_EQ(shuffle.host.messages.size(), 1u);
    EXPECT_EQ(shuffle.host.messages[0].text, "Unzuläßige Eingabe!");
    EXPECT_EQ(shuffle.host.messages[0].title, "");
    EXPECT_EQ(test::FieldNumbers(shuffle.state), (std::vector<int>{7, 8}));
    EXPECT_EQ(shuffle.host.pumps, 0);
  }
}

TEST(ShuffleRandomRowTest, EveryNumberOfTheRangeComesUp) {
  Shuffle shuffle{30};
  std::vector<bool> seen(31, false);
  for (int round = 0; round < 200; ++round) {
    shuffle.host.pumps = 0;
    ASSERT_TRUE(shuffle.Run(1, 1));
    seen[test::FieldNumbers(shuffle.state)[0]] = true;
  }
  for (int n = 1; n <= 30; ++n)
    EXPECT_TRUE(seen[n]) << n;
}

}  // namespace
}  // namespace zp
