// A file with two hard links is rewritten in place. Killed at any system
// call of that save, as zpdos saves and as zpimport reads, merges and
// writes, the file is old or new after the next start, never a mix; a
// journal that is not to be trusted is named and left alone.
#include "core/save_journal.h"

#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "core/app_state.h"
#include "core/draw_store.h"
#include "core/file_access.h"
#include "core/file_faults.h"
#include "core/lottery_file.h"
#include "core/replacing_write.h"
#include "tests/unit/support/child_process.h"
#include "tests/unit/support/file_error_text.h"
#include "tests/unit/support/temp_dir.h"

namespace zp {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

constexpr const char* kName = "CUR.ZP6";
constexpr const char* kJournal = ".CUR.ZP6.zpjournal";
// Every content spans two pieces of every copy the rewrite makes.
constexpr int kOldDraws = 7000;
constexpr int kImportedDraws = 10;
// zpdos writes a shorter store whose every draw differs from the old one.
constexpr int kCorrectedDraws = 6900;
const std::string kRestored =
    "Eine unterbrochene Speicherung von CUR.ZP6 wurde rückgängig gemacht.";
const std::string kNotUsed =
    "Die Datei .CUR.ZP6.zpjournal passt nicht zu CUR.ZP6 und wurde nicht "
    "verwendet.";

// Draws k = from .. to-1 through the weeks of 1950..2049.
void AddDrawsFrom(AppState& state, int from, int to, int shift = 0) {
  int index = DrawStoreEnd(state);
  for (int k = from; k < to; ++k) {
    Row row{};
    for (int i = 0; i < 6; ++i)
      row[i] = 1 + (k * 7 + shift + i * 8) % 49;
    StoreDraw(state, 1 + k % 52, 50 + (k / 52) % 100, row, kNoZusatzzahl,
              index);
    index += kWordsPerDraw;
  }
  state.DrawStore[index] = 0;
  state.LastDrawIndex = index / kWordsPerDraw - 1;
}

AppState FreshState() {
  AppState state;
  BuildLookupTables(state);
  return state;
}

// How a program came to save the file.
enum class Flow {
  kZpdos,     // loaded it earlier, saves a store corrected since
  kZpimport,  // locks, loads, appends ten draws and saves under one lock
};

class JournalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AppState state = FreshState();
    AddDrawsFrom(state, 0, kOldDraws);
    SaveLotteryFile(state, dir_.dir(), kName);
    fs::create_hard_link(dir_.path(kName), dir_.path("ZWEIT.ZP6"));
    old_ = dir_.Read(kName);
    inode_ = Inode();
    AddDrawsFrom(state, kOldDraws, kOldDraws + kImportedDraws);
    dir_.Folder("neu");
    SaveLotteryFile(state, dir_.path("neu/"), kName);
    imported_ = dir_.Read("neu/" + std::string(kName));
    ClearDrawStore(state);
    AddDrawsFrom(state, 0, kCorrectedDraws, 1);
    SaveLotteryFile(state, dir_.path("neu/"), kName);
    corrected_ = dir_.Read("neu/" + std::string(kName));
  }

  void TearDown() override { ClearFileFaults(); }

  ino_t Inode() const {
    struct stat st {};
    ::stat(dir_.path(kName).c_str(), &st);
    return st.st_ino;
  }

  // The file as before a save, and nothing else in the folder but the
  // second link and the lock file.
  void PutOldFileBack() {
    dir_.Write(kName, old_);  // in place: both links
    for (const std::string& name : dir_.Names()) {
      if (name != kName && name != "ZWEIT.ZP6" && name != ".CUR.ZP6.zplock" &&
          name != "neu")
        fs::remove_all(dir_.path(name));
    }
  }

  void Save(Flow flow) {
    if (flow == Flow::kZpdos) {
      SaveOptions options;
      options.confirm_overwrite = [](const std::string&) { return false; };
      if (!SaveToCurrentFile(zpdos_state_, NullHost(), options).saved)
        throw FileError("not saved");
      return;
    }
    FileLock lock = LockForUpdate(dir_.path(kName));
    AppState state = FreshState();
    LoadLotteryFile(state, dir_.dir(), kName, NullHost(), {&lock, {}});
    AddDrawsFrom(state, kOldDraws, kOldDraws + kImportedDraws);
    SaveLotteryFile(state, dir_.dir(), kName, NullHost(), {{}, &lock});
  }

  // The save in a child process, killed at a system call or, without
  // faults, to its end; the child says how many calls it made.
  test::ChildEnd SaveInChild(Flow flow, const FileFaults& faults) {
    new_ = flow == Flow::kZpdos ? corrected_ : imported_;
    new_draws_ =
        flow == Flow::kZpdos ? kCorrectedDraws : kOldDraws + kImportedDraws;
    if (flow == Flow::kZpdos) {
      zpdos_state_ = FreshState();
      LoadLotteryFile(zpdos_state_, dir_.dir(), kName);
      ClearDrawStore(zpdos_state_);
      AddDrawsFrom(zpdos_state_, 0, kCorrectedDraws, 1);
    }
    return test::RunInChild([&] {
      InjectFileFaults(faults);
      try {
        Save(flow);
      } catch (const FileError& error) {
        return std::string("error: ") + error.what();
      }
      return std::to_string(FileCallsMade());
    });
  }

  long CallsOfWholeSave(Flow flow) {
    PutOldFileBack();
    const test::ChildEnd end = SaveInChild(flow, FileFaults{});
    EXPECT_FALSE(end.killed);
    return std::stol(end.output);
  }

  // What the next start finds: the notices of its load, and checks that
  // the file is old or new, whole, under both names.
  std::vector<std::string> NextStart(const std::string& what) {
    AppState state = FreshState();
    std::vector<std::string> notices;
    EXPECT_EQ(test::FileErrorText(
                  [&] { notices = LoadLotteryFile(state, dir_.dir(), kName); }),
              "no error")
        << what;
    const Bytes content = dir_.Read(kName);
    EXPECT_TRUE(content == old_ || content == new_) << what;
    EXPECT_EQ(DrawCount(state), content == old_ ? kOldDraws : new_draws_)
        << what;
    EXPECT_EQ(dir_.Read("ZWEIT.ZP6"), content) << what;
    EXPECT_EQ(Inode(), inode_) << what << ": rewritten in place";
    EXPECT_FALSE(fs::exists(dir_.path(kJournal))) << what;
    return notices;
  }

  // Kills a zpdos save at the first call that leaves a journal and a file
  // for which `state` holds; returns false when no call does.
  bool InterruptSave(const std::function<bool(const Bytes&)>& state) {
    const long calls = CallsOfWholeSave(Flow::kZpdos);
    for (long k = 1; k <= calls; ++k) {
      PutOldFileBack();
      SaveInChild(Flow::kZpdos, KillAtCall(k, true));
      if (fs::exists(dir_.path(kJournal)) && state(dir_.Read(kName)))
        return true;
    }
    return false;
  }

  test::TempDir dir_;
  Bytes old_;
  Bytes imported_;
  Bytes corrected_;
  Bytes new_;  // of the flow that saves
  int new_draws_ = 0;
  ino_t inode_ = 0;
  AppState zpdos_state_;
};

struct KillCase {
  Flow flow;
  bool after;  // the kill comes just after the call (half of a write)
};

class KillAtEveryCallTest : public JournalTest,
                            public ::testing::WithParamInterface<KillCase> {};

TEST_P(KillAtEveryCallTest, TheFileIsOldOrNewAfterTheNextStart) {
  const KillCase c = GetParam();
  const long calls = CallsOfWholeSave(c.flow);
  ASSERT_GT(calls, 20);
  int old_files = 0, new_files = 0, rolled_back = 0;
  for (long k = 1; k <= calls + 1; ++k) {
    const std::string what = "killed at call " + std::to_string(k);
    PutOldFileBack();
    const test::ChildEnd end = SaveInChild(c.flow, KillAtCall(k, c.after));
    EXPECT_EQ(end.killed, k <= calls) << what << ": " << end.output;
    const bool journal = fs::exists(dir_.path(kJournal));
    const std::vector<std::string> notices = NextStart(what);
    if (journal) {
      EXPECT_EQ(notices, std::vector<std::string>{kRestored}) << what;
      EXPECT_EQ(dir_.Read(kName), old_) << what;
      ++rolled_back;
    } else {
      EXPECT_TRUE(notices.empty()) << what;
    }
    ++(dir_.Read(kName) == old_ ? old_files : new_files);
  }
  EXPECT_GT(rolled_back, 5) << "kills while the journal was in place";
  EXPECT_GT(new_files, 0);
  EXPECT_GT(old_files, rolled_back);
}

INSTANTIATE_TEST_SUITE_P(ZpdosAndZpimport, KillAtEveryCallTest,
                         ::testing::Values(KillCase{Flow::kZpdos, false},
                                           KillCase{Flow::kZpdos, true},
                                           KillCase{Flow::kZpimport, false},
                                           KillCase{Flow::kZpimport, true}),
                         [](const auto& info) {
                           return std::string(info.param.flow == Flow::kZpdos
                                                  ? "Zpdos"
                                                  : "Zpimport") +
                                  (info.param.after ? "AfterTheCall"
                                                    : "BeforeTheCall");
                         });

// The next start is killed too, while it undoes the save: the one after it
// still finds the old file.
TEST_F(JournalTest, AKilledRollBackIsFinishedByTheNextStart) {
  const auto torn = [&](const Bytes& content) {
    return content != old_ && content != new_;
  };
  ASSERT_TRUE(InterruptSave(torn));
  const Bytes torn_file = dir_.Read(kName);
  const Bytes journal = dir_.Read(kJournal);
  const test::ChildEnd clean = test::RunInChild([&] {
    InjectFileFaults(FileFaults{});
    AppState state = FreshState();
    LoadLotteryFile(state, dir_.dir(), kName);
    return std::to_string(FileCallsMade());
  });
  const long calls = std::stol(clean.output);
  for (long j = 1; j <= calls; ++j) {
    for (bool after : {false, true}) {
      const std::string what = "next start killed at call " +
                               std::to_string(j) + (after ? " (after)" : "");
      dir_.Write(kName, torn_file);
      dir_.Write(kJournal, journal);
      const test::ChildEnd end = test::RunInChild([&] {
        InjectFileFaults(KillAtCall(j, after));
        AppState state = FreshState();
        LoadLotteryFile(state, dir_.dir(), kName);
        return std::string("loaded");
      });
      EXPECT_TRUE(end.killed) << what;
      const bool journal_left = fs::exists(dir_.path(kJournal));
      const std::vector<std::string> notices = NextStart(what);
      EXPECT_EQ(dir_.Read(kName), old_) << what;
      EXPECT_EQ(notices.size(), journal_left ? 1u : 0u) << what;
    }
  }
}

// A journal that is not the program's own is named and left alone: the file
// stays as it is (here the old file, the save being killed before the
// rewrite), and nobody can put content into it this way.
TEST_F(JournalTest, AJournalNotToBeTrustedIsNamedAndNotUsed) {
  ASSERT_TRUE(InterruptSave([&](const Bytes& c) { return c == old_; }));
  const Bytes journal = dir_.Read(kJournal);
  struct Case {
    const char* what;
    std::function<void()> plant;
    bool needs_root;
  };
  const std::string path = dir_.path(kJournal);
  const Case kCases[] = {
      {"a link to a journal",
       [&] {
         dir_.Write("kopie", journal);
         fs::create_symlink("kopie", path);
       },
       false},
      {"a journal with a second link",
       [&] {
         dir_.Write(kJournal, journal);
         fs::create_hard_link(path, dir_.path("zweiter"));
       },
       false},
      {"a changed byte",
       [&] {
         Bytes changed = journal;
         changed.back() ^= 1;
         dir_.Write(kJournal, changed);
       },
       false},
      {"a shorter journal",
       [&] {
         dir_.Write(kJournal, Bytes(journal.begin(), journal.end() - 10));
       },
       false},
      {"the journal of another file",
       [&] {
         dir_.Write("ANDERE.ZP6", old_);
         const FileHandle other =
             OpenFileByName(dir_.path("ANDERE.ZP6"), O_RDONLY);
         struct stat st {};
         ::fstat(other.fd(), &st);
         WriteJournal(dir_.path("ANDERE.ZP6"), other.fd(), st);
         fs::rename(dir_.path(".ANDERE.ZP6.zpjournal"), path);
       },
       false},
      {"a folder", [&] { fs::create_directory(path); }, false},
      {"another user's journal",
       [&] {
         dir_.Write(kJournal, journal);
         EXPECT_EQ(::chown(path.c_str(), test::kOtherUser, test::kOtherUser),
                   0);
       },
       true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    if (c.needs_root && ::geteuid() != 0)
      continue;
    PutOldFileBack();
    c.plant();
    const std::vector<std::string> before = dir_.Names();
    AppState state = FreshState();
    EXPECT_EQ(LoadLotteryFile(state, dir_.dir(), kName),
              std::vector<std::string>{kNotUsed});
    EXPECT_EQ(dir_.Read(kName), old_);
    EXPECT_EQ(dir_.Names(), before) << "the journal was removed";
  }
}

TEST_F(JournalTest, AProgramThatMayNotWriteRefusesAndChangesNothing) {
  const auto torn = [&](const Bytes& content) {
    return content != old_ && content != new_;
  };
  ASSERT_TRUE(InterruptSave(torn));
  const Bytes torn_file = dir_.Read(kName);
  const Bytes journal = dir_.Read(kJournal);
  const auto load = [&](JournalUse use) {
    AppState state = FreshState();
    return test::FileErrorText([&] {
      LoadLotteryFile(state, dir_.dir(), kName, NullHost(), {nullptr, use});
    });
  };
  // zpanalyse only reads.
  EXPECT_EQ(load(JournalUse::kRefuse),
            "Eine Speicherung von CUR.ZP6 wurde unterbrochen; zpdos oder "
            "zpimport macht sie beim nächsten Laden rückgängig.");
  EXPECT_EQ(dir_.Read(kName), torn_file);
  EXPECT_EQ(dir_.Read(kJournal), journal);

  // A read-only file: root may write anything, so nobody tries it.
  ::chmod(dir_.path(kName).c_str(), 0444);
  ::chmod(dir_.dir().c_str(), 0755);
  const auto as_user =
      ::geteuid() == 0 ? std::optional<uid_t>(test::kNobody) : std::nullopt;
  const test::ChildEnd end =
      test::RunInChild([&] { return load(JournalUse::kRollBack); }, as_user);
  EXPECT_EQ(end.output,
            "Eine unterbrochene Speicherung von CUR.ZP6 kann nicht "
            "rückgängig gemacht werden: Zugriff verweigert");
  EXPECT_EQ(dir_.Read(kName), torn_file);
  EXPECT_EQ(dir_.Read(kJournal), journal);
}

TEST_F(JournalTest, TheCleanUpOfDeadTemporariesKeepsJournalsAndLocks) {
  ASSERT_TRUE(InterruptSave([&](const Bytes& c) { return c == old_; }));
  // The killed child left its temporary file: a save elsewhere in the
  // folder removes it, never the journal nor the lock file.
  AppState other = FreshState();
  AddDrawsFrom(other, 0, 3);
  SaveLotteryFile(other, dir_.dir(), "ANDERE.ZP6");
  EXPECT_EQ(dir_.Names(), (std::vector<std::string>{
                              ".ANDERE.ZP6.zplock", kJournal, ".CUR.ZP6.zplock",
                              "ANDERE.ZP6", kName, "ZWEIT.ZP6", "neu"}));
}

}  // namespace
}  // namespace zp
