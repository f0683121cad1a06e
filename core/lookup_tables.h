#ifndef ZP_CORE_LOOKUP_TABLES_H_
#define ZP_CORE_LOOKUP_TABLES_H_

#include <array>
#include <cstdint>

namespace zp {

// The read-only tables built once at start-up.
struct LookupTables {
  // MaskTable[word][n]: the bit of number n in its own mask word, 0 in the
  // other three; index 0 and 50 are 0 everywhere.
  std::array<std::array<std::uint16_t, 51>, 4> MaskTable{};
  // BitCountTable[v]: number of set bits of v, v = 0..32766.
  std::array<std::uint8_t, 32767> BitCountTable{};
  // BinomialTable[n][k] = C(n, k) for n = 0..49, k = 0..6; 0 for n < k and
  // for the index 0.
  std::array<std::array<std::int32_t, 7>, 50> BinomialTable{};
  // Keys with which KM3 system file rows are unscrambled.
  std::array<std::uint16_t, 128> RowKeyTable{};
};

// The tables, built on first use and never changed afterwards.
const LookupTables& Tables();

// C(n, k) from the table; 0 for n < k or any index outside the table.
std::int32_t Binomial(int n, int k);

}  // namespace zp

#endif  // ZP_CORE_LOOKUP_TABLES_H_
