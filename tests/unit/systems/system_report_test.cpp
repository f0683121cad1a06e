#include "systems/system_report.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "systems/system_texts.h"
#include "tests/unit/support/temp_dir.h"
#include "tests/unit/systems/system_test_support.h"

namespace zp {
namespace {

std::vector<PackedMask> RowsOf(const SystemResult& system) {
  std::vector<PackedMask> rows;
  ForEachSystemRow(system, [&rows](PackedMask row) {
    rows.push_back(row);
    return true;
  });
  return rows;
}

TEST(SystemReportTest, SummaryOfAReducedSystem) {
  const SystemResult system =
      BuildSystem(test::Reduced(test::Range(1, 10), 3, 4), {}, NullHost());
  ASSERT_TRUE(system.built);
  const std::vector<std::string> lines = SystemSummaryLines(system, 120);
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[0], "Verkürztes System mit 10 Zahlen");
  EXPECT_EQ(lines[1],
            "Garantie: 3 Richtige, wenn 4 der 10 Zahlen gezogen werden");
  EXPECT_EQ(lines[2], RowsText(system.row_count));
  EXPECT_EQ(lines[3], BoundText(system.lower_bound));
  EXPECT_EQ(lines[4], "Garantie geprüft: alle 210 Vierergruppen");
  EXPECT_EQ(lines[5], StakeText(system.row_count, 120));
}

TEST(SystemReportTest, RowsOfHeldAndOfMadeSystems) {
  const SystemResult reduced =
      BuildSystem(test::Reduced(test::Range(1, 12), 3, 3), {}, NullHost());
  ASSERT_TRUE(reduced.built);
  EXPECT_EQ(RowsOf(reduced), reduced.rows);
  EXPECT_EQ(test::BruteForceMissed(test::Reduced(test::Range(1, 12), 3, 3),
                                   RowsOf(reduced)),
            0);

  SystemRequest voll;
  voll.numbers = test::Range(1, 9);
  voll.keys = {5};
  voll.kind = SystemKind::kVollsystem;
  const SystemResult all = BuildSystem(voll, {}, NullHost());
  ASSERT_TRUE(all.built);
  ASSERT_TRUE(all.all_rows);
  const std::vector<PackedMask> rows = RowsOf(all);
  EXPECT_EQ(static_cast<std::int64_t>(rows.size()), 56);  // C(8, 5)
  for (PackedMask row : rows)
    EXPECT_TRUE(row >> PackedBitOf(5) & 1);

  // A visitor that says stop gets no further row.
  int seen = 0;
  EXPECT_FALSE(
      ForEachSystemRow(all, [&seen](PackedMask) { return ++seen < 3; }));
  EXPECT_EQ(seen, 3);

  SystemResult nothing;
  EXPECT_TRUE(RowsOf(nothing).empty());
}

TEST(SystemReportTest, FailureTexts) {
  SystemResult system;
  system.end = BuildEnd::kAborted;
  EXPECT_EQ(SystemFailureText(system), "Abgebrochen, kein System gebildet");
  system.end = BuildEnd::kTimeUp;
  EXPECT_EQ(SystemFailureText(system),
            "Zeitgrenze erreicht, kein System gebildet");
}

TEST(SystemReportTest, PrintHoldsSummaryAndEveryRow) {
  const SystemResult system =
      BuildSystem(test::Reduced(test::Range(1, 12), 3, 3), {}, NullHost());
  ASSERT_TRUE(system.built);
  test::TempDir dir;
  const std::string path = dir.path("DRUCK.PRN");
  {
    PrintChannel channel(path);
    PrintSystemReport(channel, AppState{}, system, 120, "31.12.26");
  }
  std::ifstream in(path, std::ios::binary);
  const std::string printed{std::istreambuf_iterator<char>(in),
                            std::istreambuf_iterator<char>()};
  EXPECT_NE(printed.find("Verkürztes System mit 12 Zahlen"), std::string::npos);
  EXPECT_NE(printed.find("Garantie geprüft: alle 220 Dreiergruppen"),
            std::string::npos);
  for (PackedMask row : system.rows)
    EXPECT_NE(printed.find(RowNumbersText(row)), std::string::npos);
}

}  // namespace
}  // namespace zp
