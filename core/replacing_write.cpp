#include "core/replacing_write.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "core/error_text.h"
#include "core/file_access.h"
#include "core/file_faults.h"

namespace zp {
namespace {

using Bytes = std::span<const unsigned char>;

constexpr int kMaxLinkHops = 40;  // as the kernel allows
constexpr std::size_t kRandomChars = 6;
constexpr std::size_t kMaxPidDigits = 10;

std::string DirectoryOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

Bytes AsBytes(const std::string& text) {
  return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

// The file a chain of symbolic links at path leads to; path itself when it
// is no link or does not exist yet.
std::string FollowLinks(const std::string& path) {
  std::string current = path;
  std::vector<char> target(PATH_MAX);
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    const ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
    if (n < 0) {
      if (errno == EINVAL || errno == ENOENT)
        return current;
      ThrowErrno(current);
    }
    if (static_cast<std::size_t>(n) == target.size())
      ThrowError(ENAMETOOLONG, current);
    std::string next(target.data(), static_cast<std::size_t>(n));
    current = next.front() == '/' ? next : DirectoryOf(current) + next;
  }
  ThrowError(ELOOP, path);
}

// A temporary file beside target: closed and removed on every way out
// unless kept.
class TempFile {
 public:
  TempFile(const std::string& target, const std::string& stem)
      : name_(DirectoryOf(target) + stem + std::to_string(::getpid()) + "-" +
              std::string(kRandomChars, 'X')),
        fd_(InjectedCreateError() ? -1 : ::mkostemp(name_.data(), O_CLOEXEC)) {
    if (fd_ < 0 && InjectedCreateError())
      ThrowError(InjectedCreateError(), target);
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
  int Close() { return ::close(std::exchange(fd_, -1)); }
  void Keep() { kept_ = true; }

 private:
  std::string name_;
  int fd_;
  bool kept_ = false;
};

void Sync(int fd, const std::string& target) {
  if (::fsync(fd) != 0)
    ThrowErrno(target);
}

void ReplaceByRename(const std::string& target, Bytes bytes,
                     const std::string& stem, mode_t mode, std::size_t chunk,
                     const std::function<void(std::size_t)>& written) {
  TempFile temp(target, stem);
  WriteAllBytes(temp.fd(), bytes, target, chunk, written);
  if (::fchmod(temp.fd(), mode) != 0 || ::fsync(temp.fd()) != 0 ||
      temp.Close() != 0 || ::rename(temp.name(), target.c_str()) != 0) {
    ThrowErrno(target);
  }
  temp.Keep();
}

// The content of target becomes bytes, in the same file.
void Overwrite(const std::string& target, Bytes bytes) {
  FileHandle file = OpenFileByName(target, O_WRONLY);
  WriteAllBytes(file.fd(), bytes, target);
  if (::ftruncate(file.fd(), static_cast<off_t>(bytes.size())) != 0)
    ThrowErrno(target);
  Sync(file.fd(), target);
  file.Close(target);
}

// For a file with several hard links: renaming would cut the other links
// off, so the file itself is rewritten. The synced new content proves the
// room for it before the old file is touched; the synced copy of the old
// content is what a failed rewrite is restored from (its bytes are still
// in memory, so restoring needs no second read).
void RewriteInPlace(const std::string& target, Bytes bytes,
                    const std::string& stem, std::size_t chunk,
                    const std::function<void(std::size_t)>& written) {
  TempFile fresh(target, stem);
  WriteAllBytes(fresh.fd(), bytes, target, chunk, written);
  Sync(fresh.fd(), target);
  const std::string old_content = ReadFileByName(target);
  TempFile copy(target, stem);
  WriteAllBytes(copy.fd(), AsBytes(old_content), target);
  Sync(copy.fd(), target);
  try {
    Overwrite(target, bytes);
  } catch (const FileError&) {
    try {
      Overwrite(target, AsBytes(old_content));
    } catch (const FileError&) {
      // The first error is the one to report.
    }
    throw;
  }
}

bool IsTagChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsRandomChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

bool OwnerIsGone(long pid) {
  return pid != ::getpid() && ::kill(static_cast<pid_t>(pid), 0) != 0 &&
         errno == ESRCH;
}

struct DirCloser {
  void operator()(DIR* dir) const { ::closedir(dir); }
};

}  // namespace

bool IsReplacingWriteTemporary(const std::string& name, long& owner_pid) {
  constexpr std::string_view kPrefix = ".zp";
  if (name.compare(0, kPrefix.size(), kPrefix) != 0)
    return false;
  std::size_t pos = kPrefix.size();
  while (pos < name.size() && IsTagChar(name[pos]))
    ++pos;
  if (pos >= name.size() || name[pos] != '-')
    return false;
  const std::size_t pid_start = ++pos;
  while (pos < name.size() && IsDigit(name[pos]))
    ++pos;
  const std::size_t pid_digits = pos - pid_start;
  if (pid_digits == 0 || pid_digits > kMaxPidDigits || pos >= name.size() ||
      name[pos] != '-' || name.size() - pos - 1 != kRandomChars) {
    return false;
  }
  for (std::size_t i = pos + 1; i < name.size(); ++i) {
    if (!IsRandomChar(name[i]))
      return false;
  }
  owner_pid = std::strtol(name.c_str() + pid_start, nullptr, 10);
  return owner_pid > 0 && owner_pid <= INT_MAX;
}

void RemoveDeadTemporaries(const std::string& directory) {
  std::unique_ptr<DIR, DirCloser> dir(
      ::opendir(directory.empty() ? "." : directory.c_str()));
  if (!dir)
    return;
  while (const dirent* entry = ::readdir(dir.get())) {
    const std::string name = entry->d_name;
    long pid = 0;
    if (!IsReplacingWriteTemporary(name, pid) || !OwnerIsGone(pid))
      continue;
    const std::string path = directory + name;
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode))
      ::unlink(path.c_str());
  }
}

void WriteFileReplacing(const std::string& path, Bytes bytes,
                        const std::string& temp_stem, mode_t mode,
                        std::size_t chunk,
                        const std::function<void(std::size_t)>& written) {
  const std::string target = FollowLinks(path);
  RemoveDeadTemporaries(DirectoryOf(target));
  struct stat st {};
  if (::stat(target.c_str(), &st) != 0) {
    if (errno != ENOENT)
      ThrowErrno(target);
    ReplaceByRename(target, bytes, temp_stem, mode, chunk, written);
    return;
  }
  RequireFileKind(st, FileKind::kRegular);
  if (st.st_nlink > 1) {
    RewriteInPlace(target, bytes, temp_stem, chunk, written);
  } else {
    ReplaceByRename(target, bytes, temp_stem, st.st_mode & 07777, chunk,
                    written);
  }
}

}  // namespace zp
