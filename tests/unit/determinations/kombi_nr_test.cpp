/*
 * Checks that KombiNrOfRow and RowOfKombiNr are inverses and that rows are numbered from 1 in
 * lexicographic order. Known pairs fix the numbering, small ranges are walked completely with
 * NextRowInOrder, and large ones are sampled. RowOfKombiNr takes its number by reference and sets
 * it to 1 when it is out of range, so the tests pass a copy and check it afterwards.
 */
#include "determinations/kombi_nr.h"

#include <cstdint>
#include <initializer_list>
#include <limits>

#include <gtest/gtest.h>

namespace zp {
namespace {

// Each number must be above its predecessor and at most n, which also excludes duplicates: after a
// 3 the lower bound is 4.
testing::AssertionResult IsRowOf(const Row& row, int n) {
  for (int i = 0; i < 6; ++i) {
    const int lower = i == 0 ? 1 : row[i - 1] + 1;
    if (row[i] < lower || row[i] > n) {
      return testing::AssertionFailure() << "number " << i << " is " << row[i];
    }
  }
  return testing::AssertionSuccess();
}

TEST(KombiNrTest, KnownRows) {
  struct Case {
    Row row;
    int n;
    std::int32_t kombi_nr;
  };
  // With 1 2 3 4 5 fixed, the last number runs from 6 to 49, which makes 44 rows, so 1 2 3 4 6 7
  // is number 45. The 1712304 rows that start with 1 come before 2 3 4 5 6 7.
  const Case kCases[] = {
      {{1, 2, 3, 4, 5, 6}, 49, 1},
      {{1, 2, 3, 4, 5, 7}, 49, 2},
      {{1, 2, 3, 4, 5, 49}, 49, 44},
      {{1, 2, 3, 4, 6, 7}, 49, 45},
      {{2, 3, 4, 5, 6, 7}, 49, 1712305},
      {{3, 11, 19, 25, 38, 45}, 49, 4085567},
      {{44, 45, 46, 47, 48, 49}, 49, 13983816},
      {{1, 2, 3, 4, 5, 6}, 20, 1},
      {{15, 16, 17, 18, 19, 20}, 20, 38760},
      {{25, 26, 27, 28, 29, 30}, 30, 593775},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.kombi_nr);
    EXPECT_EQ(KombiNrOfRow(c.row, c.n), c.kombi_nr);
    std::int32_t k = c.kombi_nr;
    EXPECT_EQ(RowOfKombiNr(k, c.n), c.row);
    EXPECT_EQ(k, c.kombi_nr);
  }
  EXPECT_EQ(MaxKombiNr(49), 13983816);
  EXPECT_EQ(MaxKombiNr(30), 593775);
  EXPECT_EQ(MaxKombiNr(12), 924);
}

TEST(KombiNrTest, CountsRowsInLexicographicOrder) {
  for (int n : {6, 12, 30}) {
    SCOPED_TRACE(n);
    Row row{1, 2, 3, 4, 5, 6};
    std::int32_t expected = 1;
    do {
      ASSERT_EQ(KombiNrOfRow(row, n), expected);
      ++expected;
    } while (NextRowInOrder(row, n));
    // The counter ends one past the last row. For n = 6 there is a single row, so it stops at 2.
    EXPECT_EQ(expected - 1, MaxKombiNr(n));
  }
}

TEST(KombiNrTest, InverseForEveryKombiNrOfTwelve) {
  constexpr int kN = 12;
  Row expected{1, 2, 3, 4, 5, 6};
  for (std::int32_t k = 1; k <= MaxKombiNr(kN); ++k) {
    std::int32_t asked = k;
    ASSERT_EQ(RowOfKombiNr(asked, kN), expected) << "k = " << k;
    ASSERT_EQ(asked, k);
    NextRowInOrder(expected, kN);
  }
}

TEST(KombiNrTest, InverseAcrossTheRange) {
  constexpr int kSamples = 2000;
  for (int n : {30, 49}) {
    const std::int32_t max = MaxKombiNr(n);
    for (int i = 0; i < kSamples; ++i) {
      // Spreads the samples evenly with both ends included: i = 0 gives 1, i = 1999 gives max. The
      // product reaches about 2.8e10 for 49 numbers and needs the long long.
      const std::int32_t k = static_cast<std::int32_t>(
          1 + static_cast<long long>(max - 1) * i / (kSamples - 1));
      std::int32_t asked = k;
      const Row row = RowOfKombiNr(asked, n);
      ASSERT_TRUE(IsRowOf(row, n)) << "n = " << n << ", k = " << k;
      ASSERT_EQ(KombiNrOfRow(row, n), k) << "n = " << n;
      ASSERT_EQ(asked, k);
    }
  }
}

TEST(KombiNrTest, OutsideTheRangeGivesTheFirstRow) {
  const Row first{1, 2, 3, 4, 5, 6};
  for (int n : {30, 49}) {
    for (std::int32_t k :
         {0, -5, MaxKombiNr(n) + 1, std::numeric_limits<std::int32_t>::min(),
          std::numeric_limits<std::int32_t>::max()}) {
      SCOPED_TRACE(k);
      std::int32_t asked = k;
      EXPECT_EQ(RowOfKombiNr(asked, n), first);
      EXPECT_EQ(asked, 1);
    }
  }
  // The highest number itself is still in range and must not fall back to the first row.
  std::int32_t last = MaxKombiNr(30);
  EXPECT_EQ(RowOfKombiNr(last, 30), (Row{25, 26, 27, 28, 29, 30}));
}

}  // namespace
}  // namespace zp
