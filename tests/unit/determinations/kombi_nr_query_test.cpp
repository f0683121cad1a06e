/*
 * Checks the random choice of a KombiNr and the marking of the row that belongs to one.
 * RandomKombiNr takes the generator from the caller, so fixed seeds make the runs repeatable.
 * MarkRowOfKombiNr replaces the marks and returns the row it has marked.
 */
#include "determinations/kombi_nr_query.h"

#include <cstdint>
#include <random>
#include <set>

#include <gtest/gtest.h>

#include "core/draw_store.h"
#include "tests/unit/support/draw_notation.h"

namespace zp {
namespace {

TEST(RandomKombiNrTest, UniformOverEveryKombiNrOfTheRange) {
  struct Case {
    int n;
    std::int32_t highest;
  };
  // The highest KombiNr is the number of six-number rows out of n: 7 over 6 is 7, 8 over 6 is 28.
  constexpr Case kCases[] = {{6, 1}, {7, 7}, {8, 28}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.n);
    std::mt19937 generator{12345};
    std::set<std::int32_t> seen;
    for (int i = 0; i < 2000; ++i) {
      const std::int32_t k = RandomKombiNr(generator, c.n);
      ASSERT_GE(k, 1);
      ASSERT_LE(k, c.highest);
      seen.insert(k);
    }
    EXPECT_EQ(static_cast<std::int32_t>(seen.size()), c.highest);
  }
  std::mt19937 generator{7};
  for (int i = 0; i < 2000; ++i) {
    const std::int32_t k = RandomKombiNr(generator, 49);
    ASSERT_GE(k, 1);
    ASSERT_LE(k, 13983816);
  }
}

TEST(MarkRowOfKombiNrTest, ReplacesTheMarkedRow) {
  struct Case {
    std::int32_t k;
    Row row;
  };
  // Numbers outside 1 to 13983816 fall back to the first row.
  constexpr Case kCases[] = {
      {13983816, {44, 45, 46, 47, 48, 49}},
      {4085567, {3, 11, 19, 25, 38, 45}},
      {1, {1, 2, 3, 4, 5, 6}},
      {0, {1, 2, 3, 4, 5, 6}},
      {13983817, {1, 2, 3, 4, 5, 6}},
      {99999999, {1, 2, 3, 4, 5, 6}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.k);
    AppState state;
    // Seven marks, some shared with the first case's row, show that surplus ones are removed.
    test::MarkRow(state, {2, 7, 30, 44, 47, 48, 49});
    EXPECT_EQ(MarkRowOfKombiNr(state, c.k), c.row);
    ASSERT_EQ(state.MarkedCount, 6);
    for (int i = 0; i < 6; ++i)
      EXPECT_EQ(state.MarkedNumbers[i + 1], c.row[i]);
    int marked = 0;
    for (int n = 1; n <= 49; ++n)
      marked += IsMarked(state, n) ? 1 : 0;
    EXPECT_EQ(marked, 6);
  }
}

}  // namespace
}  // namespace zp
