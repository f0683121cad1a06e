#include "output/km3_format.h"

#include "core/lookup_tables.h"

namespace zp {
namespace {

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

Km3Decoder::Km3Decoder() {
  for (int k = 0; k < kKm3KeyCount; ++k) {
    const std::uint64_t key = Tables().RowKeyTable[k];
    keys_[k] = key | key << 16 | key << 32;
  }
}

const Km3Decoder& Km3Decoding() {
  static const Km3Decoder decoder;
  return decoder;
}

}  // namespace zp
