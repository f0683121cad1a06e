#include "core/system_calls.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

#include "core/file_faults.h"

namespace zp::sys {
namespace {

// Runs one call between the two fault points.
template <typename Call>
auto Seamed(Call call) {
  BeforeFileCall();
  const auto result = call();
  AfterFileCall();
  return result;
}

}  // namespace

int Open(const std::string& path, int flags, mode_t mode) {
  return Seamed([&] { return ::open(path.c_str(), flags, mode); });
}

int Close(int fd) {
  return Seamed([&] { return ::close(fd); });
}

ssize_t Read(int fd, void* data, std::size_t size) {
  return Seamed([&] { return ::read(fd, data, size); });
}

ssize_t ReadAt(int fd, void* data, std::size_t size, off_t offset) {
  return Seamed([&] { return ::pread(fd, data, size, offset); });
}

ssize_t Write(int fd, const void* data, std::size_t size) {
  return Seamed([&] { return ::write(fd, data, BytesBeforeKill(size)); });
}

off_t Seek(int fd, off_t offset, int whence) {
  return Seamed([&] { return ::lseek(fd, offset, whence); });
}

int Sync(int fd) {
  return Seamed([&] { return ::fsync(fd); });
}

int Truncate(int fd, off_t length) {
  return Seamed([&] { return ::ftruncate(fd, length); });
}

int Reserve(int fd, off_t length) {
  return Seamed(
      [&] { return ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, length); });
}

int ChangeMode(int fd, mode_t mode) {
  return Seamed([&] { return ::fchmod(fd, mode); });
}

int ChangeOwner(int fd, uid_t owner, gid_t group) {
  return Seamed([&] { return ::fchown(fd, owner, group); });
}

int Lock(int fd, int operation) {
  return Seamed([&] { return ::flock(fd, operation); });
}

int Rename(const std::string& from, const std::string& to) {
  return Seamed([&] { return ::rename(from.c_str(), to.c_str()); });
}

int Unlink(const std::string& path) {
  return Seamed([&] { return ::unlink(path.c_str()); });
}

int MakeTemporary(std::string& name, int flags) {
  return Seamed([&] { return ::mkostemp(name.data(), flags); });
}

int Stat(const std::string& path, struct stat& st) {
  return Seamed([&] { return ::stat(path.c_str(), &st); });
}

int LinkStat(const std::string& path, struct stat& st) {
  return Seamed([&] { return ::lstat(path.c_str(), &st); });
}

int FileStat(int fd, struct stat& st) {
  return Seamed([&] { return ::fstat(fd, &st); });
}

ssize_t ReadLink(const std::string& path, char* buffer, std::size_t size) {
  return Seamed([&] { return ::readlink(path.c_str(), buffer, size); });
}

}  // namespace zp::sys
