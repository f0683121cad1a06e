#include "maintenance/draw_entry.h"

#include <vector>

#include <gtest/gtest.h>

#include "core/app_state.h"
#include "core/draw_store.h"
#include "core/file_operations.h"
#include "tests/unit/support/draw_notation.h"

namespace zp {
namespace {

int PositionOf(int week, int year) {
  return MakeRangePosition(week, year - 1900);
}

std::vector<DecodedDraw> AllDraws(const AppState& state) {
  std::vector<DecodedDraw> draws;
  for (int i = 0; state.DrawStore[i] != 0; i += kWordsPerDraw)
    draws.push_back(DecodeDrawAt(state, i));
  return draws;
}

class DrawEntryTest : public ::testing::Test {
 protected:
  DrawEntryTest() {
    test::AddDraws(
        state, {"51/1999  1 2 3 4 5 6 +7", "52/1999  3 9 17 22 38 41",
                "01/2000  10 20 30 40 45 49 +11", "52/1999  8 9 10 11 12 13"});
    SetEvaluationRange(state, PositionOf(51, 1999), PositionOf(1, 2000));
    state.StoreIsNew = false;
  }

  AppState state;
};

TEST_F(DrawEntryTest, FindDrawTakesTheFirstMatchOrTheEndRecord) {
  const FoundDraw first = FindDraw(state, 52, 99);
  EXPECT_TRUE(first.found);
  EXPECT_EQ(first.word_index, 6);
  EXPECT_EQ(first.numbers, (Row{3, 9, 17, 22, 38, 41}));
  EXPECT_EQ(first.zusatzzahl, kNoZusatzzahl);

  // Two-digit years below 50 are 20xx.
  const FoundDraw y2000 = FindDraw(state, 1, 0);
  EXPECT_TRUE(y2000.found);
  EXPECT_EQ(y2000.word_index, 12);
  EXPECT_EQ(y2000.zusatzzahl, 11);

  for (auto [week, year] : {std::pair{2, 0}, {53, 99}, {51, 49}, {0, 0}}) {
    SCOPED_TRACE(testing::Message() << week << "/" << year);
    const FoundDraw none = FindDraw(state, week, year);
    EXPECT_FALSE(none.found);
    EXPECT_EQ(none.word_index, 24);
    EXPECT_EQ(none.numbers, Row{});
    EXPECT_EQ(none.zusatzzahl, 0);
  }
}

TEST(DrawValidationTest, NumbersAndZusatzzahlWithinTheRange) {
  struct Case {
    Row numbers;
    int zusatzzahl;
    int number_range;
    int stored;  // -1: refused
  };
  constexpr Case kCases[] = {
      {{3, 9, 17, 22, 38, 41}, 0, 49, kNoZusatzzahl},
      {{41, 3, 38, 9, 22, 17}, 12, 49, 12},  // any order
      {{3, 9, 17, 22, 38, 41}, 49, 49, 49},
      {{3, 9, 17, 22, 38, 41}, 38, 49, -1},  // Zusatzzahl among the six
      {{3, 9, 17, 22, 38, 38}, 0, 49, -1},   // twice
      {{0, 9, 17, 22, 38, 41}, 0, 49, -1},
      {{1, 9, 17, 22, 38, 50}, 0, 49, -1},
      {{1, 9, 17, 22, 38, 46}, 0, 45, -1},  // above N
      {{1, 9, 17, 22, 38, 45}, 0, 45, kNoZusatzzahl},
      {{1, 9, 17, 22, 38, 45}, 46, 45, -1},
      {{1, 9, 17, 22, 38, 45}, 50, 49, -1},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message()
                 << c.numbers[0] << " " << c.numbers[5] << " +" << c.zusatzzahl
                 << " N " << c.number_range);
    const auto stored =
        StoredZusatzzahl(c.numbers, c.zusatzzahl, c.number_range);
    EXPECT_EQ(stored.value_or(-1), c.stored);
  }
}

TEST_F(DrawEntryTest, AddAppendsNewDrawsOnly) {
  const DrawInput fresh{2, 0, {41, 3, 38, 9, 22, 17}, 0};
  EXPECT_EQ(AddNewDraw(state, fresh), StoreOutcome::kStored);
  EXPECT_TRUE(state.FileModified);
  auto draws = AllDraws(state);
  ASSERT_EQ(draws.size(), 5u);
  EXPECT_EQ(draws[4].week, 2);
  EXPECT_EQ(draws[4].year_code, 100);
  EXPECT_EQ(draws[4].numbers, (Row{3, 9, 17, 22, 38, 41}));
  EXPECT_EQ(draws[4].zusatzzahl, kNoZusatzzahl);

  // Refusals store nothing and leave the flag alone.
  state.FileModified = false;
  struct Case {
    DrawInput input;
    StoreOutcome outcome;
  };
  const Case kCases[] = {
      {{1, 0, {1, 2, 3, 4, 5, 6}, 0}, StoreOutcome::kDrawExists},
      {{3, 0, {1, 2, 3, 4, 5, 6}, 6}, StoreOutcome::kInvalidNumbers},
      {{54, 0, {1, 2, 3, 4, 5, 6}, 0}, StoreOutcome::kInvalidWeek},
      {{0, 0, {1, 2, 3, 4, 5, 6}, 0}, StoreOutcome::kInvalidWeek},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.input.week);
    EXPECT_EQ(AddNewDraw(state, c.input), c.outcome);
  }
  EXPECT_EQ(AllDraws(state).size(), 5u);
  EXPECT_FALSE(state.FileModified);
  EXPECT_EQ(AllDraws(state)[2].numbers, (Row{10, 20, 30, 40, 45, 49}));
}

TEST_F(DrawEntryTest, CorrectionReplacesInPlaceOrAppends) {
  const DrawInput changed{52, 99, {3, 9, 17, 22, 38, 42}, 5};
  EXPECT_EQ(CorrectDraw(state, changed), StoreOutcome::kStored);
  EXPECT_TRUE(state.FileModified);
  auto draws = AllDraws(state);
  ASSERT_EQ(draws.size(), 4u);
  EXPECT_EQ(draws[1].numbers, (Row{3, 9, 17, 22, 38, 42}));
  EXPECT_EQ(draws[1].zusatzzahl, 5);
  // The order of the store is unchanged; the second 52/1999 is untouched.
  EXPECT_EQ(draws[0].week, 51);
  EXPECT_EQ(draws[2].year_code, 100);
  EXPECT_EQ(draws[3].numbers, (Row{8, 9, 10, 11, 12, 13}));

  EXPECT_EQ(CorrectDraw(state, {9, 0, {1, 2, 3, 4, 5, 6}, 0}),
            StoreOutcome::kStored);
  ApplyCorrectedDraw(state);
  EXPECT_EQ(AllDraws(state).size(), 5u);
  EXPECT_EQ(state.LastDrawIndex, 4);

  const auto before = state.DrawStore;
  EXPECT_EQ(CorrectDraw(state, {60, 99, {1, 2, 3, 4, 5, 6}, 0}),
            StoreOutcome::kInvalidWeek);
  EXPECT_EQ(CorrectDraw(state, {52, 99, {1, 2, 3, 4, 5, 5}, 0}),
            StoreOutcome::kInvalidNumbers);
  // The date is checked first: a week without a draw empties the numbers.
  EXPECT_EQ(CorrectDraw(state, {0, 99, {}, 0}), StoreOutcome::kInvalidWeek);
  EXPECT_EQ(state.DrawStore, before);
}

TEST(DrawEntryStoreTest, FullStoreRefusesAnotherDraw) {
  AppState state;
  for (int k = 0; k < kMaxDraws; ++k) {
    ASSERT_TRUE(
        StoreDraw(state, 1, 90, {1, 2, 3, 4, 5, 6}, 50, k * kWordsPerDraw));
  }
  const DrawInput input{2, 90, {1, 2, 3, 4, 5, 6}, 0};
  EXPECT_EQ(AddNewDraw(state, input), StoreOutcome::kStoreFull);
  EXPECT_EQ(CorrectDraw(state, input), StoreOutcome::kStoreFull);
  EXPECT_FALSE(state.FileModified);
  EXPECT_EQ(DrawCount(state), kMaxDraws);
  EXPECT_EQ(OutcomeMessage(StoreOutcome::kStoreFull), kStoreFullMessage);
}

TEST(DrawEntryMessageTest, RefusalTexts) {
  EXPECT_EQ(OutcomeMessage(StoreOutcome::kInvalidNumbers),
            "Unzulässige oder doppelte Zahlen");
  EXPECT_EQ(OutcomeTitle(StoreOutcome::kInvalidNumbers), "Eingabefehler!");
  EXPECT_EQ(OutcomeMessage(StoreOutcome::kInvalidWeek), "Unzulässige Woche");
  EXPECT_EQ(OutcomeTitle(StoreOutcome::kInvalidWeek), "Eingabefehler!");
  EXPECT_EQ(OutcomeMessage(StoreOutcome::kDrawExists),
            "Es können nur neue Reihen hinzugefügt werden!");
  EXPECT_EQ(OutcomeTitle(StoreOutcome::kDrawExists), "");
  EXPECT_EQ(OutcomeMessage(StoreOutcome::kStored), "");
}

TEST(ProposedDateTest, WeekAfterTheEndOfTheRange) {
  struct Case {
    int end_week;
    int end_year;
    bool store_is_new;
    int week;
    int year_code;
  };
  constexpr Case kCases[] = {
      {51, 1996, false, 52, 96}, {52, 1996, false, 53, 96},
      {53, 1996, false, 1, 97},  {53, 1999, false, 1, 100},
      {7, 1996, true, 7, 96},    // a new file starts at its start week
      {53, 1996, true, 53, 96},  // ... also in week 53
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.end_week << "/" << c.end_year
                                    << (c.store_is_new ? " new" : ""));
    AppState state;
    const int end = PositionOf(c.end_week, c.end_year);
    SetEvaluationRange(state, end, end);
    state.StoreIsNew = c.store_is_new;
    const WeekYear proposed = ProposedAddDate(state);
    EXPECT_EQ(proposed.week, c.week);
    EXPECT_EQ(proposed.year_code, c.year_code);
  }
  // Week 53 changed to 01 moves to the next year.
  EXPECT_EQ(YearCodeAfterWeekEntry("01", 96), 97);
  EXPECT_EQ(YearCodeAfterWeekEntry("53", 96), 96);
  EXPECT_EQ(YearCodeAfterWeekEntry("1", 96), 96);
  // 2050 does not exist for the store: its two digits would read as 1950.
  EXPECT_EQ(YearCodeAfterWeekEntry("01", 149), 149);
}

TEST(ProposedDateTest, NothingIsAddedAfterTheLastWeekOf2049) {
  AppState state;
  state.StoreIsNew = false;
  SetEvaluationRange(state, PositionOf(1, 2049), PositionOf(52, 2049));
  EXPECT_TRUE(CanAddAfterRangeEnd(state));
  EXPECT_EQ(ProposedAddDate(state).week, 53);
  SetEvaluationRange(state, PositionOf(1, 2049), PositionOf(53, 2049));
  EXPECT_FALSE(CanAddAfterRangeEnd(state));
}

TEST(ProposedDateTest, CorrectionStartsAtTheRangeStart) {
  AppState state;
  SetEvaluationRange(state, PositionOf(53, 1996), PositionOf(8, 1998));
  const WeekYear proposed = ProposedEditDate(state);
  EXPECT_EQ(proposed.week, 53);
  EXPECT_EQ(proposed.year_code, 96);
}

TEST(FieldTextTest, TwoCharacterFields) {
  EXPECT_EQ(NumberFieldText(7), " 7");
  EXPECT_EQ(NumberFieldText(49), "49");
  EXPECT_EQ(NumberFieldText(0), "");
  EXPECT_EQ(NumberFieldText(50), "");
  EXPECT_EQ(ZusatzzahlFieldText(50), "..");
  EXPECT_EQ(ZusatzzahlFieldText(0), "..");
  EXPECT_EQ(ZusatzzahlFieldText(9), " 9");
  EXPECT_EQ(WeekFieldText(7), "07");
  EXPECT_EQ(WeekFieldText(53), "53");
  EXPECT_EQ(PaddedOnLeave("1"), "01");
  EXPECT_EQ(PaddedOnLeave("12"), "12");
  EXPECT_EQ(PaddedOnLeave(""), "");
}

TEST(AddedDrawTest, FirstDrawOfANewFileOpensTheRange) {
  AppState state;
  CreateNewFile(state, 42, PositionOf(7, 1996));
  ASSERT_TRUE(StoreDraw(state, 9, 96, {1, 2, 3, 4, 5, 6}, 50, 0));
  ApplyAddedDraw(state, 9, 96);
  EXPECT_FALSE(state.StoreIsNew);
  EXPECT_EQ(state.StartPosition, PositionOf(9, 1996));
  EXPECT_EQ(state.EndPosition, PositionOf(9, 1996));
  EXPECT_EQ(state.RangeDialogStart, PositionOf(9, 1996));
  EXPECT_EQ(state.StartWeek, 9);
  EXPECT_EQ(state.EndWeek, 9);
  EXPECT_EQ(state.LastDrawIndex, 0);
}

TEST(AddedDrawTest, LaterDrawMovesTheEndAndAppliesMovedBars) {
  AppState state;
  test::AddDraws(state, {"01/1990  1 2 3 4 5 6", "30/1996  1 2 3 4 5 7"});
  SetEvaluationRange(state, PositionOf(1, 1990), PositionOf(30, 1996));
  state.StoreIsNew = false;
  // The start bar was moved and the range dialog cancelled.
  state.RangeDialogStart = PositionOf(1, 1993);
  ASSERT_TRUE(StoreDraw(state, 31, 96, {1, 2, 3, 4, 5, 8}, 50, 12));
  ApplyAddedDraw(state, 31, 96);
  EXPECT_EQ(state.EndPosition, PositionOf(31, 1996));
  EXPECT_EQ(state.StartPosition, PositionOf(1, 1990));
  EXPECT_EQ(state.StartYearCode, 93);
  EXPECT_EQ(state.EndWeek, 31);
  EXPECT_EQ(state.LastDrawIndex, 2);
}

}  // namespace
}  // namespace zp
