#include "output/km3_writer.h"

#include "output/km3_format.h"

namespace zp {
namespace {

void EncodeRecord(PackedMask row, std::int64_t index,
                  std::vector<unsigned char>& out) {
  const Km3Record record =
      EncodeKm3Row(row, static_cast<int>(index % kKm3KeyCount));
  out.insert(out.end(), record.begin(), record.end());
}

}  // namespace

Km3Writer::Km3Writer(const std::string& path)
    : RowFileWriter(path, ".zpkm3-", EncodeRecord) {}

}  // namespace zp
