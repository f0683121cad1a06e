#ifndef ZP_CORE_SCORE_KERNEL_H_
#define ZP_CORE_SCORE_KERNEL_H_

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/app_state_fwd.h"
#include "core/draw.h"

// The scoring loops are built twice on x86-64, with and without the popcnt
// instruction, and the processor picks one at load time; without it a
// popcount is a library call. Not under ThreadSanitizer: the instrumented
// chooser would run before the sanitizer is set up.
#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define ZP_THREAD_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_THREAD__)
#define ZP_THREAD_SANITIZER 1
#endif
#if defined(__x86_64__) && defined(__GNUC__) && !defined(ZP_THREAD_SANITIZER)
#define ZP_POPCOUNT_LOOP __attribute__((target_clones("popcnt", "default")))
#else
#define ZP_POPCOUNT_LOOP
#endif

namespace zp {

// A NumberMask as one word: m1 in bits 0-15, m2 in 16-31, m3 in 32-47 and
// the low byte of m4 in 48-55, so the hits of a row are one popcount.
using PackedMask = std::uint64_t;

constexpr PackedMask PackMask(const NumberMask& m) {
  return PackedMask{m[0]} | PackedMask{m[1]} << 16 | PackedMask{m[2]} << 32 |
         PackedMask{static_cast<std::uint16_t>(m[3] & 0xFF)} << 48;
}

constexpr NumberMask UnpackMask(PackedMask p) {
  return {static_cast<std::uint16_t>(p & 0xFFFF),
          static_cast<std::uint16_t>(p >> 16 & 0xFFFF),
          static_cast<std::uint16_t>(p >> 32 & 0xFFFF),
          static_cast<std::uint16_t>(p >> 48 & 0xFF)};
}

// The bits of the packed layout that stand for the numbers 1..49.
inline constexpr PackedMask kPackedNumberBits = 0x007F'7F7F'7F7F'7F7FULL;

// kChoose[n][t] = C(n, t) for n = 0..49, t = 0..6 (0 for n < t): the
// colex ranks of subsets in the hot loops.
inline constexpr auto kChoose = [] {
  std::array<std::array<std::uint32_t, 7>, kHighestNumber + 1> c{};
  for (int n = 0; n <= kHighestNumber; ++n) {
    c[n][0] = 1;
    for (int t = 1; t <= 6 && t <= n; ++t)
      c[n][t] = c[n - 1][t - 1] + (t <= n - 1 ? c[n - 1][t] : 0);
  }
  return c;
}();

// The bit position of number n (1..49) in a PackedMask.
constexpr int PackedBitOf(int n) {
  const int word = (n - 1) / 14;
  const int pos = (n - 1) % 14;
  return 16 * word + (pos < 7 ? pos : pos + 1);
}

// The number (1..49) at a bit position of kPackedNumberBits.
constexpr int NumberAtPackedBit(int bit) {
  const int word = bit / 16;
  const int pos = bit % 16;
  return 14 * word + (pos < 7 ? pos : pos - 1) + 1;
}

// Words w1..w4 of a draw as one word: its six numbers as a PackedMask and
// the Zusatzzahl byte in bits 56-63.
inline std::uint64_t DrawNumbersWord(const std::uint16_t* draw) {
  if constexpr (std::endian::native == std::endian::little) {
    std::uint64_t word;
    std::memcpy(&word, draw + 1, sizeof word);
    return word;
  } else {
    return std::uint64_t{draw[1]} | std::uint64_t{draw[2]} << 16 |
           std::uint64_t{draw[3]} << 32 | std::uint64_t{draw[4]} << 48;
  }
}

// The score of a row against a draw as one index: hits + 7 when the row
// holds the draw's Zusatzzahl (0..13). kClassOfScore turns it into the
// HitClass; only three and five hits count the Zusatzzahl.
constexpr int kScoreIndexCount = 14;
// clang-format off
inline constexpr std::array<std::uint8_t, kScoreIndexCount> kClassOfScore = {
    0, 1, 2, 3, 4, 5, 6,                                  // without
    0, 1, 2, kClassThreePlusZusatz, 4, kClassFivePlusZusatz, 6};  // with
// clang-format on

// One row, ready to be scored against many draws.
class RowScorer {
 public:
  explicit RowScorer(PackedMask row) : row_(row & kPackedNumberBits) {
    for (int n = 1; n <= kHighestNumber; ++n) {
      if (row_ >> PackedBitOf(n) & 1)
        zusatz_[n] = 7;
    }
  }
  // draw_word as DrawNumbersWord gives it.
  int Score(std::uint64_t draw_word) const {
    return std::popcount(draw_word & row_) + zusatz_[draw_word >> 56];
  }

 private:
  PackedMask row_;
  // 7 for every Zusatzzahl byte that names a number of the row; 0 for the
  // others, 50 (no Zusatzzahl) included.
  std::array<std::uint8_t, 256> zusatz_{};
};

using ScoreCounts = std::array<std::int64_t, kScoreIndexCount>;

// The hit classes of counts by score index, added to totals.
void AddScoreCounts(const ScoreCounts& counts, HitTotals& totals);

// The draws of the evaluation range, taken once, for scoring many rows one
// after the other.
class RangeDraws {
 public:
  explicit RangeDraws(const AppState& state);

  // Adds the score of row against every draw to counts.
  void Score(PackedMask row, ScoreCounts& counts) const;
  int size() const { return static_cast<int>(words_.size()); }
  // DrawNumbersWord of every draw of the range, in store order.
  const std::vector<std::uint64_t>& words() const { return words_; }

 private:
  std::vector<std::uint64_t> words_;
};

}  // namespace zp

#endif  // ZP_CORE_SCORE_KERNEL_H_
