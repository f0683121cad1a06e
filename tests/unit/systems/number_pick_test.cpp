#include "systems/number_pick.h"

#include <gtest/gtest.h>

namespace zp {
namespace {

TEST(NumberPickTest, ToggleAddsAndTakesAway) {
  NumberPick pick;
  pick.Toggle(49);
  pick.Toggle(3);
  pick.Toggle(17);
  pick.Toggle(3);
  EXPECT_EQ(pick.Numbers(), (std::vector<int>{17, 49}));
  EXPECT_EQ(pick.Count(), 2);
  EXPECT_TRUE(pick.Holds(49));
  EXPECT_FALSE(pick.Holds(3));
  // Outside 1..49 nothing changes.
  pick.Toggle(0);
  pick.Toggle(50);
  EXPECT_EQ(pick.Count(), 2);
  EXPECT_FALSE(pick.Holds(50));
  pick.Set({5, 1, 60});
  EXPECT_EQ(pick.Numbers(), (std::vector<int>{1, 5}));
  pick.Clear();
  EXPECT_EQ(pick.Count(), 0);
}

TEST(NumberPickTest, KeysAreAlwaysAmongTheNumbers) {
  NumberPick pick;
  pick.Set({1, 2, 3, 4, 5, 6, 7});
  pick.ToggleKey(3);
  pick.ToggleKey(9);  // a key that was no number becomes one
  EXPECT_EQ(pick.Keys(), (std::vector<int>{3, 9}));
  EXPECT_EQ(pick.Count(), 8);
  pick.ToggleKey(9);  // a plain number again, still picked
  EXPECT_EQ(pick.Keys(), (std::vector<int>{3}));
  EXPECT_TRUE(pick.Holds(9));
  pick.Toggle(3);  // a number taken away takes its key with it
  EXPECT_TRUE(pick.Keys().empty());
  pick.Toggle(3);
  EXPECT_FALSE(pick.HoldsKey(3));
  pick.SetKeys({1, 2, 40});  // 40 is no number: left out
  EXPECT_EQ(pick.Keys(), (std::vector<int>{1, 2}));
  pick.Set({2, 5, 6, 7, 8, 9, 10});  // 1 goes, and with it its key
  EXPECT_EQ(pick.Keys(), (std::vector<int>{2}));
  pick.ToggleKey(0);
  pick.ToggleKey(50);
  EXPECT_EQ(pick.Keys(), (std::vector<int>{2}));
  pick.Clear();
  EXPECT_TRUE(pick.Keys().empty());
  EXPECT_EQ(pick.Count(), 0);
}

TEST(NumberTextTest, ParsesListsAndRefusesTheRest) {
  struct Case {
    const char* text;
    std::optional<std::vector<int>> numbers;
  };
  const Case cases[] = {
      {"", std::vector<int>{}},
      {"   ", std::vector<int>{}},
      {"3 8 11", std::vector<int>{3, 8, 11}},
      {"11,3, 8", std::vector<int>{3, 8, 11}},
      {" 49;1 ,,2 ", std::vector<int>{1, 2, 49}},
      {"07", std::vector<int>{7}},
      {"1 2 x", std::nullopt},
      {"1 2 3a", std::nullopt},
      {"0", std::nullopt},
      {"50", std::nullopt},
      {"1234", std::nullopt},
      {"5 5", std::nullopt},
      {"-3", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ParseNumberText(c.text), c.numbers) << '"' << c.text << '"';
}

TEST(NumberTextTest, TextReadsBack) {
  const std::vector<int> numbers = {1, 9, 23, 49};
  EXPECT_EQ(NumberText(numbers), "1 9 23 49");
  EXPECT_EQ(ParseNumberText(NumberText(numbers)), numbers);
  EXPECT_EQ(NumberText({}), "");
}

}  // namespace
}  // namespace zp
