#ifndef ZP_CORE_FILE_ACCESS_H_
#define ZP_CORE_FILE_ACCESS_H_

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>

namespace zp {

// What a file opened by name may be. A printer port may be a character
// device; every other file must be a regular file.
enum class FileKind { kRegular, kRegularOrDevice };

// An open file descriptor, closed when the handle goes.
class FileHandle {
 public:
  FileHandle() = default;
  explicit FileHandle(int fd) : fd_(fd) {}
  ~FileHandle();
  FileHandle(FileHandle&& other) noexcept;
  FileHandle& operator=(FileHandle&& other) noexcept;
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;

  int fd() const { return fd_; }
  bool is_open() const { return fd_ >= 0; }
  // Closes now; a failed close throws FileError with the text for path.
  // The descriptor is gone either way.
  void Close(const std::string& path);

 private:
  int fd_ = -1;
};

// The one way every reader and writer opens a file by name. flags are those
// of open(2) (O_RDONLY, O_WRONLY | O_CREAT | O_APPEND, ...); mode is the mode
// of a created file. The open never blocks: a FIFO or device named by the
// user cannot hang the program, and an existing file of the wrong kind is
// refused before it is opened. A directory is "Dateiname falsch", any other
// special file "Pfad/Datei-Zugriffsfehler". Every failure throws FileError
// with the German text of its errno.
FileHandle OpenFileByName(const std::string& path, int flags,
                          mode_t mode = 0666,
                          FileKind kind = FileKind::kRegular);

// Throws the FileError of OpenFileByName when st is no file of that kind.
void RequireFileKind(const struct stat& st, FileKind kind);

inline constexpr std::size_t kWholeFile =
    std::numeric_limits<std::size_t>::max();

// The content of a regular file opened with OpenFileByName, at most
// max_bytes of it. Throws FileError.
std::string ReadFileByName(const std::string& path,
                           std::size_t max_bytes = kWholeFile);

// The same for files the program only consults (system tables): "" when
// the file cannot be read.
std::string ReadFileOrNothing(const std::string& path);

// One read of at most buffer.size() bytes from fd (repeated when a signal
// interrupts it); 0 at the end of the file. Throws FileError with the text
// for path.
std::size_t ReadSome(int fd, std::span<unsigned char> buffer,
                     const std::string& path);

// As much of buffer as the file holds from offset on, read in as many
// calls as it takes: less than buffer.size() only at the end of the file.
// Safe on several threads at once. Throws FileError with the text for path.
std::size_t ReadAllAt(int fd, std::span<unsigned char> buffer,
                      std::int64_t offset, const std::string& path);

// Writes all bytes to fd in pieces of at most chunk bytes; written(bytes
// done) runs after each piece. Throws FileError with the text for path.
void WriteAllBytes(int fd, std::span<const unsigned char> bytes,
                   const std::string& path, std::size_t chunk = kWholeFile,
                   const std::function<void(std::size_t)>& written = {});

// A write beyond the file-size limit then fails with EFBIG, so the save
// reports it and keeps the old file, instead of the process being killed.
void IgnoreFileSizeSignal();

}  // namespace zp

#endif  // ZP_CORE_FILE_ACCESS_H_
