#ifndef ZP_DETERMINATIONS_KOMBI_NR_H_
#define ZP_DETERMINATIONS_KOMBI_NR_H_

#include <cstdint>

#include "core/draw.h"

namespace zp {

// The largest KombiNr of the number range 1..n: C(n, 6).
std::int32_t MaxKombiNr(int n);

// 1-based lexicographic position of an ascending row among all rows of six
// out of 1..n. No checks: the row must be ascending and within 1..n.
std::int32_t KombiNrOfRow(const Row& row, int n);

// The row with KombiNr k. A k outside 1..C(n, 6) is first set to 1 in the
// caller's variable. For n outside 6..49 the result is 1 2 3 4 5 6.
Row RowOfKombiNr(std::int32_t& k, int n);

// Steps an ascending row within 1..n to the row of the next KombiNr; false
// after the last one.
bool NextRowInOrder(Row& row, int n);

}  // namespace zp

#endif  // ZP_DETERMINATIONS_KOMBI_NR_H_
