#include "systems/asc_writer.h"

#include "core/draw.h"

namespace zp {
namespace {

void EncodeLine(PackedMask row, std::int64_t /*index*/,
                std::vector<unsigned char>& out) {
  const std::string line = AscLine(row);
  out.insert(out.end(), line.begin(), line.end());
}

}  // namespace

std::string AscLine(PackedMask row) {
  std::string line;
  for (int n = 1; n <= kHighestNumber; ++n) {
    if (row >> PackedBitOf(n) & 1) {
      if (!line.empty())
        line += ',';
      line += std::to_string(n);
    }
  }
  return line.append("\r\n");
}

AscWriter::AscWriter(const std::string& path)
    : RowFileWriter(path, ".zpasc-", EncodeLine) {}

}  // namespace zp
