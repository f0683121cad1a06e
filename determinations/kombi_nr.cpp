#include "determinations/kombi_nr.h"

#include "core/lookup_tables.h"

namespace zp {
namespace {

// Row positions 0..4 are searched with the rest completed by consecutive
// numbers; the last position is found by stepping up to k itself.
constexpr int kLastPosition = 5;

// Number p gets value z and the numbers behind it follow consecutively.
void CompleteConsecutively(Row& row, int p, int z) {
  for (int i = p; i <= kLastPosition; ++i)
    row[i] = z + (i - p);
}

// The largest value of position p whose smallest completion does not
// exceed k. Completions may reach n + 1; their KombiNr is then beyond
// C(n, 6), which ends the search at the upper end.
void SearchPosition(Row& row, int p, std::int32_t k, int n) {
  int z = p == 0 ? 0 : row[p - 1];
  do {
    ++z;
    CompleteConsecutively(row, p, z);
  } while (k >= KombiNrOfRow(row, n));
  CompleteConsecutively(row, p, z - 1);
}

void SearchLastPosition(Row& row, std::int32_t k, int n) {
  row[kLastPosition] = row[kLastPosition - 1];
  std::int32_t found = 0;
  while (k > found) {
    ++row[kLastPosition];
    found = KombiNrOfRow(row, n);
  }
}

}  // namespace

std::int32_t MaxKombiNr(int n) {
  return Binomial(n, 6);
}

std::int32_t KombiNrOfRow(const Row& row, int n) {
  // Binomial() is 0 for a < b and for a <= 0.
  std::int32_t k = Binomial(n, 6) - Binomial(n - row[0] + 1, 6);
  for (int i = 1; i < kNumbersPerDraw - 1; ++i) {
    k += Binomial(n - row[i - 1], 6 - i) - Binomial(n - row[i] + 1, 6 - i);
  }
  return k + (row[5] - row[4]);
}

Row RowOfKombiNr(std::int32_t& k, int n) {
  if (k > MaxKombiNr(n) || k < 1)
    k = 1;
  // Outside 6..49 there is no row to search for, and the search would not end.
  if (MaxKombiNr(n) < 1)
    return Row{1, 2, 3, 4, 5, 6};
  Row row{};
  for (int p = 0; p < kLastPosition; ++p)
    SearchPosition(row, p, k, n);
  SearchLastPosition(row, k, n);
  return row;
}

bool NextRowInOrder(Row& row, int n) {
  for (int i = 5; i >= 0; --i) {
    if (row[i] < n - (5 - i)) {
      ++row[i];
      for (int j = i + 1; j < 6; ++j)
        row[j] = row[j - 1] + 1;
      return true;
    }
  }
  return false;
}

}  // namespace zp
