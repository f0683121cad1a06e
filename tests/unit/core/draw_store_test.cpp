#include "core/draw_store.h"

#include <gtest/gtest.h>

#include "tests/unit/support/draw_notation.h"

namespace zp {
namespace {

using test::AddDraws;
using test::MarkRow;

TEST(NumberMaskTest, BitLayoutSkipsBitsSevenAndFifteen) {
  struct Case {
    int number;
    int word;
    std::uint16_t bit;
  };
  constexpr Case kCases[] = {
      {1, 0, 0x0001},  {7, 0, 0x0040},  {8, 0, 0x0100},  {14, 0, 0x4000},
      {15, 1, 0x0001}, {28, 1, 0x4000}, {29, 2, 0x0001}, {42, 2, 0x4000},
      {43, 3, 0x0001}, {49, 3, 0x0040},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.number);
    NumberMask mask{};
    AddToMask(mask, c.number);
    NumberMask expected{};
    expected[c.word] = c.bit;
    EXPECT_EQ(mask, expected);
    EXPECT_NE(MaskContains(c.number, mask), 0);
    RemoveFromMask(mask, c.number);
    EXPECT_EQ(mask, NumberMask{});
  }
  const NumberMask all = MaskOf({1, 2, 3, 4, 5, 6});
  for (int n : {-1, 0, 50, 51})
    EXPECT_EQ(MaskContains(n, all), 0) << n;
}

TEST(DrawTest, EncodeAndDecodeAreInverse) {
  const auto w = EncodeDraw(17, 98, {3, 7, 12, 19, 33, 49}, 25);
  EXPECT_EQ(w[0], 98 * 256 + 17);
  EXPECT_EQ(w[4] >> 8, 25);
  EXPECT_EQ(w[4] & 0xFF, 0x40);  // only 49 in the fourth word
  std::uint16_t words[6] = {w[0], w[1], w[2], w[3], w[4], 0};
  const DecodedDraw d = DecodeDraw(words);
  EXPECT_EQ(d.week, 17);
  EXPECT_EQ(d.year_code, 98);
  EXPECT_EQ(d.numbers, (Row{3, 7, 12, 19, 33, 49}));
  EXPECT_EQ(d.zusatzzahl, 25);
}

TEST(DrawStoreTest, StoreDrawTakesTwoDigitYearsAndRefusesBadInput) {
  AppState state;
  EXPECT_TRUE(StoreDraw(state, 1, 5, {1, 2, 3, 4, 5, 6}, 7, 0));
  EXPECT_EQ(DecodeDrawAt(state, 0).year_code, 105);
  EXPECT_TRUE(StoreDraw(state, 1, 99, {1, 2, 3, 4, 5, 6}, 7, 6));
  EXPECT_EQ(DecodeDrawAt(state, 6).year_code, 99);
  EXPECT_EQ(DrawStoreEnd(state), 12);
  EXPECT_FALSE(StoreDraw(state, 0, 99, {1, 2, 3, 4, 5, 6}, 7, 12));
  EXPECT_FALSE(StoreDraw(state, 54, 99, {1, 2, 3, 4, 5, 6}, 7, 12));
  EXPECT_EQ(DrawStoreEnd(state), 12);
}

TEST(DrawStoreTest, FullStoreRefusesAnotherDrawAndKeepsItsEndRecord) {
  AppState state;
  for (int k = 0; k < kMaxDraws; ++k) {
    ASSERT_TRUE(StoreDraw(state, 1 + k % 53, 50 + (k / 53) % 100,
                          {1, 2, 3, 4, 5, 6}, 50, k * kWordsPerDraw));
  }
  EXPECT_EQ(DrawCount(state), kMaxDraws);
  EXPECT_FALSE(StoreDraw(state, 1, 50, {1, 2, 3, 4, 5, 6}, 50,
                         kMaxDraws * kWordsPerDraw));
  EXPECT_EQ(state.DrawStore[kMaxDraws * kWordsPerDraw], 0);
  ClearDrawStore(state);
  EXPECT_EQ(DrawStoreEnd(state), 0);
}

TEST(RangePositionTest, SplitsWithWeek53Rule) {
  struct Case {
    int position, week, year_code;
  };
  constexpr Case kCases[] = {
      {2651, 1, 50},             // 01/1950
      {53 * 96 + 53, 53, 96},    // remainder 0: week 53 of 1996
      {53 * 97 + 1, 1, 97},      // the position after it
      {53 * 149 + 53, 53, 149},  // 53/2049
  };
  for (const Case& c : kCases) {
    const WeekYear wy = SplitRangePosition(c.position);
    EXPECT_EQ(wy.week, c.week) << c.position;
    EXPECT_EQ(wy.year_code, c.year_code) << c.position;
    EXPECT_EQ(MakeRangePosition(wy.week, wy.year_code), c.position);
  }
  EXPECT_EQ(MakeRangePosition(1, 97) - MakeRangePosition(53, 96), 1);
}

TEST(EvaluationRangeTest, FlagsFollowStartAndEnd) {
  struct Probe {
    int week, year_code;
    bool inside;
  };
  struct Case {
    const char* name;
    int start, end;
    std::vector<Probe> probes;
  };
  const std::vector<Case> cases = {
      {"start equals end",
       MakeRangePosition(7, 96),
       MakeRangePosition(7, 96),
       {{7, 96, true}, {6, 96, false}, {8, 96, false}, {7, 97, false}}},
      {"within one year",
       MakeRangePosition(10, 99),
       MakeRangePosition(20, 99),
       {{9, 99, false},
        {10, 99, true},
        {20, 99, true},
        {21, 99, false},
        {15, 100, false}}},
      {"week 53 then week 1",
       MakeRangePosition(53, 98),
       MakeRangePosition(1, 99),
       {{52, 98, false}, {53, 98, true}, {1, 99, true}, {2, 99, false}}},
      {"across the century",
       MakeRangePosition(40, 99),
       MakeRangePosition(2, 101),
       {{39, 99, false},
        {40, 99, true},
        {1, 100, true},
        {53, 100, true},
        {2, 101, true},
        {3, 101, false},
        {40, 149, false},
        {40, 50, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AppState state;
    SetEvaluationRange(state, c.start, c.end);
    int index = 0;
    for (const Probe& p : c.probes) {
      ASSERT_TRUE(
          StoreDraw(state, p.week, p.year_code, {1, 2, 3, 4, 5, 6}, 50, index));
      EXPECT_EQ(IsDrawInRange(state, index), p.inside)
          << p.week << "/" << p.year_code;
      index += kWordsPerDraw;
    }
  }
}

TEST(ScoreDrawsTest, HitClassesWithZusatzzahlRules) {
  AppState state;
  // Marked: 1..6 and 10 (the Zusatzzahl candidate).
  MarkRow(state, {1, 2, 3, 4, 5, 6, 10});
  AddDraws(state, {
                      "01/2000  1 2 3 4 5 6 +10",       // 6
                      "02/2000  1 2 3 4 5 40 +10",      // 5 + Zusatzzahl = 7
                      "03/2000  1 2 3 4 5 40 +41",      // 5
                      "04/2000  1 2 3 4 40 41 +10",     // 4 + Zusatzzahl = 4
                      "05/2000  1 2 3 40 41 42 +10",    // 3 + Zusatzzahl = 8
                      "06/2000  1 2 3 40 41 42 +43",    // 3
                      "07/2000  1 2 40 41 42 43 +10",   // 2 + Zusatzzahl = 2
                      "08/2000  1 2 3 40 41 42",        // Zusatzzahl 50: 3
                      "09/2000  40 41 42 43 44 45 +1",  // 0
                      "10/2000  1 2 3 4 5 6 +10",       // outside the range
                  });
  SetEvaluationRange(state, MakeRangePosition(1, 100),
                     MakeRangePosition(9, 100));
  ResetHitClassCounts(state);
  ScoreDraws(state);
  const int expected_w5[] = {6, 7, 5, 4, 8, 3, 2, 3, 0, 0};
  for (int k = 0; k < 10; ++k) {
    EXPECT_EQ(state.DrawStore[k * kWordsPerDraw + 5], expected_w5[k]) << k;
  }
  EXPECT_EQ(state.HitClassCounts, (HitCounts{1, 0, 1, 2, 1, 1, 1, 1, 1}));
  EXPECT_EQ(DrawsInRange(state), 9);

  // The same pass against another mask writes nothing: w5 and the marked
  // row's counts stay.
  const AppState before = state;
  EXPECT_EQ(CountHitClasses(state, MaskOf({40, 41, 42, 43, 44, 45})),
            (HitCounts{1, 2, 1, 2, 1, 0, 1, 0, 1}));
  EXPECT_EQ(state.DrawStore, before.DrawStore);
  EXPECT_EQ(state.HitClassCounts, before.HitClassCounts);
}

TEST(ScoreDrawsTest, ZusatzzahlFiftyNeverScoresEvenWithAllMarked) {
  AppState state;
  for (int n = 1; n <= 49; ++n)
    MarkNumber(state, n);
  ReadNumberField(state);
  AddDraws(state, {"01/2000  1 2 3 4 5 6"});
  SetEvaluationRange(state, MakeRangePosition(1, 100),
                     MakeRangePosition(1, 100));
  ResetHitClassCounts(state);
  ScoreDraws(state);
  EXPECT_EQ(state.HitClassCounts[6], 1);
}

TEST(NumberFieldTest, NumberRangeUnmarksNumbersAboveN) {
  AppState state;
  MarkRow(state, {3, 30, 35, 49});
  EXPECT_EQ(state.MarkedCount, 4);
  state.NumberRangeMax = 30;
  ApplyNumberRange(state);
  EXPECT_EQ(state.MarkedCount, 2);
  EXPECT_EQ(state.MarkedNumbers[1], 3);
  EXPECT_EQ(state.MarkedNumbers[2], 30);
  EXPECT_EQ(MaskContains(35, state.MarkedMask), 0);
  EXPECT_FALSE(IsMarked(state, 49));
  ClearNumberField(state);
  ReadNumberField(state);
  EXPECT_EQ(state.MarkedCount, 0);
}

}  // namespace
}  // namespace zp
