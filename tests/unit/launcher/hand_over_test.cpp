#include "launcher/hand_over.h"

#include <cerrno>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "tests/unit/support/hang_guard.h"
#include "tests/unit/support/temp_dir.h"

namespace zp {
namespace {

// Runs the test body inside a fresh directory, as the programs look up
// their partners in the current directory.
class InTempDir {
 public:
  InTempDir() : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir_.dir());
  }
  ~InTempDir() { std::filesystem::current_path(previous_); }
  const test::TempDir& dir() const { return dir_; }

 private:
  test::TempDir dir_;
  std::filesystem::path previous_;
};

enum class Kind { kFile, kUnreadableFile, kDirectory, kFifo };

struct Entry {
  const char* name;
  Kind kind;
};

void Create(const test::TempDir& dir, const Entry& entry) {
  const std::string path = dir.path(entry.name);
  if (entry.kind == Kind::kDirectory) {
    std::filesystem::create_directory(path);
    return;
  }
  if (entry.kind == Kind::kFifo) {
    dir.Fifo(entry.name);
    return;
  }
  dir.Write(entry.name, {'#', '!'});
  if (entry.kind == Kind::kUnreadableFile)
    ::chmod(path.c_str(), 0);
}

TEST(HandOverTest, FindsExactNameFirstThenLowerCaseStem) {
  struct Case {
    std::vector<Entry> entries;
    const char* expected;
  };
  const Case kCases[] = {
      {{}, ""},
      {{{"ZPWERK.EXE", Kind::kFile}}, "./ZPWERK.EXE"},
      {{{"zpwerk", Kind::kFile}}, "./zpwerk"},
      {{{"zpwerk", Kind::kFile}, {"ZPWERK.EXE", Kind::kFile}}, "./ZPWERK.EXE"},
      // Names are case-sensitive; only the two spellings count.
      {{{"Zpwerk", Kind::kFile}, {"zpwerk.exe", Kind::kFile}}, ""},
      {{{"zpwerk", Kind::kDirectory}}, ""},
      {{{"ZPWERK.EXE", Kind::kDirectory}, {"zpwerk", Kind::kFile}}, "./zpwerk"},
      // Looking must not wait for a writer.
      {{{"ZPWERK.EXE", Kind::kFifo}, {"zpwerk", Kind::kFile}}, "./zpwerk"},
  };
  const test::HangGuard guard;
  for (const Case& c : kCases) {
    InTempDir here;
    std::string listing;
    for (const Entry& e : c.entries) {
      Create(here.dir(), e);
      listing += std::string(e.name) + " ";
    }
    SCOPED_TRACE("files: " + listing);
    EXPECT_EQ(FindProgram("ZPWERK.EXE"), c.expected);
  }
}

TEST(HandOverTest, UnreadableFileDoesNotCount) {
  if (::geteuid() == 0)
    GTEST_SKIP() << "root reads every file";
  InTempDir here;
  Create(here.dir(), {"ZPWERK.EXE", Kind::kUnreadableFile});
  EXPECT_EQ(FindProgram("ZPWERK.EXE"), "");
  Create(here.dir(), {"zpwerk", Kind::kFile});
  EXPECT_EQ(FindProgram("ZPWERK.EXE"), "./zpwerk");
}

TEST(HandOverTest, ReportsWhyAProgramCannotStart) {
  InTempDir here;
  Create(here.dir(), {"plain", Kind::kFile});
  Create(here.dir(), {"runnable", Kind::kFile});
  ::chmod("runnable", 0755);
  Create(here.dir(), {"folder", Kind::kDirectory});
  struct Case {
    const char* path;
    int start_problem;
    int hand_over_error;
  };
  // Only failing starts can be tried here: a working one replaces the test.
  constexpr Case kCases[] = {
      {"./missing", ENOENT, ENOENT},
      {"./plain", EACCES, EACCES},
      {"./folder", 0, EACCES},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(StartProblem(c.path), c.start_problem);
    EXPECT_EQ(HandOver(c.path), c.hand_over_error);
  }
  EXPECT_EQ(StartProblem("./runnable"), 0);
}

}  // namespace
}  // namespace zp
