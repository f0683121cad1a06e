#ifndef ZP_OUTPUT_KM3_FORMAT_H_
#define ZP_OUTPUT_KM3_FORMAT_H_

#include <array>
#include <cstdint>

#include "core/draw.h"
#include "core/score_kernel.h"

namespace zp {

// A KM3 row: four little-endian words A, B, C, D. A..C are the mask words
// m1..m3 XORed with the key of the key index in the high byte of D; the low
// byte of D is m4. Four zero words end the list.
inline constexpr int kKm3RecordBytes = 8;
inline constexpr int kKm3KeyCount = 128;
using Km3Record = std::array<unsigned char, kKm3RecordBytes>;

// The record of a row (numbers 1..49 only) under key index 0..127.
Km3Record EncodeKm3Row(PackedMask row, int key_index);

// Unscrambles records read as one little-endian word each (Km3Word).
class Km3Decoder {
 public:
  // Not rows: four zero words, and a record with a key index above 127 or
  // whose unscrambled mask holds a bit that stands for no number 1..49.
  static constexpr PackedMask kEndRow = PackedMask{1} << 63;
  static constexpr PackedMask kBadRecord = PackedMask{1} << 62;

  Km3Decoder();

  PackedMask Row(std::uint64_t record) const {
    if (record == 0)
      return kEndRow;
    const auto key_index = static_cast<unsigned>(record >> 56);
    if (key_index >= kKm3KeyCount)
      return kBadRecord;
    const PackedMask row = (record ^ keys_[key_index]) & kFourWords;
    return (row & ~kPackedNumberBits) != 0 ? kBadRecord : row;
  }

 private:
  // Words A..C and the low byte of D.
  static constexpr std::uint64_t kFourWords = 0x00FF'FFFF'FFFF'FFFFULL;
  // Each key in the places of A, B and C.
  std::array<std::uint64_t, kKm3KeyCount> keys_{};
};

// The decoder of the program's key table, built once.
const Km3Decoder& Km3Decoding();

// The eight bytes of a record as one little-endian word.
inline std::uint64_t Km3Word(const unsigned char* bytes) {
  std::uint64_t word = 0;
  for (int i = kKm3RecordBytes - 1; i >= 0; --i)
    word = word << 8 | bytes[i];
  return word;
}

}  // namespace zp

#endif  // ZP_OUTPUT_KM3_FORMAT_H_
