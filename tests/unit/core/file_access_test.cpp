#include "core/file_access.h"

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "core/error_text.h"
#include "tests/unit/support/file_error_text.h"
#include "tests/unit/support/hang_guard.h"
#include "tests/unit/support/temp_dir.h"

namespace zp {
namespace {

// A listening Unix socket at path, closed with the object.
class SocketFile {
 public:
  explicit SocketFile(const std::string& path)
      : fd_(::socket(AF_UNIX, SOCK_STREAM, 0)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof(address.sun_path) - 1);
    ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
  }
  ~SocketFile() { ::close(fd_); }

 private:
  int fd_;
};

struct KindCase {
  const char* what;
  const char* name;
  int flags;
  FileKind kind;
  const char* message;  // "no error" when the open succeeds
};

TEST(FileAccessTest, OpensOnlyRegularFilesAndNeverBlocks) {
  test::TempDir dir;
  const test::HangGuard guard;
  dir.Write("DATEI.ZP6", {1, 2});
  dir.Folder("ORDNER.ZP6");
  dir.Fifo("FIFO.ZP6");
  dir.Link("NULL.PRN", "/dev/null");
  dir.Link("KREIS.ZP6", "KREIS.ZP6");
  const SocketFile socket(dir.path("SOCKET.ZP6"));
  constexpr int kAppend = O_WRONLY | O_CREAT | O_APPEND;
  const KindCase kCases[] = {
      {"regular", "DATEI.ZP6", O_RDONLY, FileKind::kRegular, "no error"},
      {"new file", "NEU.PRN", kAppend, FileKind::kRegular, "no error"},
      {"missing", "FEHLT.ZP6", O_RDONLY, FileKind::kRegular,
       "Datei nicht gefunden"},
      {"folder read", "ORDNER.ZP6", O_RDONLY, FileKind::kRegular,
       "Dateiname falsch"},
      {"folder written", "ORDNER.ZP6", kAppend, FileKind::kRegular,
       "Dateiname falsch"},
      {"FIFO read", "FIFO.ZP6", O_RDONLY, FileKind::kRegular,
       "Pfad/Datei-Zugriffsfehler"},
      {"FIFO written", "FIFO.ZP6", kAppend, FileKind::kRegular,
       "Pfad/Datei-Zugriffsfehler"},
      {"FIFO as a port", "FIFO.ZP6", O_WRONLY, FileKind::kRegularOrDevice,
       "Pfad/Datei-Zugriffsfehler"},
      {"socket", "SOCKET.ZP6", O_RDONLY, FileKind::kRegular,
       "Pfad/Datei-Zugriffsfehler"},
      {"device", "NULL.PRN", kAppend, FileKind::kRegular,
       "Pfad/Datei-Zugriffsfehler"},
      {"device as a port", "NULL.PRN", O_WRONLY | O_APPEND,
       FileKind::kRegularOrDevice, "no error"},
      {"link loop", "KREIS.ZP6", O_RDONLY, FileKind::kRegular,
       "Pfad/Datei-Zugriffsfehler"},
  };
  for (const KindCase& c : kCases) {
    EXPECT_EQ(test::FileErrorText([&] {
                OpenFileByName(dir.path(c.name), c.flags, 0666, c.kind);
              }),
              c.message)
        << c.what;
  }
}

TEST(FileAccessTest, OpenedFileBlocksAgainAndIsClosedOnExec) {
  test::TempDir dir;
  dir.Write("DATEI.PRN", {});
  const FileHandle file =
      OpenFileByName(dir.path("DATEI.PRN"), O_WRONLY | O_APPEND);
  EXPECT_EQ(::fcntl(file.fd(), F_GETFL) & O_NONBLOCK, 0);
  EXPECT_NE(::fcntl(file.fd(), F_GETFD) & FD_CLOEXEC, 0);
}

TEST(FileAccessTest, ReadsWholeFileOrItsBeginning) {
  test::TempDir dir;
  std::vector<unsigned char> bytes(200000);
  for (std::size_t i = 0; i < bytes.size(); ++i)
    bytes[i] = static_cast<unsigned char>(i * 7);
  dir.Write("GROSS.PRN", bytes);
  const std::string whole = ReadFileByName(dir.path("GROSS.PRN"));
  EXPECT_EQ(std::vector<unsigned char>(whole.begin(), whole.end()), bytes);
  const std::string start = ReadFileByName(dir.path("GROSS.PRN"), 70000);
  EXPECT_EQ(std::vector<unsigned char>(start.begin(), start.end()),
            std::vector<unsigned char>(bytes.begin(), bytes.begin() + 70000));
}

TEST(FileAccessTest, ReadOfAFolderIsAFileError) {
  test::TempDir dir;
  dir.Folder("ORDNER.PRN");
  EXPECT_EQ(
      test::FileErrorText([&] { ReadFileByName(dir.path("ORDNER.PRN")); }),
      "Dateiname falsch");
}

TEST(FileAccessTest, FileErrorKeepsItsErrno) {
  test::TempDir dir;
  try {
    OpenFileByName(dir.path("FEHLT.ZP6"), O_RDONLY);
    ADD_FAILURE() << "no error";
  } catch (const FileError& error) {
    EXPECT_EQ(error.error_number(), ENOENT);
  }
}

}  // namespace
}  // namespace zp
