#ifndef ZP_CORE_DRAW_H_
#define ZP_CORE_DRAW_H_

#include <array>
#include <cstdint>

namespace zp {

// Capacity of the draw store: the whole weekly history of both series fits.
constexpr int kMaxDraws = 10000;
constexpr int kWordsPerDraw = 6;
// One extra word keeps an end record (w0 = 0) behind a full store.
constexpr int kStoreWords = kMaxDraws * kWordsPerDraw + 1;

constexpr int kLowestYearCode = 50;    // 1950
constexpr int kHighestYearCode = 149;  // 2049
constexpr int kWeeksPerYear = 53;
constexpr int kFirstRangePosition =
    kLowestYearCode * kWeeksPerYear + 1;  // 01/1950
constexpr int kLastRangePosition =
    kHighestYearCode * kWeeksPerYear + kWeeksPerYear;  // 53/2049
constexpr int kNoZusatzzahl = 50;
constexpr int kHighestNumber = 49;
constexpr int kLowestNumberRange = 30;

// Bit set of lottery numbers 1..49: four words, 14 numbers each on bits 0-6
// and 8-14 (bits 7 and 15 stay free), the fourth word only in its low byte.
constexpr int kMaskWords = 4;
using NumberMask = std::array<std::uint16_t, kMaskWords>;

// Hit classes: 0..6 hits, 7 = five hits + Zusatzzahl, 8 = three + Zusatzzahl.
constexpr int kHitClassCount = 9;
constexpr int kClassFivePlusZusatz = 7;
constexpr int kClassThreePlusZusatz = 8;
constexpr int kClassAllHits = 9;  // menu selection "all": classes 1..8
using HitCounts = std::array<int, kHitClassCount>;
// Counts summed over many rows: the full system reaches 2.2e10 in a class.
using HitTotals = std::array<std::int64_t, kHitClassCount>;

// Six numbers in ascending order.
constexpr int kNumbersPerDraw = 6;
using Row = std::array<int, kNumbersPerDraw>;

struct DecodedDraw {
  int week = 0;
  int year_code = 0;
  Row numbers{};
  int zusatzzahl = kNoZusatzzahl;
};

struct WeekYear {
  int week = 0;
  int year_code = 0;
};

// RangePosition = YearCode * 53 + week; a remainder of 0 is week 53 of the
// previous year.
constexpr int MakeRangePosition(int week, int year_code) {
  return year_code * kWeeksPerYear + week;
}
constexpr WeekYear SplitRangePosition(int position) {
  WeekYear r{position % kWeeksPerYear, position / kWeeksPerYear};
  if (r.week == 0) {
    r.week = kWeeksPerYear;
    r.year_code -= 1;
  }
  return r;
}

constexpr bool IsValidDate(int week, int year_code) {
  return week >= 1 && week <= kWeeksPerYear && year_code >= kLowestYearCode &&
         year_code <= kHighestYearCode;
}

// Two-digit years typed by the user: 00..49 are 2000..2049.
constexpr int YearCodeFromTwoDigits(int year) {
  return year < 50 ? year + 100 : year;
}

}  // namespace zp

#endif  // ZP_CORE_DRAW_H_
