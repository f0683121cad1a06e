#ifndef ZP_CORE_NUMBER_FORMAT_H_
#define ZP_CORE_NUMBER_FORMAT_H_

#include <cstdint>
#include <string>

#include "core/draw.h"

namespace zp {

// The one "nearest" rounding of the program: halves go to the even
// neighbour (0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -0.5 -> 0).
int RoundHalfEven(double x);

// Decimal text with a reserved sign position: " 5", "-5", " 0".
std::string WithSign(long long v);

// Fixed-width formats. The field width counts the digits only, without the
// sign position: a number whose digits do not fit shows dots instead. A
// negative number keeps its "-" in front of the digits and needs one more
// position for it; when the digits fill the whole field there is no room for
// the sign and the field shows dots, so no negative value ever shows as its
// absolute value and the width never changes.

// One digit: blank + digit ("-" + digit when negative); two digits: the
// digits; otherwise "..".
std::string FormatNumber2(int n);
// Right-aligned in 3, 4 or 5 characters; dots when the digits do not fit.
std::string FormatCount3(int n);
std::string FormatCount4(int n);
std::string FormatCount5(int n);
// Last two digits of a YearCode: 95 -> "95", 100 -> "00", 103 -> "03".
std::string FormatYear2(int year_code);
// "07/1996"; week 0 is week 53 of the previous year.
std::string FormatWeekYear(int week, int year_code);

// Digits grouped by "." in threes, no padding: 4085567 -> "4.085.567",
// 0 -> "0", -1234 -> "-1.234".
std::string FormatGrouped(long long v);
// A KombiNr with the picture "##,###,###": as FormatGrouped for k >= 1; the
// picture has no mandatory digit, so 0 shows as "".
std::string FormatKombiNr(std::int32_t k);
// "#,###,##0" right-aligned to 9 characters; longer values are not cut.
std::string FormatAmount9(long long v);

// Classifications of a lottery number; -1 outside their ranges.
// 1-9 -> 0, 10-19 -> 1, ..., 40-49 -> 4.
int DecadeOf(int n);
// 0-49 -> n mod 10, 50 -> 10.
int LastDigitOf(int n);
// Row of the 7 x 7 ticket: 1-7 -> 1, ..., 43-49 -> 7.
int TicketRowOf(int n);
// 1 for 25..49 ("hoch"), else 0 ("tief").
int IsHigh(int n);
// 1 for even n ("gerade"), else 0 ("ungerade").
int IsEven(int n);
// 1 + 7 x (numbers above 24) + (even numbers): 1..49.
int GroupNumber(const Row& six);
// The group as counts of low, high, odd and even numbers, each with a
// leading blank: group 1 is " 6T 0H 6U 0G".
std::string GroupText(int g);

}  // namespace zp

#endif  // ZP_CORE_NUMBER_FORMAT_H_
