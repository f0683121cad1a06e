#include "determinations/combination_search.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/draw_store.h"
#include "tests/unit/support/draw_notation.h"
#include "tests/unit/support/recording_host.h"

namespace zp {
namespace {

using test::AddDraws;
using RecordingHost = test::RecordingFindingsHost<std::vector<std::string>>;
using Lines = std::vector<std::string>;

TEST(EndDigitsMatchTest, PatternsReadFromTheRight) {
  struct Case {
    const char* pattern;
    long long value;
    bool matches;
  };
  constexpr Case kCases[] = {
      {"", 5, true},          {"?", 5, true},          {"?", 4085567, true},
      {"7", 17, true},        {"7", 71, false},        {"?0", 10, true},
      {"?0", 100, true},      {"?0", 0, false},        {"?0", 15, false},
      {"2?7", 4085267, true}, {"2?7", 4085567, false}, {"123", 12, false},
      {"????", 999, false},   {"5", -5, true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.pattern) + " " + std::to_string(c.value));
    EXPECT_EQ(EndDigitsMatch(c.pattern, c.value), c.matches);
  }
}

TEST(CombinationSearchTextTest, LinesAndCount) {
  const DecodedDraw draw{23, 95, {3, 11, 19, 25, 38, 45}, 12};
  EXPECT_EQ(KombiNrSearchLine(draw, 4085567),
            "KombiNr   4.085.567 :   3 11 19 25 38 45 / 12 - 23/95");
  EXPECT_EQ(KombiNrSearchLine(draw, 13983816),
            "KombiNr  13.983.816 :   3 11 19 25 38 45 / 12 - 23/95");
  const DecodedDraw no_zusatz{1, 103, {1, 2, 3, 4, 5, 6}, kNoZusatzzahl};
  EXPECT_EQ(KombiNrSearchLine(no_zusatz, 1),
            "KombiNr           1 :   1  2  3  4  5  6 / .. -  1/03");
  EXPECT_EQ(SumSearchLine(draw, 141),
            "Summe  141 :   3 11 19 25 38 45 / 12 - 23/95");
  EXPECT_EQ(SumSearchLine(no_zusatz, 21),
            "Summe   21 :   1  2  3  4  5  6 / .. -  1/03");
  EXPECT_EQ(CombinationCountText(0), "");
  EXPECT_EQ(CombinationCountText(12), "Anzahl =  12");
}

class CombinationSearchTest : public ::testing::Test {
 protected:
  CombinationSearchTest() {
    AddDraws(state_, {
                         "10/1980  1 2 3 4 5 7",  // before the range
                         "23/1995  3 11 19 25 38 45 +12",
                         " 1/2000  1 2 3 4 5 6",
                         " 2/2000  1 2 3 4 5 49 +7",
                         " 3/2000  1 2 3 4 6 7",
                         " 4/2000  1 2 3 4 5 6 +9",
                         " 5/2000  40 42 44 45 47 49",
                         " 6/2000  1 2 3 4 5 15",
                     });
    SetEvaluationRange(state_, MakeRangePosition(1, 90), kLastRangePosition);
  }

  Lines ByKombiNr(std::int32_t from, std::int32_t to, const char* pattern) {
    return SearchByKombiNr(state_, {from, to, pattern}, host_);
  }
  Lines BySum(std::int32_t from, std::int32_t to, const char* pattern) {
    return SearchBySum(state_, {from, to, pattern}, host_);
  }

  AppState state_;
  RecordingHost host_;
};

constexpr const char* kKombiNr1Plus9 =
    "KombiNr           1 :   1  2  3  4  5  6 /  9 -  4/00";
constexpr const char* kKombiNr1 =
    "KombiNr           1 :   1  2  3  4  5  6 / .. -  1/00";
constexpr const char* kKombiNr10 =
    "KombiNr          10 :   1  2  3  4  5 15 / .. -  6/00";
constexpr const char* kKombiNr44 =
    "KombiNr          44 :   1  2  3  4  5 49 /  7 -  2/00";
constexpr const char* kKombiNr45 =
    "KombiNr          45 :   1  2  3  4  6  7 / .. -  3/00";
constexpr const char* kKombiNrBig =
    "KombiNr   4.085.567 :   3 11 19 25 38 45 / 12 - 23/95";

TEST_F(CombinationSearchTest, KombiNrRangeAndEndDigits) {
  struct Case {
    std::int32_t from;
    std::int32_t to;
    const char* pattern;
    Lines lines;
  };
  const Case kCases[] = {
      {1,
       100000,
       "?",
       {kKombiNr1Plus9, kKombiNr1, kKombiNr10, kKombiNr44, kKombiNr45}},
      {1,
       100000,
       "  ",
       {kKombiNr1Plus9, kKombiNr1, kKombiNr10, kKombiNr44, kKombiNr45}},
      {1, 13983816, "7", {kKombiNrBig}},
      {1, 13983816, "?0", {kKombiNr10}},
      {1, 13983816, " 4 ", {kKombiNr44}},
      {1, 13983816, "123456789", {}},
      {2, 44, "?", {kKombiNr10, kKombiNr44}},
      {45, 44, "", {}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::to_string(c.from) + ".." + std::to_string(c.to) + " '" +
                 c.pattern + "'");
    EXPECT_EQ(ByKombiNr(c.from, c.to, c.pattern), c.lines);
  }
}

TEST_F(CombinationSearchTest, SumsOrderedBySumAndSmallestSumOnly) {
  EXPECT_EQ(BySum(21, 21, "?"),
            (Lines{"Summe   21 :   1  2  3  4  5  6 /  9 -  4/00",
                   "Summe   21 :   1  2  3  4  5  6 / .. -  1/00"}));
  EXPECT_EQ(BySum(1, 300, "?"),
            (Lines{"Summe   21 :   1  2  3  4  5  6 /  9 -  4/00",
                   "Summe   21 :   1  2  3  4  5  6 / .. -  1/00",
                   "Summe   23 :   1  2  3  4  6  7 / .. -  3/00",
                   "Summe   30 :   1  2  3  4  5 15 / .. -  6/00",
                   "Summe   64 :   1  2  3  4  5 49 /  7 -  2/00",
                   "Summe  141 :   3 11 19 25 38 45 / 12 - 23/95",
                   "Summe  267 :  40 42 44 45 47 49 / .. -  5/00"}));
  EXPECT_EQ(BySum(1, 300, "0000"), Lines{});
}

TEST_F(CombinationSearchTest, ProgressCountsTheDrawsOfTheRange) {
  ByKombiNr(1, 100000, "?");
  ASSERT_EQ(host_.progress.size(), 7u);
  EXPECT_EQ(host_.progress.front(), (std::pair<long long, long long>{1, 7}));
  EXPECT_EQ(host_.progress.back(), (std::pair<long long, long long>{7, 7}));
  EXPECT_EQ(host_.progress_texts, Lines{""});
  // One pump before each of the eight draws; the scoring pass pumps none.
  EXPECT_EQ(host_.pumps, 8);
}

TEST_F(CombinationSearchTest, AnAbortStopsBeforeTheNextDraw) {
  test::AbortAtPump(host_, 3);  // before the third draw: two examined
  EXPECT_EQ(BySum(1, 300, "?"),
            Lines{"Summe  141 :   3 11 19 25 38 45 / 12 - 23/95"});
  EXPECT_EQ(host_.pumps, 3);
  EXPECT_EQ(host_.progress_texts, Lines{""});
}

TEST(CombinationSearchLimitTest, The275thMatchEndsTheSearch) {
  AppState state;
  for (int k = 0; k < 280; ++k) {
    ASSERT_TRUE(StoreDraw(state, k % 52 + 1, 60 + k / 52, {1, 2, 3, 4, 5, 6},
                          kNoZusatzzahl, k * kWordsPerDraw));
  }
  SetEvaluationRange(state, kFirstRangePosition, kLastRangePosition);
  RecordingHost host;
  const Lines lines = SearchBySum(state, {21, 21, "?"}, host);
  EXPECT_EQ(lines.size(), 275u);
  EXPECT_EQ(CombinationCountText(static_cast<int>(lines.size())),
            "Anzahl =  275");
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text,
            " Maximale Anzahl der Listeneinträge erreicht !");
  // The list is shown whole before the message.
  EXPECT_EQ(host.last_findings, lines);
  EXPECT_EQ(host.messages[0].title, "");
  // The draws after the 275th are not examined.
  EXPECT_EQ(host.progress.back(), (std::pair<long long, long long>{275, 280}));
}

}  // namespace
}  // namespace zp
