#include "systems/kombimst_cli.h"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "output/system_file_reader.h"
#include "tests/unit/support/temp_dir.h"
#include "tests/unit/systems/system_test_support.h"

namespace zp {
namespace {

struct CliRun {
  int status = -1;
  std::string out;
  std::string err;
};

// The job as RunTool runs it: a ToolError becomes the error line and the
// exit status (the program test runs the real main).
CliRun RunCli(const std::vector<std::string>& args,
              EngineHost& host = NullHost()) {
  std::ostringstream out;
  std::ostringstream err;
  CliRun run;
  try {
    run.status = RunKombimstJob(args, out, host);
  } catch (const ToolError& error) {
    WriteErrorLine(err, kKombimstTool.name, error.file(), error.what());
    run.status = error.exit_status();
  }
  run.out = out.str();
  run.err = err.str();
  return run;
}

std::int64_t RowsIn(const std::string& path, const std::string& name) {
  const auto reader = OpenSystemFile(SystemFileKindOf(name), path, name);
  std::vector<PackedMask> rows;
  while (reader->ReadRows(rows, 4096)) {
  }
  return static_cast<std::int64_t>(rows.size());
}

class KombimstCliTest : public testing::Test {
 protected:
  test::TempDir dir_;
};

TEST_F(KombimstCliTest, HelpNamesTheCallAndTheWindows) {
  EXPECT_EQ(std::string(kKombimstTool.name), "kombimst");
  const std::string help = KombimstUsage();
  EXPECT_EQ(help.rfind("Aufruf: kombimst --zahlen", 0), 0u);
  EXPECT_NE(help.find("--garantie T:M"), std::string::npos);
  EXPECT_NE(help.find("ohne Angaben: die Fenster"), std::string::npos);
}

TEST_F(KombimstCliTest, BuildsProvesAndSaves) {
  const std::string path = dir_.path("ZWOELF.KM3");
  const CliRun run =
      RunCli({"--zahlen", "1,2,3,4,5,6,7,8,9,10,11,12", "--garantie", "3:3",
              "--seed", "7", "--schritte", "200000", "--km3", path});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "Verkürztes System mit 12 Zahlen\n"
            "Garantie: 3 Richtige, wenn 3 der 12 Zahlen gezogen werden\n"
            "Reihen: 15\n"
            "Untere Schranke: 14 Reihen\n"
            "Garantie geprüft: alle 220 Dreiergruppen\n"
            "Einsatz: 18,00 € (1,20 € je Reihe)\n"
            "Gespeichert: " +
                path + "\n");
  EXPECT_TRUE(run.err.empty());
  EXPECT_EQ(RowsIn(path, "ZWOELF.KM3"), 15);
}

TEST_F(KombimstCliTest, VollsystemWithKeysAsAsc) {
  const std::string path = dir_.path("VOLL.ASC");
  const CliRun run = RunCli({"--zahlen", "5,9,13,21,30,34,38,47", "--bank", "9",
                             "--voll", "--preis", "0,50", "--asc", path});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "Vollsystem mit 8 Zahlen, Bankzahl 9\n"
            "Reihen: 21\n"
            "Untere Schranke: 21 Reihen\n"
            "Garantie geprüft: alle 21 Sechsergruppen\n"
            "Einsatz: 10,50 € (0,50 € je Reihe)\n"
            "Gespeichert: " +
                path + "\n");
  EXPECT_EQ(RowsIn(path, "VOLL.ASC"), 21);
}

TEST_F(KombimstCliTest, KnownDesignIsNamed) {
  std::string numbers;
  for (int n = 10; n <= 40; ++n)
    numbers += (numbers.empty() ? "" : ",") + std::to_string(n);
  const CliRun run = RunCli({"--zahlen", numbers, "--garantie", "2:2", "--asc",
                             dir_.path("EBENE.ASC")});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("Reihen: 31\n"), std::string::npos);
  EXPECT_NE(run.out.find("Aufbau: Projektive Ebene PG(2,5)\n"),
            std::string::npos);
}

TEST_F(KombimstCliTest, WrongCallsAreUsageErrors) {
  const std::string out = dir_.path("X.KM3");
  const std::vector<std::string> twelve = {"--zahlen",
                                           "1,2,3,4,5,6,7,8,9,10,11,12"};
  struct Case {
    std::vector<std::string> args;
    std::string first_line;
  };
  auto with = [&](std::vector<std::string> more) {
    std::vector<std::string> args = twelve;
    args.insert(args.end(), more.begin(), more.end());
    return args;
  };
  const Case cases[] = {
      {{}, "kombimst: --zahlen fehlt"},
      {{"--zahlen", "1,2,3,4,5,6,7", "--km3", out},
       "kombimst: --voll oder --garantie T:M fehlt"},
      {with({"--voll"}), "kombimst: --km3 AUSGABE oder --asc AUSGABE fehlt"},
      {with({"--voll", "--garantie", "3:3", "--km3", out}),
       "kombimst: --voll und --garantie schließen einander aus"},
      {with({"--voll", "--km3", out, "--asc", out}),
       "kombimst: nur eine Ausgabe: --km3 oder --asc"},
      {with({"--garantie", "3-4", "--km3", out}),
       "kombimst: --garantie: \"3-4\" ist nicht von der Form T:M (z. B. 3:4)"},
      {with({"--voll", "--km3"}),
       "kombimst: Die Option --km3 braucht einen Wert"},
      {with({"--voll", "--km3", out, "--schnell"}),
       "kombimst: Unbekannte Option --schnell"},
      {with({"--voll", "--km3", out, "rest"}),
       "kombimst: unbekannte Angabe \"rest\""},
      {{"--zahlen", "1,2,x", "--voll", "--km3", out},
       "kombimst: --zahlen: unzulässige Zahlenliste \"1,2,x\""},
      {with({"--voll", "--sekunden", "0", "--km3", out}),
       "kombimst: --sekunden: \"0\" ist keine Zeit in Sekunden"},
      {with({"--voll", "--preis", "1,234", "--km3", out}),
       "kombimst: --preis: \"1,234\" ist kein Betrag (z. B. 1,20)"},
      {with({"--voll", "--seed", "-3", "--km3", out}),
       "kombimst: --seed: \"-3\" ist keine ganze Zahl"},
  };
  for (const Case& c : cases) {
    const CliRun run = RunCli(c.args);
    EXPECT_EQ(run.status, 2) << c.first_line;
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.first_line);
    EXPECT_TRUE(run.out.empty());
  }
  EXPECT_FALSE(std::filesystem::exists(out));
}

TEST_F(KombimstCliTest, BadInputBuildsNothing) {
  const std::string out = dir_.path("X.KM3");
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  const Case cases[] = {
      {{"--zahlen", "1,2,3,4,5,6", "--voll", "--km3", out},
       "kombimst: Ein System braucht mindestens 7 Zahlen.\n"},
      {{"--zahlen", "1,2,3,4,5,6,7,50", "--voll", "--km3", out},
       "kombimst: Unzulässige oder doppelte Zahlen\n"},
      {{"--zahlen", "1,2,3,4,5,6,7,7", "--voll", "--km3", out},
       "kombimst: Unzulässige oder doppelte Zahlen\n"},
      {{"--zahlen", "1,2,3,4,5,6,7,8", "--garantie", "4:3", "--km3", out},
       "kombimst: Die Garantie \"t Richtige, wenn m Zahlen gezogen werden\" "
       "verlangt 2 ≤ t ≤ m ≤ 6.\n"},
      {{"--zahlen", "1,2,3,4,5,6,7,8,9,10", "--bank", "1,2,3,4,5,6",
        "--garantie", "6:6", "--km3", out},
       "kombimst: Höchstens 5 Bankzahlen sind möglich.\n"},
      {{"--zahlen", "1,2,3,4,5,6,7,8,9,10", "--bank", "1,2,3", "--garantie",
        "2:2", "--km3", out},
       "kombimst: Mehr Bankzahlen (3) als gezogene Zahlen (2) sind nicht "
       "möglich.\n"},
      {{"--zahlen", "1,2,3,4,5,6,7,8,9,10", "--bank", "11", "--garantie", "3:4",
        "--km3", out},
       "kombimst: Die Bankzahl 11 ist keine der gewählten Zahlen.\n"},
  };
  for (const Case& c : cases) {
    const CliRun run = RunCli(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, c.err);
    EXPECT_TRUE(run.out.empty());
  }
  EXPECT_FALSE(std::filesystem::exists(out));
}

TEST_F(KombimstCliTest, FileErrorNamesTheFile) {
  const std::string path = dir_.path("fehlt/SYSTEM.KM3");
  const CliRun run =
      RunCli({"--zahlen", "1,2,3,4,5,6,7,8,9", "--voll", "--km3", path});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "kombimst: " + path + ": Pfad nicht gefunden\n");
}

TEST_F(KombimstCliTest, AbortBeforeAnySystem) {
  test::StoppingHost host(1);
  const std::string path = dir_.path("NICHTS.KM3");
  const CliRun run = RunCli({"--zahlen",
                             "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,"
                             "16,17,18,19,20,21,22,23,24,25,26,27,28,29,30",
                             "--garantie", "5:5", "--km3", path},
                            host);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "kombimst: Abgebrochen, kein System gebildet\n");
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(KombimstCliTest, TimeUpBeforeAnySystem) {
  const std::string path = dir_.path("NICHTS.KM3");
  const CliRun run =
      RunCli({"--zahlen",
              "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,"
              "16,17,18,19,20,21,22,23,24,25,26,27,28,29,30",
              "--garantie", "5:5", "--sekunden", "0.000001", "--km3", path});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "kombimst: Zeitgrenze erreicht, kein System gebildet\n");
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(KombimstCliTest, AbortKeepsAndSavesTheBestSystem) {
  test::StoppingHost host(60);
  const std::string path = dir_.path("BESTE.ASC");
  const CliRun run =
      RunCli({"--zahlen", "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18",
              "--garantie", "3:3", "--schritte", "100000000", "--asc", path},
             host);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("Garantie geprüft: alle 816 Dreiergruppen\n"),
            std::string::npos);
  EXPECT_NE(
      run.out.find("Abgebrochen: das kleinste bis dahin gefundene System.\n"),
      std::string::npos);
  EXPECT_GT(RowsIn(path, "BESTE.ASC"), 0);
}

}  // namespace
}  // namespace zp
