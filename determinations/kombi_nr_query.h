#ifndef ZP_DETERMINATIONS_KOMBI_NR_QUERY_H_
#define ZP_DETERMINATIONS_KOMBI_NR_QUERY_H_

#include <cstdint>
#include <random>

#include "core/app_state_fwd.h"
#include "core/draw.h"

namespace zp {

// The text box of the query holds at most this many digits.
inline constexpr int kKombiNrDigits = 8;

// A KombiNr drawn uniformly from 1..C(n, 6): floor(C(n, 6) * r) + 1.
std::int32_t RandomKombiNr(std::mt19937& generator, int n);

// Replaces the marked row by the row of KombiNr k (a k outside 1..C(N, 6)
// gives 1 2 3 4 5 6) and re-reads the field; returns the row.
Row MarkRowOfKombiNr(AppState& state, std::int32_t k);

}  // namespace zp

#endif  // ZP_DETERMINATIONS_KOMBI_NR_QUERY_H_
