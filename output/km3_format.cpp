#include "output/km3_format.h"

#include "core/lookup_tables.h"

namespace zp {
namespace {

// The bits of m1..m3 (and of the low byte of m4) that stand for no number.
constexpr std::uint16_t kFreeBits = 0x8080;

std::uint16_t WordAt(const Km3Record& r, int i) {
  return static_cast<std::uint16_t>(r[2 * i] | r[2 * i + 1] << 8);
}

void PutWord(Km3Record& r, int i, std::uint16_t w) {
  r[2 * i] = static_cast<unsigned char>(w & 0xFF);
  r[2 * i + 1] = static_cast<unsigned char>(w >> 8);
}

}  // namespace

Km3Record EncodeKm3Row(PackedMask row, int key_index) {
  const NumberMask m = UnpackMask(row);
  const std::uint16_t key = Tables().RowKeyTable[key_index];
  Km3Record r{};
  for (int i = 0; i < 3; ++i)
    PutWord(r, i, m[i] ^ key);
  PutWord(r, 3, static_cast<std::uint16_t>(key_index << 8 | (m[3] & 0xFF)));
  return r;
}

std::optional<Km3Row> DecodeKm3Row(const Km3Record& record) {
  const std::uint16_t d = WordAt(record, 3);
  if (WordAt(record, 0) == 0 && WordAt(record, 1) == 0 &&
      WordAt(record, 2) == 0 && d == 0) {
    return Km3Row{{}, true};
  }
  const int key_index = d >> 8;
  if (key_index >= kKm3KeyCount)
    return std::nullopt;
  const std::uint16_t key = Tables().RowKeyTable[key_index];
  Km3Row row;
  for (int i = 0; i < 3; ++i)
    row.mask[i] = WordAt(record, i) ^ key;
  row.mask[3] = d & 0xFF;
  if ((row.mask[0] | row.mask[1] | row.mask[2] | row.mask[3]) & kFreeBits)
    return std::nullopt;
  return row;
}

}  // namespace zp
