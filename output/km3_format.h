#ifndef ZP_OUTPUT_KM3_FORMAT_H_
#define ZP_OUTPUT_KM3_FORMAT_H_

#include <array>
#include <cstdint>
#include <optional>

#include "core/draw.h"
#include "core/score_kernel.h"

namespace zp {

// A KM3 row: four little-endian words A, B, C, D. A..C are the mask words
// m1..m3 XORed with the key of the key index in the high byte of D; the low
// byte of D is m4. Four zero words end the list.
inline constexpr int kKm3RecordBytes = 8;
inline constexpr int kKm3KeyCount = 128;
using Km3Record = std::array<unsigned char, kKm3RecordBytes>;

struct Km3Row {
  NumberMask mask{};  // unscrambled
  bool ends_list = false;
};

// The record of a row (numbers 1..49 only) under key index 0..127.
Km3Record EncodeKm3Row(PackedMask row, int key_index);
// The row of a record; nullopt when the key index is above 127 or the
// unscrambled mask holds a bit that stands for no number 1..49.
std::optional<Km3Row> DecodeKm3Row(const Km3Record& record);

}  // namespace zp

#endif  // ZP_OUTPUT_KM3_FORMAT_H_
