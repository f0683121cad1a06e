#include "systems/system_save.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "output/system_file_reader.h"
#include "systems/asc_writer.h"
#include "tests/unit/support/file_error_text.h"
#include "tests/unit/support/temp_dir.h"
#include "tests/unit/systems/system_test_support.h"

namespace zp {
namespace {

using test::MaskOfNumbers;
using test::Range;
using test::Reduced;

std::vector<PackedMask> ReadBack(const std::string& path,
                                 const std::string& name) {
  const auto reader = OpenSystemFile(SystemFileKindOf(name), path, name);
  std::vector<PackedMask> rows;
  while (reader->ReadRows(rows, 4096)) {
  }
  return rows;
}

class SystemSaveTest : public testing::Test {
 protected:
  SystemResult Build(const SystemRequest& request) {
    BuildOptions options;
    options.step_budget = 20'000;
    return BuildSystem(request, options, NullHost());
  }

  test::TempDir dir_;
};

TEST(AscLineTest, NumbersAscendingWithCommas) {
  EXPECT_EQ(AscLine(MaskOfNumbers({41, 5, 33, 1, 12, 9})),
            "1,5,9,12,33,41\r\n");
  EXPECT_EQ(AscLine(MaskOfNumbers({44, 45, 46, 47, 48, 49})),
            "44,45,46,47,48,49\r\n");
}

TEST_F(SystemSaveTest, ReducedSystemReadsBackInBothFormats) {
  const SystemResult system = Build(Reduced(Range(11, 24), 3, 4, {17}));
  ASSERT_TRUE(system.built);
  for (const char* name : {"SYSTEM.KM3", "SYSTEM.ASC"}) {
    SCOPED_TRACE(name);
    const std::string path = dir_.path(name);
    EXPECT_EQ(SaveSystem(system, FormatOfName(name), path, NullHost()),
              system.row_count);
    EXPECT_EQ(ReadBack(path, name), system.rows);
  }
  // KM3: eight bytes a row, no end row; key index i mod 128 in the high
  // byte of the fourth word.
  const auto km3 = dir_.Read("SYSTEM.KM3");
  EXPECT_EQ(static_cast<std::int64_t>(km3.size()), 8 * system.row_count);
  EXPECT_EQ(km3[7], 0);
  if (system.row_count > 1) {
    EXPECT_EQ(km3[15], 1);
  }
}

TEST_F(SystemSaveTest, KeyIndexWrapsAfter128Rows) {
  SystemRequest full;
  full.kind = SystemKind::kVollsystem;
  full.numbers = Range(1, 10);
  const SystemResult system = Build(full);
  ASSERT_TRUE(system.built);
  ASSERT_EQ(system.row_count, 210);
  const std::string path = dir_.path("VOLL.KM3");
  SaveSystem(system, SystemFileFormat::kKm3, path, NullHost());
  const auto bytes = dir_.Read("VOLL.KM3");
  ASSERT_EQ(bytes.size(), 210u * 8);
  EXPECT_EQ(bytes[127 * 8 + 7], 127);
  EXPECT_EQ(bytes[128 * 8 + 7], 0);
  EXPECT_EQ(bytes[209 * 8 + 7], 209 - 128);
}

TEST_F(SystemSaveTest, VollsystemIsWrittenRowByRow) {
  SystemRequest full;
  full.kind = SystemKind::kVollsystem;
  full.numbers = {3, 7, 12, 18, 22, 29, 31, 36, 40, 44, 47, 49};
  full.keys = {7, 40};
  const SystemResult system = Build(full);
  ASSERT_TRUE(system.built);
  EXPECT_TRUE(system.rows.empty());
  const std::string path = dir_.path("VOLL.ASC");
  EXPECT_EQ(SaveSystem(system, SystemFileFormat::kAsc, path, NullHost()), 210);
  const std::vector<PackedMask> rows = ReadBack(path, "VOLL.ASC");
  ASSERT_EQ(rows.size(), 210u);
  EXPECT_EQ(test::NumbersOfMask(rows.front()),
            (std::vector<int>{3, 7, 12, 18, 22, 40}));
  EXPECT_EQ(test::NumbersOfMask(rows.back()),
            (std::vector<int>{7, 36, 40, 44, 47, 49}));
  // The rows read back prove the same guarantee.
  GuaranteeProof proof(system.plan);
  for (PackedMask row : rows)
    proof.Add(row);
  EXPECT_TRUE(proof.Result().Holds());
}

TEST_F(SystemSaveTest, FileErrorsCarryTheGermanText) {
  const SystemResult system = Build(Reduced(Range(1, 12), 3, 3));
  ASSERT_TRUE(system.built);
  dir_.Folder("ORDNER.KM3");
  EXPECT_EQ(test::FileErrorText([&] {
              SaveSystem(system, SystemFileFormat::kKm3,
                         dir_.path("fehlt/SYSTEM.KM3"), NullHost());
            }),
            "Pfad nicht gefunden");
  EXPECT_EQ(test::FileErrorText([&] {
              SaveSystem(system, SystemFileFormat::kAsc,
                         dir_.path("ORDNER.KM3"), NullHost());
            }),
            "Dateiname falsch");
}

TEST_F(SystemSaveTest, NothingBuiltWritesNothing) {
  SystemResult aborted;
  aborted.end = BuildEnd::kAborted;
  EXPECT_EQ(SaveSystem(aborted, SystemFileFormat::kKm3, dir_.path("X.KM3"),
                       NullHost()),
            0);
  EXPECT_TRUE(dir_.Names().empty());
}

TEST(SystemFormatTest, ByExtension) {
  EXPECT_EQ(FormatOfName("a.km3"), SystemFileFormat::kKm3);
  EXPECT_EQ(FormatOfName("A.KM3"), SystemFileFormat::kKm3);
  EXPECT_EQ(FormatOfName("a.asc"), SystemFileFormat::kAsc);
  EXPECT_EQ(FormatOfName("reihen"), SystemFileFormat::kAsc);
}

TEST(SystemFileNameTest, ExtensionOnlyWhenThereIsNone) {
  struct Case {
    const char* typed;
    SystemFileFormat format;
    const char* saved;
  };
  const Case cases[] = {
      {"ZEHN", SystemFileFormat::kKm3, "ZEHN.KM3"},
      {"ZEHN", SystemFileFormat::kAsc, "ZEHN.ASC"},
      {"zehn.km3", SystemFileFormat::kKm3, "zehn.km3"},
      {"zehn.txt", SystemFileFormat::kAsc, "zehn.txt"},
      {"sub.dir/ZEHN", SystemFileFormat::kKm3, "sub.dir/ZEHN.KM3"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SystemFileName(c.typed, c.format), c.saved) << c.typed;
}

}  // namespace
}  // namespace zp
