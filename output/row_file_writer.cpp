#include "output/row_file_writer.h"

namespace zp {
namespace {

constexpr std::size_t kBufferBytes = 1 << 16;

}  // namespace

RowFileWriter::RowFileWriter(const std::string& path,
                             const std::string& temp_stem, Encoder encode)
    : out_(path, temp_stem, NewFileMode()), encode_(encode) {
  buffer_.reserve(kBufferBytes);
}

void RowFileWriter::Add(PackedMask row) {
  encode_(row, rows_, buffer_);
  ++rows_;
  if (buffer_.size() >= kBufferBytes)
    Flush();
}

void RowFileWriter::Flush() {
  out_.Write(buffer_);
  buffer_.clear();
}

void RowFileWriter::Finish() {
  Flush();
  out_.Commit();
}

}  // namespace zp
