#include "output/km3_writer.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "core/error_text.h"
#include "output/km3_format.h"

namespace zp {
namespace {

constexpr std::size_t kBufferBytes = 1 << 16;

}  // namespace

Km3Writer::Km3Writer(const std::string& path) : path_(path) {
  fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd_ < 0)
    ThrowErrno(path);
  buffer_.reserve(kBufferBytes);
}

Km3Writer::~Km3Writer() {
  if (fd_ >= 0)
    ::close(fd_);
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
  std::size_t done = 0;
  while (done < buffer_.size()) {
    const ssize_t put =
        ::write(fd_, buffer_.data() + done, buffer_.size() - done);
    if (put < 0 && errno == EINTR)
      continue;
    if (put < 0)
      ThrowErrno(path_);
    done += static_cast<std::size_t>(put);
  }
  buffer_.clear();
}

void Km3Writer::Finish() {
  Flush();
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0)
    ThrowErrno(path_);
}

}  // namespace zp
