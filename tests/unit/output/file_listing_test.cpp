#include "output/file_listing.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "core/error_text.h"
#include "tests/unit/support/file_error_text.h"

namespace zp {
namespace {

using Names = std::vector<std::string>;

TEST(FileListingTest, MatchesPatternIgnoringCase) {
  struct Case {
    const char* name;
    const char* pattern;
    bool matches;
  };
  constexpr Case kCases[] = {
      {"lotto.zp6", "*.ZP6", true},
      {"LOTTO.ZP6", "*.zp6", true},
      {"lotto.zp6x", "*.ZP6", false},
      {"lotto.zp", "*.ZP6", false},
      {"a.b.zp6", "*.zp6", true},
      {".zp6", "*.zp6", true},
      {"README", "*.*", true},
      {"x.tar.gz", "*.*", true},
      {"LOTTO", "lotto.*", true},
      {"LOTTOX", "lotto.*", false},
      {"lotto.", "lotto.*", true},
      {"a", "?", true},
      {"ab", "?", false},
      {"", "?", false},
      {"", "*", true},
      {"abc", "a*c", true},
      {"abcbc", "a*bc", true},
      {"abcb", "a*bc", false},
      {"druck.prn", "D?UCK.PRN", true},
      {"druck.prn", "*.ASC", false},
      {"Übung.asc", "ü*.ASC", true},
      {"ä.km3", "?.KM3", true},
      {"ÄRGER.KM3", "ärger.km3", true},
      {"straße", "STRASSE", false},
      {"a*b", "a*b", true},
      {"sys1.asc", "SYS?.ASC", true},
      {"\xff.asc", "?.asc", true},
      {"x", "", false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.name) + " ~ " + c.pattern);
    EXPECT_EQ(MatchesPattern(c.name, c.pattern), c.matches);
  }
}

TEST(FileListingTest, PatternsAndNames) {
  EXPECT_TRUE(IsPattern("*.ZP6"));
  EXPECT_TRUE(IsPattern("LOTTO.ZP?"));
  EXPECT_FALSE(IsPattern("LOTTO.ZP6"));
  EXPECT_TRUE(IsValidPattern("*.*"));
  EXPECT_FALSE(IsValidPattern("daten/*.ZP6"));
  EXPECT_FALSE(IsValidPattern(""));
}

TEST(FileListingTest, PathsUseSlashes) {
  struct Case {
    const char* path;
    const char* base;
    const char* normalized;
    const char* with_slash;
    const char* parent;
  };
  constexpr Case kCases[] = {
      {"/", "/", "/", "/", "/"},
      {"/home/user/", "/", "/home/user", "/home/user/", "/home"},
      {"//home//user", "/", "/home/user", "/home/user/", "/home"},
      {"/home/./user/../x", "/", "/home/x", "/home/x/", "/home"},
      {"/..", "/", "/", "/", "/"},
      {"/tmp", "/", "/tmp", "/tmp/", "/"},
      {"sub", "/work/main", "/work/main/sub", "/work/main/sub/", "/work/main"},
      {"..", "/work/main", "/work", "/work/", "/"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.path);
    const std::string normalized = NormalizePath(c.path, c.base);
    EXPECT_EQ(normalized, c.normalized);
    EXPECT_EQ(WithTrailingSlash(normalized), c.with_slash);
    EXPECT_EQ(ParentDirectory(normalized), c.parent);
  }
  EXPECT_EQ(WithTrailingSlash("/home/user//"), "/home/user/");
}

class FileListingDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/zp-file-listing-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    for (const char* name : {"lotto.zp6", "ALT.ZP6", "b.Zp6", "notes.txt",
                             "README", ".hidden.zp6", "Zahlen.asc"}) {
      std::ofstream(dir_ + "/" + name) << "x";
    }
    for (const char* name : {"daten.zp6", "Archiv", "alt", ".git"}) {
      std::filesystem::create_directory(dir_ + "/" + name);
    }
    std::filesystem::create_symlink(dir_ + "/lotto.zp6", dir_ + "/link.zp6");
    std::filesystem::create_symlink(dir_ + "/missing", dir_ + "/dead.zp6");
    std::filesystem::create_directory_symlink(dir_ + "/alt", dir_ + "/neu");
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string dir_;
};

TEST_F(FileListingDirTest, ListsMatchingFilesSortedWithoutCase) {
  struct Case {
    const char* pattern;
    Names files;
  };
  const Case kCases[] = {
      {"*.ZP6", {"ALT.ZP6", "b.Zp6", "link.zp6", "lotto.zp6"}},
      {"*.*",
       {"ALT.ZP6", "b.Zp6", "link.zp6", "lotto.zp6", "notes.txt", "README",
        "Zahlen.asc"}},
      {"*.ASC", {"Zahlen.asc"}},
      {"L*", {"link.zp6", "lotto.zp6"}},
      {".*", {".hidden.zp6"}},
      {"*.KM3", {}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.pattern);
    EXPECT_EQ(ListMatchingFiles(dir_, c.pattern), c.files);
  }
}

TEST_F(FileListingDirTest, ListsSubdirectoriesAsTree) {
  EXPECT_EQ(ListSubdirectories(dir_),
            (Names{"alt", "Archiv", "daten.zp6", "neu"}));

  const std::string sub = dir_ + "/Archiv";
  std::filesystem::create_directory(sub + "/2024");
  const auto tree = DirectoryTree(sub);
  // "/", each component of the temp dir, "Archiv", then its child.
  const std::size_t depth = 3;  // "/tmp/zp-file-listing-x/Archiv"
  ASSERT_EQ(tree.size(), depth + 2);
  EXPECT_EQ(tree[0].path, "/");
  EXPECT_EQ(tree[0].label, "/");
  EXPECT_EQ(tree[1].path, "/tmp");
  EXPECT_EQ(tree[1].label, " tmp");
  EXPECT_EQ(tree[depth].path, sub);
  EXPECT_EQ(tree[depth].label, "   Archiv");
  EXPECT_EQ(tree[depth + 1].path, sub + "/2024");
  EXPECT_EQ(tree[depth + 1].label, "    2024");
  for (std::size_t i = 0; i < tree.size(); ++i) {
    EXPECT_EQ(tree[i].is_current, i == depth) << i;
  }

  const auto root = DirectoryTree("/");
  ASSERT_FALSE(root.empty());
  EXPECT_TRUE(root[0].is_current);
  EXPECT_EQ(root[0].label, "/");
}

TEST_F(FileListingDirTest, ReportsUnreadableDirectoriesInGerman) {
  struct Case {
    std::string dir;
    const char* text;
  };
  const Case kCases[] = {
      {dir_ + "/fehlt", "Pfad nicht gefunden"},
      {dir_ + "/fehlt/auch", "Pfad nicht gefunden"},
      {dir_ + "/notes.txt", "Pfad nicht gefunden"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.dir);
    EXPECT_EQ(test::FileErrorText([&] { ListMatchingFiles(c.dir, "*.*"); }),
              c.text);
    EXPECT_THROW(DirectoryTree(c.dir), FileError);
  }
  if (::geteuid() != 0) {  // root reads every directory
    const std::string locked = dir_ + "/Archiv";
    ::chmod(locked.c_str(), 0);
    EXPECT_THROW(ListSubdirectories(locked), FileError);
    ::chmod(locked.c_str(), 0755);
  }
}

TEST(FileListingTest, ParsesBlockDeviceMounts) {
  std::istringstream mounts(
      "proc /proc proc rw,relatime 0 0\n"
      "/dev/sda1 / ext4 rw 0 0\n"
      "tmpfs /dev/shm tmpfs rw 0 0\n"
      "/dev/sdb1 /media/user/USB\\040STICK vfat rw 0 0\n"
      "/dev/mapper/home /home ext4 rw 0 0\n");
  EXPECT_EQ(ParseBlockDeviceMounts(mounts),
            (Names{"/", "/media/user/USB STICK", "/home"}));
}

TEST(FileListingTest, DrivesStartWithTheRoot) {
  const Names drives = ListDrives();
  ASSERT_FALSE(drives.empty());
  EXPECT_EQ(drives[0], "/");
  EXPECT_EQ(std::count(drives.begin(), drives.end(), "/"), 1);
  EXPECT_EQ(ListDrives("/nonexistent/mounts"), Names{"/"});
}

TEST(FileListingTest, FindsTheDriveOfADirectory) {
  const Names drives = {"/", "/media/usb", "/media/usb2"};
  struct Case {
    const char* dir;
    const char* drive;
    const char* start;  // with the program in /media/usb/daten
  };
  constexpr Case kCases[] = {
      {"/", "/", "/"},
      {"/home/user", "/", "/"},
      {"/media", "/", "/"},
      {"/media/usb", "/media/usb", "/media/usb/daten"},
      {"/media/usb/daten/x", "/media/usb", "/media/usb/daten"},
      {"/media/usb2", "/media/usb2", "/media/usb2"},
      {"/media/usbx", "/", "/"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.dir);
    const std::string drive = DriveOf(c.dir, drives);
    EXPECT_EQ(drive, c.drive);
    EXPECT_EQ(DriveStartDirectory(drive, "/media/usb/daten", drives), c.start);
  }
}

TEST(FileListingTest, DecidesWhatConfirmingDoes) {
  struct Case {
    ConfirmRequest request;
    ConfirmAction action;
    const char* directory;
    const char* name;
    const char* pattern;
  };
  using A = ConfirmAction;
  const Case kCases[] = {
      // A highlighted other directory is entered first, whatever was typed.
      {{"neu.zp6", "", "/home/u", "/home/u/sub"},
       A::kChangeDirectory,
       "/home/u/sub",
       "",
       ""},
      {{"*.ZP6", "a.zp6", "/home/u", "/home"},
       A::kChangeDirectory,
       "/home",
       "",
       ""},
      // The highlighted directory is the current one: no move.
      {{"lotto.zp6", "lotto.zp6", "/home/u", "/home/u/"},
       A::kAccept,
       "/home/u/",
       "lotto.zp6",
       ""},
      {{"fehlt.zp6", "lotto.zp6", "/home/u", ""},
       A::kAccept,
       "/home/u/",
       "fehlt.zp6",
       ""},
      {{"LOTTO.ZP6", "", "/", "/"}, A::kAccept, "/", "LOTTO.ZP6", ""},
      // A file that really is named with a wildcard is taken as a name.
      {{"a*b", "a*b", "/x", ""}, A::kAccept, "/x/", "a*b", ""},
      {{"*.PRN", "lotto.zp6", "/x", ""}, A::kNewPattern, "", "", "*.PRN"},
      {{"lotto.zp?", "", "/x", ""}, A::kNewPattern, "", "", "lotto.zp?"},
      {{"sub/*.zp6", "", "/x", ""}, A::kError, "", "", ""},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.request.name_text + " in " + c.request.directory);
    const ConfirmDecision d = DecideConfirm(c.request);
    EXPECT_EQ(d.action, c.action);
    EXPECT_EQ(d.directory, c.directory);
    EXPECT_EQ(d.name, c.name);
    EXPECT_EQ(d.pattern, c.pattern);
    EXPECT_EQ(d.error_text, c.action == A::kError ? "Dateiname falsch" : "");
  }
}

}  // namespace
}  // namespace zp
