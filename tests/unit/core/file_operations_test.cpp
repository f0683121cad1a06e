#include "core/file_operations.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "core/draw_store.h"
#include "core/error_text.h"
#include "tests/unit/support/draw_notation.h"
#include "tests/unit/support/file_error_text.h"
#include "tests/unit/support/temp_dir.h"

namespace zp {
namespace {

int PositionOf(int week, int year) {
  return MakeRangePosition(week, year - 1900);
}

TEST(FileCommandsTest, NewFileEmptiesStoreAndNarrowsNumberRange) {
  AppState state;
  BuildLookupTables(state);
  test::AddDraws(state, {"01/1996  1 2 3 4 5 45", "02/1996  7 8 9 10 11 12"});
  state.NumberRangeMax = 49;
  SetEvaluationRange(state, PositionOf(1, 1996), PositionOf(2, 1996));
  test::MarkRow(state, {7, 42, 43, 45});
  state.FileName = "LOTTO.ZP6";
  state.FilePath = "/daten/";
  state.FileModified = true;
  state.StoreIsNew = false;

  CreateNewFile(state, 42, PositionOf(7, 1996));

  EXPECT_EQ(DrawStoreEnd(state), 0);
  EXPECT_EQ(state.LastDrawIndex, -1);
  EXPECT_TRUE(state.StoreIsNew);
  EXPECT_EQ(state.FileName, "OHNENAME.ZP6");
  EXPECT_EQ(state.FilePath, "/daten/");
  EXPECT_TRUE(state.FileModified);
  EXPECT_EQ(state.NumberRangeMax, 42);
  EXPECT_EQ(state.MarkedCount, 2);  // 43 and 45 lie beyond N
  EXPECT_TRUE(IsMarked(state, 42));
  EXPECT_FALSE(IsMarked(state, 43));
  EXPECT_EQ(state.StartPosition, PositionOf(7, 1996));
  EXPECT_EQ(state.EndPosition, PositionOf(7, 1996));
  EXPECT_EQ(state.RangeDialogStart, PositionOf(7, 1996));
  EXPECT_EQ(state.RangeDialogEnd, PositionOf(7, 1996));
  // The range table covers exactly that one week.
  EXPECT_TRUE(state.RangeFlagTable[96][7]);
  EXPECT_FALSE(state.RangeFlagTable[96][6]);
  EXPECT_FALSE(state.RangeFlagTable[96][8]);
  EXPECT_FALSE(state.RangeFlagTable[97][7]);
}

TEST(FileCommandsTest, DialogCaptions) {
  EXPECT_EQ(NumberRangeCaption(42), "&6 aus 42");
  EXPECT_EQ(NumberRangeCaption(30), "&6 aus 30");
  struct Case {
    int position;
    const char* caption;
  };
  constexpr Case kCases[] = {
      {kFirstRangePosition, "&Start (WW/JJJJ) : 01/1950"},
      {96 * 53 + 7, "&Start (WW/JJJJ) : 07/1996"},
      {97 * 53, "&Start (WW/JJJJ) : 53/1996"},  // remainder 0: week 53
      {97 * 53 + 1, "&Start (WW/JJJJ) : 01/1997"},
      {kLastRangePosition, "&Start (WW/JJJJ) : 53/2049"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.position);
    EXPECT_EQ(StartCaption(c.position), c.caption);
  }
  EXPECT_EQ(DeleteQuestion("/home/x/", "LOTTO.ZP6"),
            "Datei /home/x/LOTTO.ZP6 wirklich löschen?");
}

TEST(FileCommandsTest, SaveAnswerDecidesWhetherToGoOn) {
  struct Case {
    SaveAnswer answer;
    bool directory_exists;
    bool go_on;
    const char* error;
    bool file_written;
    bool still_modified;
  };
  constexpr Case kCases[] = {
      {SaveAnswer::kCancel, true, false, "", false, true},
      {SaveAnswer::kDiscard, true, true, "", false, true},
      {SaveAnswer::kSave, true, true, "", true, false},
      // A failed save stops, so the changes are not given up.
      {SaveAnswer::kSave, false, false, "Pfad nicht gefunden", false, true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.answer) * 2 + c.directory_exists);
    test::TempDir dir;
    AppState state;
    BuildLookupTables(state);
    test::AddDraws(state, {"05/2001  1 2 3 4 5 6 +7"});
    state.FileName = "NEU.ZP6";
    state.FilePath = c.directory_exists ? dir.dir() : dir.path("fehlt/");
    state.FileModified = true;

    const SaveOutcome outcome = ApplySaveAnswer(state, c.answer);

    EXPECT_EQ(outcome.go_on, c.go_on);
    EXPECT_EQ(outcome.error, c.error);
    EXPECT_EQ(std::filesystem::exists(dir.path("NEU.ZP6")), c.file_written);
    if (c.file_written) {
      EXPECT_EQ(dir.Read("NEU.ZP6").size(), 2u + 10u);
    }
    EXPECT_EQ(state.FileModified, c.still_modified);
  }
}

TEST(FileCommandsTest, DeleteRemovesAnyFileOrReportsWhyNot) {
  test::TempDir dir;
  dir.Write("LOTTO.ZP6", {49, 0});
  dir.Write("notiz.txt", {'x'});
  DeleteAnyFile(dir.path("notiz.txt"));
  EXPECT_FALSE(std::filesystem::exists(dir.path("notiz.txt")));
  EXPECT_TRUE(std::filesystem::exists(dir.path("LOTTO.ZP6")));

  std::filesystem::create_directory(dir.path("ordner"));
  struct Case {
    std::string path;
    const char* text;
  };
  const Case kCases[] = {
      {dir.path("notiz.txt"), "Datei nicht gefunden"},
      {dir.path("fehlt/LOTTO.ZP6"), "Pfad nicht gefunden"},
      {dir.path("ordner"), "Dateiname falsch"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(test::FileErrorText([&] { DeleteAnyFile(c.path); }), c.text);
  }
}

}  // namespace
}  // namespace zp
