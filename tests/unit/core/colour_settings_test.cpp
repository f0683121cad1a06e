#include "core/colour_settings.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/error_text.h"
#include "tests/unit/support/hang_guard.h"
#include "tests/unit/support/temp_dir.h"

namespace zp {
namespace {

std::vector<unsigned char> Bytes(const std::string& s) {
  return {s.begin(), s.end()};
}

// Settings as the dialog leaves them after OK: colours and choices agree.
ColourSettings Chosen(int field, int title, int menu) {
  ColourSettings s;
  ChooseFieldColour(s, field);
  s.FieldChoice = field;
  ChooseTitleColour(s, title);
  s.TitleChoice = title;
  ChooseMenuColour(s, menu);
  s.MenuChoice = menu;
  return s;
}

TEST(ColourChoiceTest, EachGroupSetsItsColours) {
  struct Case {
    int k;
    int back, fore, marked, menu_key;
  };
  constexpr Case kCases[] = {
      {0, 0, 7, 15, 15}, {1, 1, 7, 14, 15}, {2, 2, 0, 15, 15},
      {3, 3, 0, 15, 15}, {4, 4, 7, 15, 15}, {5, 5, 7, 15, 15},
      {6, 6, 7, 15, 15}, {7, 7, 0, 15, 14}, {8, 8, 7, 15, 15},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.k);
    ColourSettings s;
    ASSERT_TRUE(ChooseFieldColour(s, c.k));
    EXPECT_EQ(s.FieldBack, c.back);
    EXPECT_EQ(s.FieldFore, c.fore);
    EXPECT_EQ(s.MarkedFore, c.marked);

    ASSERT_TRUE(ChooseTitleColour(s, c.k));
    EXPECT_EQ(s.TitleBack, c.back);
    EXPECT_EQ(s.TitleFore, c.fore);
    EXPECT_EQ(s.Setting1Colour, 8);
    EXPECT_EQ(s.Setting2Colour, 7);

    ASSERT_TRUE(ChooseMenuColour(s, c.k));
    EXPECT_EQ(s.MenuBack, c.back);
    EXPECT_EQ(s.MenuFore, c.fore);
    EXPECT_EQ(s.Setting0Colour, c.menu_key);
    // The choice indexes are stored by the dialog's OK, not by a choice.
    EXPECT_EQ(s.FieldChoice, 1);
    EXPECT_EQ(s.TitleChoice, 5);
    EXPECT_EQ(s.MenuChoice, 7);
  }
  for (int k : {-1, 9}) {
    ColourSettings s;
    EXPECT_FALSE(ChooseFieldColour(s, k));
    EXPECT_FALSE(ChooseTitleColour(s, k));
    EXPECT_FALSE(ChooseMenuColour(s, k));
    EXPECT_EQ(s, ColourSettings{}) << k;
  }
}

TEST(ColourChoiceTest, StandardIsBlueFieldsMagentaTitleGreyMenu) {
  ColourSettings s;
  ChooseFieldColour(s, 2);
  ChooseTitleColour(s, 0);
  ChooseMenuColour(s, 4);
  RestoreStandardColours(s);
  EXPECT_EQ(s.FieldBack, 1);
  EXPECT_EQ(s.FieldFore, 7);
  EXPECT_EQ(s.MarkedFore, 14);
  EXPECT_EQ(s.TitleBack, 5);
  EXPECT_EQ(s.TitleFore, 7);
  EXPECT_EQ(s.MenuBack, 7);
  EXPECT_EQ(s.MenuFore, 0);
  EXPECT_EQ(s.Setting0Colour, 14);
}

TEST(ColourIniTest, TextHasSignPositionsTrailingBlanksAndCrLf) {
  EXPECT_EQ(ColourIniText(Chosen(2, 4, 0)),
            " 2  0  15  2  4  0 \r\n"
            " 0  7  15  4  7  8  7 \r\n");
  // Settings never chosen are written as the choices imply.
  EXPECT_EQ(ColourIniText(ColourSettings{}),
            " 1  7  14  1  5  7 \r\n"
            " 7  0  14  5  7  8  7 \r\n");
}

TEST(ColourIniTest, WrittenFileReadsBackTheSameThirteenValues) {
  test::TempDir dir;
  const ColourSettings written = Chosen(8, 3, 6);
  const std::string path = dir.path(kColourIniName);
  WriteColourIni(path, written);
  EXPECT_EQ(dir.Read(kColourIniName),
            Bytes(" 8  7  15  8  3  6 \r\n 6  7  15  3  0  8  7 \r\n"));

  ColourSettings read;
  ASSERT_TRUE(ReadColourIni(path, read));
  EXPECT_EQ(read, written);

  // Writing again replaces the file and leaves no temporary file behind.
  WriteColourIni(path, ColourSettings{});
  EXPECT_EQ(dir.Read(kColourIniName),
            Bytes(" 1  7  14  1  5  7 \r\n 7  0  14  5  7  8  7 \r\n"));
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.dir())) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, 1);
}

TEST(ColourIniTest, FreeFormatSeparators) {
  test::TempDir dir;
  dir.Write("a.ini", Bytes("0,7,15,0\n5 7\r\n1,7,15,5\t7,8,7"));
  ColourSettings s;
  ASSERT_TRUE(ReadColourIni(dir.path("a.ini"), s));
  EXPECT_EQ(s.FieldBack, 0);
  EXPECT_EQ(s.MenuChoice, 7);
  EXPECT_EQ(s.MenuBack, 1);
  EXPECT_EQ(s.Setting2Colour, 7);
}

TEST(ColourIniTest, MissingShortOrBadFileKeepsWhatWasRead) {
  test::TempDir dir;
  ColourSettings s;
  EXPECT_FALSE(ReadColourIni(dir.path("missing.ini"), s));
  EXPECT_EQ(s, ColourSettings{});

  struct Case {
    const char* content;
    int field_back, menu_choice;
    std::optional<int> menu_back, title_fore;
  };
  const Case kCases[] = {
      {"", 1, 7, std::nullopt, std::nullopt},
      {" 4  7  15 ", 4, 7, std::nullopt, std::nullopt},
      {" 4  7  15  4  5  0 \r\n 0  7  15  5 ", 4, 0, 0, std::nullopt},
      {" 4  7  x  4  5  0 \r\n", 4, 7, std::nullopt, std::nullopt},
      {" 4  7  15  4  5  9 \r\n", 4, 7, std::nullopt, std::nullopt},
      {" 4  7  15  4  5  0 \r\n 16  7 ", 4, 0, std::nullopt, std::nullopt},
      {" 4  7  15  4  5  0 \r\n 0  7  15  5  -1 ", 4, 0, 0, std::nullopt},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.content);
    dir.Write("z.ini", Bytes(c.content));
    ColourSettings read;
    EXPECT_FALSE(ReadColourIni(dir.path("z.ini"), read));
    EXPECT_EQ(read.FieldBack, c.field_back);
    EXPECT_EQ(read.MenuChoice, c.menu_choice);
    EXPECT_EQ(read.MenuBack, c.menu_back);
    EXPECT_EQ(read.TitleFore, c.title_fore);
  }
}

TEST(ColourIniTest, SpecialOrOversizedFileIsNoSettingsFile) {
  test::TempDir dir;
  const test::HangGuard guard;
  const std::string valid = ColourIniText(Chosen(2, 5, 7));
  dir.Write("GENAU.INI", Bytes(valid + std::string(4096 - valid.size(), ' ')));
  dir.Write("GROSS.INI", Bytes(valid + std::string(4097 - valid.size(), ' ')));
  dir.Fifo("FIFO.INI");
  dir.Link("NULL.INI", "/dev/zero");
  dir.Folder("ORDNER.INI");
  struct Case {
    const char* name;
    bool read;
  };
  constexpr Case kCases[] = {
      {"GENAU.INI", true}, {"GROSS.INI", false},  {"FIFO.INI", false},
      {"NULL.INI", false}, {"ORDNER.INI", false},
  };
  for (const Case& c : kCases) {
    ColourSettings s;
    EXPECT_EQ(ReadColourIni(dir.path(c.name), s), c.read) << c.name;
    EXPECT_EQ(s, c.read ? Chosen(2, 5, 7) : ColourSettings{}) << c.name;
  }
}

TEST(ColourIniTest, WriteThroughALinkKeepsIt) {
  test::TempDir dir;
  dir.Folder("real");
  dir.Write("real/ZPFARBEN.INI", Bytes("alt"));
  dir.Link("ZPFARBEN.INI", "real/ZPFARBEN.INI");
  WriteColourIni(dir.path("ZPFARBEN.INI"), Chosen(2, 5, 7));
  EXPECT_TRUE(std::filesystem::is_symlink(dir.path("ZPFARBEN.INI")));
  EXPECT_EQ(dir.Read("real/ZPFARBEN.INI"),
            Bytes(ColourIniText(Chosen(2, 5, 7))));
}

TEST(ColourIniTest, FailedWriteThrowsFileError) {
  test::TempDir dir;
  EXPECT_THROW(
      WriteColourIni(dir.path("no/such/dir/ZPFARBEN.INI"), ColourSettings{}),
      FileError);
}

TEST(WindowColourTest, StartupTableAndApplyWritesOnlySetEntries) {
  WindowColourTable table = StartupWindowColours();
  WindowColourTable expected{};
  expected[0] = 14;
  expected[16] = 5;
  expected[1] = 8;
  expected[2] = 7;
  EXPECT_EQ(table, expected);

  ColourSettings s;
  ApplyWindowColours(table, s);
  EXPECT_EQ(table, expected);

  ChooseMenuColour(s, 0);
  ApplyWindowColours(table, s);
  expected[kWinAccessKeyFore] = 15;
  expected[kWinMenuBack] = 0;
  expected[kWinMenuFore] = 7;
  expected[kWinSelectedMenuBack] = 7;
  expected[kWinSelectedMenuFore] = 0;
  EXPECT_EQ(table, expected);

  ChooseTitleColour(s, 2);
  ApplyWindowColours(table, s);
  expected[kWinTitleBack] = 2;
  expected[kWinTitleFore] = 0;
  EXPECT_EQ(table, expected);
}

}  // namespace
}  // namespace zp
