/*
 * Checks the way from a zodiac option to a sign number and from there to a row of numbers.
 * ComputeHoroscopeNumbers works from the last stored draw and returns the row with its counts, or
 * nothing when the store is empty. It leaves the marking to the caller, so the tests call
 * SetMarkedRow themselves before they compare field, mask and count.
 */
#include "determinations/horoscope.h"

#include <vector>

#include <gtest/gtest.h>

#include "core/draw_store.h"
#include "tests/unit/determinations/determination_fixtures.h"
#include "tests/unit/support/draw_notation.h"
#include "tests/unit/support/recording_host.h"

namespace zp {
namespace {

using Numbers = std::vector<int>;

TEST(SignNumberOfTest, ZodiacPositionWithWaageAsThirteen) {
  struct Case {
    int option;
    int sign;
  };
  // Option 6 gives 13 in place of 7, and the options after it are not shifted: 7 gives 8. Options
  // outside 0 to 11 give 0.
  constexpr Case kCases[] = {{0, 1}, {1, 2},   {5, 6},  {6, 13},
                             {7, 8}, {11, 12}, {-1, 0}, {12, 0}};
  for (const Case& c : kCases)
    EXPECT_EQ(SignNumberOf(c.option), c.sign) << c.option;
}

TEST(ComputeHoroscopeNumbersTest, MarksTheNumbersOfTheLastDraw) {
  struct Case {
    int option;
    Numbers marked;
  };
  const Case kCases[] = {
      {0, {3, 6, 10, 14, 24, 27, 30, 31, 34, 41}},
      {6, {6, 17, 20, 23, 27, 31, 35, 38, 45, 48}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.option);
    AppState state;
    test::AddDraws(state, {"1/1990 1 2 4 5 7 9", "2/1990 3 11 19 25 38 45 +7"});
    // The range leaves out the last draw; it is used all the same.
    SetEvaluationRange(state, MakeRangePosition(1, 90),
                       MakeRangePosition(1, 90));
    // None of these three is in an expected row, so a mark left over from before would show up.
    test::MarkRow(state, {1, 2, 49});
    test::RecordingHost host;
    const auto determined =
        ComputeHoroscopeNumbers(state, SignNumberOf(c.option), host);
    ASSERT_TRUE(determined);
    // The command marks the row.
    SetMarkedRow(state, determined->row);
    EXPECT_EQ(test::FieldNumbers(state), c.marked);
    EXPECT_EQ(test::NumbersOf(state.MarkedMask), c.marked);
    EXPECT_EQ(state.MarkedCount, static_cast<int>(c.marked.size()));
    // The row was scored and shown once.
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].mask, determined->row);
    EXPECT_EQ(host.shown[0].counts, determined->counts);
  }
}

TEST(ComputeHoroscopeNumbersTest, NumbersStayWithinTheNumberRange) {
  AppState state;
  // The range is cut to 35, so numbers that the full range would allow have to stay out for all
  // twelve signs.
  state.NumberRangeMax = 35;
  test::AddDraws(state, {"2/1990 30 31 32 33 34 35"});
  test::RecordingHost host;
  for (int option = 0; option < 12; ++option) {
    const auto determined =
        ComputeHoroscopeNumbers(state, SignNumberOf(option), host);
    ASSERT_TRUE(determined);
    const Numbers marked = test::NumbersOf(determined->row);
    // Must stop the test here, since front() and back() are undefined on an empty vector.
    // NumbersOf is ascending, so the two ends bound the whole row.
    ASSERT_FALSE(marked.empty());
    EXPECT_GE(marked.front(), 1);
    EXPECT_LE(marked.back(), 35) << option;
  }
}

TEST(ComputeHoroscopeNumbersTest, EmptyStoreChangesNothing) {
  AppState state;
  test::MarkRow(state, {4, 5});
  test::RecordingHost host;
  // Sign 1 is valid, so the refusal comes from the empty store; the marks 4 and 5 must survive it.
  EXPECT_FALSE(ComputeHoroscopeNumbers(state, 1, host));
  EXPECT_EQ(test::FieldNumbers(state), (Numbers{4, 5}));
  EXPECT_TRUE(host.shown.empty());
}

}  // namespace
}  // namespace zp
