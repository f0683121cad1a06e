#include "output/km3_writer.h"

#include <fcntl.h>

#include "core/error_text.h"
#include "output/km3_format.h"

namespace zp {
namespace {

constexpr std::size_t kBufferBytes = 1 << 16;

}  // namespace

Km3Writer::Km3Writer(const std::string& path)
    : path_(path), file_(OpenFileByName(path, O_WRONLY | O_CREAT | O_TRUNC)) {
  buffer_.reserve(kBufferBytes);
}

void Km3Writer::Add(PackedMask row) {
  const Km3Record record =
      EncodeKm3Row(row, static_cast<int>(rows_ % kKm3KeyCount));
  buffer_.insert(buffer_.end(), record.begin(), record.end());
  ++rows_;
  if (buffer_.size() >= kBufferBytes)
    Flush();
}

void Km3Writer::Flush() {
  WriteAllBytes(file_.fd(), buffer_, path_);
  buffer_.clear();
}

void Km3Writer::Finish() {
  Flush();
  file_.Close(path_);
}

}  // namespace zp
