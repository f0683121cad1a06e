#include "core/file_access.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

#include "core/error_text.h"
#include "core/file_faults.h"
#include "core/system_calls.h"

namespace zp {
namespace {

constexpr std::size_t kReadPiece = 16 * 1024;

bool IsOfKind(const struct stat& st, FileKind kind) {
  return S_ISREG(st.st_mode) ||
         (kind == FileKind::kRegularOrDevice && S_ISCHR(st.st_mode));
}

// The errno whose text names the wrong kind of file.
int WrongKindError(const struct stat& st) {
  return S_ISDIR(st.st_mode) ? EISDIR : EIO;
}

}  // namespace

FileHandle::~FileHandle() {
  if (fd_ >= 0)
    ::close(fd_);
}

FileHandle::FileHandle(FileHandle&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)) {}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0)
      ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

void FileHandle::Close(const std::string& path) {
  if (fd_ < 0)
    return;
  // Linux releases the descriptor even when close reports EINTR.
  if (sys::Close(std::exchange(fd_, -1)) != 0 && errno != EINTR)
    ThrowErrno(path);
}

void RequireFileKind(const struct stat& st, FileKind kind) {
  if (!IsOfKind(st, kind))
    ThrowError(WrongKindError(st));
}

FileHandle OpenFileByName(const std::string& path, int flags, mode_t mode,
                          FileKind kind) {
  // Opening some devices has effects of its own: look before opening.
  struct stat st {};
  if (sys::Stat(path, st) == 0)
    RequireFileKind(st, kind);
  if ((flags & (O_WRONLY | O_RDWR | O_CREAT)) && InjectedCreateError())
    ThrowError(InjectedCreateError(), path);
  FileHandle file(
      sys::Open(path, flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, mode));
  if (!file.is_open())
    ThrowErrno(path);
  // The name may have been replaced in between: the open file decides.
  if (sys::FileStat(file.fd(), st) != 0)
    ThrowErrno(path);
  RequireFileKind(st, kind);
  const int status = ::fcntl(file.fd(), F_GETFL);
  if (status < 0 || ::fcntl(file.fd(), F_SETFL, status & ~O_NONBLOCK) != 0)
    ThrowErrno(path);
  return file;
}

std::size_t ReadSome(int fd, std::span<unsigned char> buffer,
                     const std::string& path) {
  while (true) {
    const ssize_t n = sys::Read(fd, buffer.data(), buffer.size());
    if (n >= 0)
      return static_cast<std::size_t>(n);
    if (errno != EINTR)
      ThrowErrno(path);
  }
}

std::size_t ReadAllAt(int fd, std::span<unsigned char> buffer,
                      std::int64_t offset, const std::string& path) {
  std::size_t done = 0;
  while (done < buffer.size()) {
    const ssize_t n = sys::ReadAt(
        fd, buffer.data() + done, buffer.size() - done,
        static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
    if (n == 0)
      break;
    if (n > 0)
      done += static_cast<std::size_t>(n);
    else if (errno != EINTR)
      ThrowErrno(path);
  }
  return done;
}

std::string ReadFileByName(const std::string& path, std::size_t max_bytes) {
  FileHandle file = OpenFileByName(path, O_RDONLY);
  std::string text;
  std::array<unsigned char, kReadPiece> piece;
  while (text.size() < max_bytes) {
    const std::size_t wanted = std::min(piece.size(), max_bytes - text.size());
    const std::size_t n =
        ReadSome(file.fd(), std::span(piece).first(wanted), path);
    if (n == 0)
      break;
    text.append(reinterpret_cast<const char*>(piece.data()), n);
  }
  file.Close(path);
  return text;
}

std::string ReadFileOrNothing(const std::string& path) {
  try {
    return ReadFileByName(path);
  } catch (const FileError&) {
    return "";
  }
}

void WriteAllBytes(int fd, std::span<const unsigned char> bytes,
                   const std::string& path, std::size_t chunk,
                   const std::function<void(std::size_t)>& written) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const std::size_t size =
        AllowedWriteBytes(std::min(bytes.size() - done, chunk));
    if (size == 0)
      ThrowErrno(path);
    const ssize_t n = sys::Write(fd, bytes.data() + done, size);
    if (n < 0) {
      if (errno == EINTR)
        continue;
      ThrowErrno(path);
    }
    CountWrittenBytes(static_cast<std::size_t>(n));
    done += static_cast<std::size_t>(n);
    if (written)
      written(done);
  }
}

void IgnoreFileSizeSignal() {
  std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace zp
