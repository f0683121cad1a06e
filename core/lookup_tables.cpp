#include "core/lookup_tables.h"

#include <cmath>

#include "core/draw.h"
#include "core/row_keys.h"

namespace zp {
namespace {

void FillMaskTable(LookupTables& t) {
  for (int n = 1; n <= kHighestNumber; ++n) {
    const int word = (n - 1) / 14;
    const int pos = (n - 1) % 14;
    const int bit = pos < 7 ? pos : pos + 1;  // bit 7 stays free
    t.MaskTable[word][n] = static_cast<std::uint16_t>(1u << bit);
  }
}

void FillBitCountTable(LookupTables& t) {
  for (int v = 0; v < static_cast<int>(t.BitCountTable.size()); ++v) {
    t.BitCountTable[v] = static_cast<std::uint8_t>(__builtin_popcount(v));
  }
}

// Product n-k+1..n over k! in floating point, rounded; exact
// for every n <= 49, k <= 6.
void FillBinomialTable(LookupTables& t) {
  for (int n = 1; n <= kHighestNumber; ++n) {
    for (int k = 1; k <= kNumbersPerDraw; ++k) {
      if (n < k)
        continue;
      double product = 1.0;
      double factorial = 1.0;
      for (int i = n - k + 1; i <= n; ++i)
        product *= i;
      for (int i = 2; i <= k; ++i)
        factorial *= i;
      t.BinomialTable[n][k] =
          static_cast<std::int32_t>(std::lround(product / factorial));
    }
  }
}

void FillRowKeyTable(LookupTables& t) {
  t.RowKeyTable = kRowKeys;
}

LookupTables Build() {
  LookupTables t;
  FillMaskTable(t);
  FillBitCountTable(t);
  FillBinomialTable(t);
  FillRowKeyTable(t);
  return t;
}

}  // namespace

const LookupTables& Tables() {
  static const LookupTables tables = Build();
  return tables;
}

std::int32_t Binomial(int n, int k) {
  if (n < 0 || n > 49 || k < 0 || k > 6)
    return 0;
  return Tables().BinomialTable[n][k];
}

}  // namespace zp
