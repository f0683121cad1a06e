#include "output/subset_scoring.h"

#include <bit>
#include <type_traits>

namespace zp {
namespace {

constexpr int kNumbers = kHighestNumber;
constexpr std::uint32_t kLowHalf = 0xFFFF;
// Every count of the tables, summed from the top or not, stays below this
// for the draws of a full store: a draw holds each number once, so a
// single-number sum counts it at most six times.
static_assert(6 * kMaxDraws <= static_cast<int>(kLowHalf));

template <int kSize>
using Size = std::integral_constant<int, kSize>;

// The numbers of a mask as 49 - n, ascending (the numbers descending);
// returns how many. Counting from the top makes the highest number of a row
// the least significant part of a subset's rank, so the subsets W + x of a
// fixed W lie side by side, x = 49 first.
int RankValuesOf(PackedMask mask, int* out, int capacity) {
  int count = 0;
  for (; mask != 0 && count < capacity; ++count) {
    const int bit = 63 - std::countl_zero(mask);
    out[count] = kNumbers - NumberAtPackedBit(bit);
    mask ^= PackedMask{1} << bit;
  }
  return count;
}

// Calls visit(Size<k>{}, rank, chosen) for every subset of one to kLargest
// (at most five) of the m ascending values a (0..48), where rank is the
// subset's colex rank (sum of C(value, position) with positions from 1 + shift)
// and chosen has bit i set for every a[i] taken. The rank of a subset is its
// parent's rank plus one term, so each subset costs one addition. With shift 1
// the ranks are the bases of the subsets W + x for an x above all of them.
template <int kLargest, typename Visit>
inline void ForEachSubset(const int* a, int m, int shift, Visit&& visit) {
  std::array<std::array<std::uint32_t, 7>, 8> term;
  for (int i = 0; i < m; ++i) {
    for (int t = 1; t <= kLargest; ++t)
      term[i][t] = kChoose[a[i]][t + shift];
  }
  for (int i1 = 0; i1 < m; ++i1) {
    const std::uint32_t r1 = term[i1][1];
    const unsigned c1 = 1u << i1;
    visit(Size<1>{}, r1, c1);
    for (int i2 = i1 + 1; i2 < m; ++i2) {
      const std::uint32_t r2 = r1 + term[i2][2];
      const unsigned c2 = c1 | 1u << i2;
      visit(Size<2>{}, r2, c2);
      for (int i3 = i2 + 1; i3 < m; ++i3) {
        const std::uint32_t r3 = r2 + term[i3][3];
        const unsigned c3 = c2 | 1u << i3;
        visit(Size<3>{}, r3, c3);
        if constexpr (kLargest >= 4) {
          for (int i4 = i3 + 1; i4 < m; ++i4) {
            const std::uint32_t r4 = r3 + term[i4][4];
            const unsigned c4 = c3 | 1u << i4;
            visit(Size<4>{}, r4, c4);
            if constexpr (kLargest >= 5) {
              for (int i5 = i4 + 1; i5 < m; ++i5)
                visit(Size<5>{}, r4 + term[i5][5], c4 | 1u << i5);
            }
          }
        }
      }
    }
  }
}

std::size_t SixHashSlots(std::size_t draws) {
  // Each draw adds itself and six rows with its Zusatzzahl; at most half
  // full.
  return std::bit_ceil(std::max<std::size_t>(16, 14 * draws));
}

bool ZusatzNamesNumber(std::uint64_t draw_word) {
  const int z = static_cast<int>(draw_word >> 56);
  return z >= 1 && z <= kNumbers;
}

PackedMask BitOf(int n) {
  return PackedMask{1} << PackedBitOf(n);
}

PackedMask ZusatzBit(std::uint64_t draw_word) {
  return BitOf(static_cast<int>(draw_word >> 56));
}

// The bit of number n moved to that of 50 - n, byte by byte.
struct MirrorTable {
  std::array<std::array<PackedMask, 256>, 7> bytes{};
  MirrorTable() {
    for (int n = 1; n <= kNumbers; ++n) {
      const int bit = PackedBitOf(n);
      for (int v = 0; v < 256; ++v) {
        if (v >> (bit % 8) & 1)
          bytes[bit / 8][v] |= BitOf(kNumbers + 1 - n);
      }
    }
  }
  PackedMask operator()(PackedMask mask) const {
    PackedMask out = 0;
    for (int i = 0; i < 7; ++i)
      out |= bytes[i][mask >> (8 * i) & 0xFF];
    return out;
  }
};

const MirrorTable& Mirror() {
  static const MirrorTable table;
  return table;
}

std::uint64_t MirroredDraw(std::uint64_t draw_word) {
  std::uint64_t zusatz = draw_word >> 56;
  if (ZusatzNamesNumber(draw_word))
    zusatz = kNumbers + 1 - zusatz;
  return Mirror()(draw_word & kPackedNumberBits) | zusatz << 56;
}

PackedMask HighestBit(PackedMask mask) {
  return PackedMask{1} << (63 - std::countl_zero(mask));
}

// A table value into the sums: the draws in the low half to s, the
// Zusatzzahl count in the high half to z one size lower.
void AddCount(SubsetSums& sums, int size, std::uint32_t value) {
  sums.s[size] += value & kLowHalf;
  sums.z[size - 1] += value >> 16;
}

// The number of numbers in a mask, without a popcount instruction.
int NumbersIn(PackedMask mask) {
  mask -= (mask >> 1) & 0x5555'5555'5555'5555ULL;
  mask = (mask & 0x3333'3333'3333'3333ULL) +
         (mask >> 2 & 0x3333'3333'3333'3333ULL);
  mask = (mask + (mask >> 4)) & 0x0F0F'0F0F'0F0F'0F0FULL;
  return static_cast<int>((mask * 0x0101'0101'0101'0101ULL) >> 56);
}

}  // namespace

// Rows that share their lowest five numbers P come as one group, and rows
// P + x whose x follow one another as one run: x from lo to hi. A run needs
// the sums over x of the counts of W + x for every subset W of P of at most
// four numbers (31), the group the counts of the non-empty subsets of P
// once, times its rows. P is its four lowest numbers Q and its highest p;
// what depends on Q alone is kept while groups share it, as they do in
// KombiNr order.
class DrawSubsetCounts::RowRuns {
 public:
  RowRuns(const DrawSubsetCounts& counts, SubsetSums& sums)
      : counts_(counts), sums_(sums) {}

  // A row of six numbers in the tables' order.
  void Add(PackedMask row) {
    const PackedMask top = HighestBit(row);
    const int x = NumberAtPackedBit(std::countr_zero(top));
    const PackedMask prefix = row ^ top;
    if (prefix == prefix_) {
      ++group_rows_;
      if (x == hi_ + 1) {
        hi_ = x;
      } else if (x == lo_ - 1) {
        lo_ = x;
      } else {
        CloseRun();
        lo_ = hi_ = x;
      }
      return;
    }
    CloseGroup();
    OpenGroup(prefix);
    group_rows_ = 1;
    lo_ = hi_ = x;
  }

  void Finish() { CloseGroup(); }

 private:
  // Bases of subsets W, those of one size of W + x side by side: size k
  // from from[k] to from[k + 1]. W of Q: 1, 4, 6, 4 and 1 of sizes 1..5 as
  // W + x.
  struct BelowP {
    static constexpr std::array<int, 7> from = {0, 0, 1, 5, 11, 15, 16};
    std::array<std::uint32_t, 16> base{};
  };
  // W holding p, the rest of W of Q: 1, 4, 6 and 4 of sizes 2..5.
  struct WithP {
    static constexpr std::array<int, 7> from = {0, 0, 0, 1, 5, 11, 15};
    std::array<std::uint32_t, 15> base{};
  };

  void OpenGroup(PackedMask prefix) {
    prefix_ = prefix;
    const PackedMask top = HighestBit(prefix);
    const int p = NumberAtPackedBit(std::countr_zero(top));
    if ((prefix ^ top) != four_)
      TakeFour(prefix ^ top);
    // The subsets of P that hold p: W + p for every W of Q; W = Q gives
    // the count of P itself.
    prefix_sums_ = four_sums_;
    AddCountsAt<1>(below_p_, p);
    AddCountsAt<2>(below_p_, p);
    AddCountsAt<3>(below_p_, p);
    AddCountsAt<4>(below_p_, p);
    may_be_drawn_ = AddCountsAt<5>(below_p_, p);
    // W holding p: p stands second in W + x, before the rest of W.
    const std::uint32_t p_term = kChoose[kNumbers - p][2];
    for (std::size_t i = 0; i < with_p_.base.size(); ++i)
      with_p_.base[i] = p_term + with_p_rest_.base[i];
  }

  // The bases of the subsets W of Q (as W + x) and of the subsets of at
  // most three numbers of Q behind a number above them (as W + p + x),
  // and the sums over the non-empty subsets of Q.
  void TakeFour(PackedMask four) {
    four_ = four;
    four_sums_ = SubsetSums{};
    counts_.AddSubsetsOf(four, four_sums_);
    int a[4];
    RankValuesOf(four, a, 4);
    std::array<int, 7> next = BelowP::from;
    below_p_.base[next[1]++] = 0;
    ForEachSubset<4>(a, 4, 1, [&](auto size, std::uint32_t base, unsigned) {
      below_p_.base[next[decltype(size)::value + 1]++] = base;
    });
    next = WithP::from;
    with_p_rest_.base[next[2]++] = 0;
    ForEachSubset<3>(a, 4, 2, [&](auto size, std::uint32_t base, unsigned) {
      with_p_rest_.base[next[decltype(size)::value + 2]++] = base;
    });
  }

  // Adds to the prefix sums the counts of W + p for the bases of one size;
  // returns the last of them.
  template <int kSize>
  std::uint32_t AddCountsAt(const BelowP& bases, int p) {
    const std::uint32_t* table = counts_.counts_[kSize].data();
    const auto at = static_cast<std::uint32_t>(kNumbers - p);
    std::uint64_t low = 0, high = 0;
    std::uint32_t count = 0;
    for (int i = BelowP::from[kSize]; i < BelowP::from[kSize + 1]; ++i) {
      count = table[bases.base[static_cast<std::size_t>(i)] + at];
      low += count & kLowHalf;
      high += count >> 16;
    }
    Add<kSize>(prefix_sums_, low, high);
    return count;
  }

  // Adds the counts of W + x, x = lo..hi, for the bases of one size.
  template <int kSize, typename Set>
  void AddCountsOverRun(const Set& bases) {
    const std::uint32_t* table = counts_.summed_[kSize].data();
    const auto at_lo = static_cast<std::uint32_t>(kNumbers - lo_);
    std::uint64_t low = 0, high = 0;
    const int from = Set::from[kSize], to = Set::from[kSize + 1];
    if (hi_ == kNumbers) {
      for (int i = from; i < to; ++i) {
        const std::uint32_t v =
            table[bases.base[static_cast<std::size_t>(i)] + at_lo];
        low += v & kLowHalf;
        high += v >> 16;
      }
    } else {
      const auto after_hi = static_cast<std::uint32_t>(kNumbers - hi_ - 1);
      for (int i = from; i < to; ++i) {
        const std::uint32_t b = bases.base[static_cast<std::size_t>(i)];
        const std::uint32_t v = table[b + at_lo] - table[b + after_hi];
        low += v & kLowHalf;
        high += v >> 16;
      }
    }
    Add<kSize>(sums_, low, high);
  }

  // The draws to s, the Zusatzzahl counts, which only fours and fives
  // carry, to z one size lower.
  template <int kSize>
  static void Add(SubsetSums& sums, std::uint64_t low, std::uint64_t high) {
    sums.s[kSize] += static_cast<std::int64_t>(low);
    if constexpr (kSize >= 4)
      sums.z[kSize - 1] += static_cast<std::int64_t>(high);
  }

  void CloseRun() {
    AddCountsOverRun<1>(below_p_);
    AddCountsOverRun<2>(below_p_);
    AddCountsOverRun<3>(below_p_);
    AddCountsOverRun<4>(below_p_);
    AddCountsOverRun<5>(below_p_);
    AddCountsOverRun<2>(with_p_);
    AddCountsOverRun<3>(with_p_);
    AddCountsOverRun<4>(with_p_);
    AddCountsOverRun<5>(with_p_);
    // Only when some draw shares the five (or they and its Zusatzzahl) can
    // a row of the run be a draw, or five of one and its Zusatzzahl.
    if (may_be_drawn_ != 0) {
      for (int x = lo_; x <= hi_; ++x)
        counts_.AddSix(prefix_ | BitOf(x), sums_);
    }
  }

  void CloseGroup() {
    if (prefix_ == 0)
      return;
    CloseRun();
    sums_.AddTimes(prefix_sums_, group_rows_);
    sums_.rows += group_rows_;
    prefix_ = 0;
  }

  const DrawSubsetCounts& counts_;
  SubsetSums& sums_;
  PackedMask prefix_ = 0;  // 0: no group open
  std::int64_t group_rows_ = 0;
  int lo_ = 0;
  int hi_ = 0;
  // For each row of the group: the sums over the non-empty subsets of P.
  SubsetSums prefix_sums_;
  std::uint32_t may_be_drawn_ = 0;
  WithP with_p_;
  // What depends on Q only.
  PackedMask four_ = 0;
  SubsetSums four_sums_;
  BelowP below_p_;
  WithP with_p_rest_;
};

void SubsetSums::Add(const SubsetSums& other) {
  AddTimes(other, 1);
}

void SubsetSums::AddTimes(const SubsetSums& other, std::int64_t times) {
  rows += other.rows * times;
  for (std::size_t j = 0; j < s.size(); ++j)
    s[j] += other.s[j] * times;
  for (std::size_t j = 0; j < z.size(); ++j)
    z[j] += other.z[j] * times;
}

bool DrawSubsetCounts::Suits(const std::vector<std::uint64_t>& draw_words) {
  for (std::uint64_t w : draw_words) {
    if (ZusatzNamesNumber(w) && (w & ZusatzBit(w) & kPackedNumberBits))
      return false;
  }
  return true;
}

NumberOrder DrawSubsetCounts::OrderFor(const PackedMask* begin,
                                       const PackedMask* end) {
  std::int64_t lowest_five = 0;
  std::int64_t highest_five = 0;
  for (std::ptrdiff_t i = 1; i < end - begin; ++i) {
    const PackedMask a = begin[i - 1], b = begin[i];
    if (a == 0 || b == 0)
      continue;
    lowest_five += (a ^ HighestBit(a)) == (b ^ HighestBit(b));
    highest_five += (a & (a - 1)) == (b & (b - 1));
  }
  return highest_five > lowest_five ? NumberOrder::kMirrored
                                    : NumberOrder::kAsIs;
}

DrawSubsetCounts::DrawSubsetCounts(const std::vector<std::uint64_t>& draw_words,
                                   NumberOrder order)
    : order_(order),
      draw_count_(static_cast<std::int64_t>(draw_words.size())),
      six_(SixHashSlots(draw_words.size())),
      six_mask_(six_.size() - 1) {
  for (int t = 1; t <= 5; ++t)
    counts_[t].assign(kChoose[kNumbers][t], 0);
  for (std::uint64_t w : draw_words)
    AddDraw(order_ == NumberOrder::kMirrored ? MirroredDraw(w) : w);
  for (int t = 1; t <= 5; ++t)
    summed_[t] = SummedFromTheTop(t, counts_[t]);
}

PackedMask DrawSubsetCounts::Oriented(PackedMask mask) const {
  return order_ == NumberOrder::kMirrored ? Mirror()(mask) : mask;
}

void DrawSubsetCounts::AddDraw(std::uint64_t draw_word) {
  const PackedMask six = draw_word & kPackedNumberBits;
  int a[6];
  const int m = RankValuesOf(six, a, 6);
  ForEachSubset<5>(a, m, 0, [&](auto size, std::uint32_t rank, unsigned) {
    ++counts_[decltype(size)::value][rank];
  });
  ++SixSlot(six).draws;
  if (!ZusatzNamesNumber(draw_word))
    return;
  // The subsets of the draw's six numbers joined with its Zusatzzahl: the
  // subsets of the seven that hold it.
  const PackedMask with_zusatz = six | ZusatzBit(draw_word);
  int b[7];
  const int n = RankValuesOf(with_zusatz, b, 7);
  int zusatz_index = 0;
  while (b[zusatz_index] != kNumbers - static_cast<int>(draw_word >> 56))
    ++zusatz_index;
  const unsigned zusatz_chosen = 1u << zusatz_index;
  ForEachSubset<5>(b, n, 0,
                   [&](auto size, std::uint32_t rank, unsigned chosen) {
                     constexpr int kSize = decltype(size)::value;
                     if constexpr (kSize >= 4) {
                       if (chosen & zusatz_chosen)
                         counts_[kSize][rank] += 1u << 16;
                     }
                   });
  for (PackedMask rest = six; rest != 0; rest &= rest - 1)
    ++SixSlot(with_zusatz & ~(rest & -rest)).zusatz;
}

// The t-subsets in colex order of their values: for a fixed rest, the
// lowest value (49 - the highest number x) runs from 0 up, so each entry
// adds the one before it unless its lowest value is 0 (x = 49).
std::vector<std::uint32_t> DrawSubsetCounts::SummedFromTheTop(
    int t, const std::vector<std::uint32_t>& counts) {
  std::vector<std::uint32_t> summed(counts);
  std::array<int, 6> a{};
  for (int i = 0; i < t; ++i)
    a[i] = i;
  for (std::size_t rank = 0; rank < summed.size(); ++rank) {
    if (a[0] > 0)
      summed[rank] += summed[rank - 1];
    // The colex successor: raise the lowest value that can rise.
    int j = 0;
    while (j + 1 < t && a[j] + 1 == a[j + 1])
      ++j;
    ++a[j];
    for (int i = 0; i < j; ++i)
      a[i] = i;
  }
  return summed;
}

DrawSubsetCounts::SixEntry& DrawSubsetCounts::SixSlot(PackedMask key) {
  std::size_t i = (key * 0x9E3779B97F4A7C15ULL) >> 20 & six_mask_;
  while (six_[i].key != 0 && six_[i].key != key)
    i = (i + 1) & six_mask_;
  six_[i].key = key;
  return six_[i];
}

const DrawSubsetCounts::SixEntry* DrawSubsetCounts::FindSix(
    PackedMask key) const {
  std::size_t i = (key * 0x9E3779B97F4A7C15ULL) >> 20 & six_mask_;
  for (; six_[i].key != 0; i = (i + 1) & six_mask_) {
    if (six_[i].key == key)
      return &six_[i];
  }
  return nullptr;
}

std::uint32_t DrawSubsetCounts::AddSubsetsOf(PackedMask oriented,
                                             SubsetSums& sums) const {
  int a[6];
  const int m = RankValuesOf(oriented, a, 6);
  std::uint32_t fives = 0;
  ForEachSubset<5>(a, m, 0, [&](auto size, std::uint32_t rank, unsigned) {
    constexpr int kSize = decltype(size)::value;
    const std::uint32_t count = counts_[kSize][rank];
    AddCount(sums, kSize, count);
    if constexpr (kSize == 5)
      fives |= count;
  });
  return fives;
}

void DrawSubsetCounts::AddSix(PackedMask oriented, SubsetSums& sums) const {
  if (const SixEntry* entry = FindSix(oriented)) {
    sums.s[6] += entry->draws;
    sums.z[5] += entry->zusatz;
  }
}

bool DrawSubsetCounts::InGroups(const PackedMask* begin,
                                const PackedMask* end) const {
  constexpr std::ptrdiff_t kSample = 4096;
  const PackedMask* sample_end = end - begin > kSample ? begin + kSample : end;
  std::ptrdiff_t shared = 0;
  PackedMask previous = 0;
  for (const PackedMask* row = begin; row != sample_end; ++row) {
    const PackedMask mask = Oriented(*row & kPackedNumberBits);
    const PackedMask lowest_five = mask == 0 ? 0 : mask ^ HighestBit(mask);
    shared += lowest_five == previous;
    previous = lowest_five;
  }
  return 4 * shared >= sample_end - begin;
}

const PackedMask* DrawSubsetCounts::AddRows(const PackedMask* begin,
                                            const PackedMask* end,
                                            SubsetSums& sums) const {
  if (!InGroups(begin, end))
    return AddRowsOneByOne(begin, end, sums);
  RowRuns runs(*this, sums);
  const PackedMask* row = begin;
  for (; row != end; ++row) {
    const PackedMask mask = Oriented(*row & kPackedNumberBits);
    const int numbers = NumbersIn(mask);
    if (numbers == kNumbersPerDraw) {
      runs.Add(mask);
    } else if (numbers < kNumbersPerDraw) {
      AddSubsetsOf(mask, sums);
      ++sums.rows;
    } else {
      break;
    }
  }
  runs.Finish();
  return row;
}

// Rows in no useful order: each its 62 subsets, and the six when a draw
// shares five of them.
const PackedMask* DrawSubsetCounts::AddRowsOneByOne(const PackedMask* begin,
                                                    const PackedMask* end,
                                                    SubsetSums& sums) const {
  const PackedMask* row = begin;
  for (; row != end; ++row) {
    const PackedMask mask = Oriented(*row & kPackedNumberBits);
    const int numbers = NumbersIn(mask);
    if (numbers > kNumbersPerDraw)
      break;
    if (AddSubsetsOf(mask, sums) != 0 && numbers == kNumbersPerDraw)
      AddSix(mask, sums);
    ++sums.rows;
  }
  return row;
}

HitTotals DrawSubsetCounts::Totals(const SubsetSums& sums) const {
  std::array<std::int64_t, 7> s = sums.s;
  s[0] = sums.rows * draw_count_;
  // Pairs with exactly k hits: E_k = sum over j >= k of
  // (-1)^(j-k) C(j, k) S_j.
  std::array<std::int64_t, 7> exactly{};
  for (int k = 0; k <= 6; ++k) {
    for (int j = k; j <= 6; ++j) {
      const std::int64_t term = static_cast<std::int64_t>(kChoose[j][k]) * s[j];
      exactly[k] += (j - k) % 2 == 0 ? term : -term;
    }
  }
  // The same over the pairs whose row holds the Zusatzzahl, for 3 and 5.
  const std::int64_t three_zusatz = sums.z[3] - 4 * sums.z[4] + 10 * sums.z[5];
  const std::int64_t five_zusatz = sums.z[5];
  HitTotals totals{};
  for (int k = 0; k <= 6; ++k)
    totals[k] = exactly[k];
  totals[3] -= three_zusatz;
  totals[kClassThreePlusZusatz] = three_zusatz;
  totals[5] -= five_zusatz;
  totals[kClassFivePlusZusatz] = five_zusatz;
  return totals;
}

}  // namespace zp
