#include "core/replacing_write.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "core/error_text.h"

namespace zp {
namespace {

std::string DirectoryOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// The temporary file: closed and removed on every way out unless kept.
class TempFile {
 public:
  TempFile(std::string name, const std::string& target)
      : name_(std::move(name)), fd_(::mkstemp(name_.data())) {
    if (fd_ < 0)
      ThrowErrno(target);
  }
  ~TempFile() {
    if (fd_ >= 0)
      ::close(fd_);
    if (!kept_)
      ::unlink(name_.c_str());
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  int fd() const { return fd_; }
  const char* name() const { return name_.c_str(); }
  // The file descriptor is gone after this, whatever close returned.
  int Close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result;
  }
  void Keep() { kept_ = true; }

 private:
  std::string name_;
  int fd_;
  bool kept_ = false;
};

void WriteAll(int fd, std::span<const unsigned char> bytes,
              const std::string& path, std::size_t chunk,
              const std::function<void(std::size_t)>& written) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const std::size_t size = std::min(bytes.size() - done, chunk);
    const ssize_t n = ::write(fd, bytes.data() + done, size);
    if (n < 0) {
      if (errno == EINTR)
        continue;
      ThrowErrno(path);
    }
    done += static_cast<std::size_t>(n);
    if (written)
      written(done);
  }
}

}  // namespace

void WriteFileReplacing(const std::string& path,
                        std::span<const unsigned char> bytes,
                        const std::string& temp_stem, mode_t mode,
                        std::size_t chunk,
                        const std::function<void(std::size_t)>& written) {
  TempFile temp(DirectoryOf(path) + temp_stem + "XXXXXX", path);
  WriteAll(temp.fd(), bytes, path, chunk, written);
  if (::fchmod(temp.fd(), mode) != 0 || ::fsync(temp.fd()) != 0 ||
      temp.Close() != 0 || ::rename(temp.name(), path.c_str()) != 0) {
    ThrowErrno(path);
  }
  temp.Keep();
}

}  // namespace zp
