#include "output/print_channel.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/app_state.h"
#include "core/error_text.h"
#include "output/print_layout.h"
#include "tests/unit/support/draw_notation.h"
#include "tests/unit/support/file_error_text.h"
#include "tests/unit/support/hang_guard.h"
#include "tests/unit/support/temp_dir.h"

namespace zp {
namespace {

std::string ReadText(const test::TempDir& dir, const std::string& name) {
  const auto bytes = dir.Read(name);
  return {bytes.begin(), bytes.end()};
}

void WriteText(const test::TempDir& dir, const std::string& name,
               const std::string& text) {
  dir.Write(name, {text.begin(), text.end()});
}

std::string Joined(const std::vector<std::string>& framed_lines) {
  std::string text;
  for (const auto& line : framed_lines)
    text += "          " + line + "\r\n";
  return text;
}

TEST(PrintChannelTest, DestinationOfTheDialogChoice) {
  EXPECT_EQ(DestinationOfChoice(0, "DRUCK.PRN"), "LPT1");
  EXPECT_EQ(DestinationOfChoice(2, "DRUCK.PRN"), "LPT3");
  EXPECT_EQ(DestinationOfChoice(3, "liste.prn"), "liste.prn");
  EXPECT_TRUE(IsPrinterPort("LPT2"));
  EXPECT_FALSE(IsPrinterPort("LPT4"));
  EXPECT_FALSE(IsPrinterPort("lpt1"));
  EXPECT_EQ(PrintChannel("LPT3", "/x/").path(), "/x/lp2");
  EXPECT_EQ(PrintChannel("DRUCK.PRN").path(), "DRUCK.PRN");
}

TEST(PrintChannelTest, TwoEvaluationJobsFollowEachOtherInTheFile) {
  test::TempDir dir;
  AppState state;
  state.FileName = "LOTTO.ZP6";
  test::MarkRow(state, {3, 11, 19, 25, 38, 45});
  state.HitClassCounts = {1500, 1300, 600, 100, 9, 2, 0, 1, 4};
  for (int job = 0; job < 2; ++job) {
    PrintChannel channel(dir.path("DRUCK.PRN"));
    PrintEvaluationReport(channel, state, "05.06.07");
  }
  std::vector<std::string> lines =
      ReportHeaderLines(state, "Auswertung drucken", "", 0, "05.06.07");
  for (const auto& line : EvaluationBodyLines(state))
    lines.push_back(line);
  for (const auto& line : ReportFooterLines())
    lines.push_back(line);
  const std::string job = Joined(lines) + "\f\f";
  EXPECT_EQ(ReadText(dir, "DRUCK.PRN"), job + job);
  EXPECT_EQ(lines.size(), 5u + 7u + 3u);
}

TEST(PrintChannelTest, SystemFileResultJob) {
  test::TempDir dir;
  AppState state;
  state.FileName = "LOTTO.ZP6";
  const HitTotals totals = {40, 30, 20, 5, 2, 1, 0, 1, 1};
  {
    PrintChannel channel(dir.path("DRUCK.PRN"));
    PrintSystemFileResult(channel, state,
                          "Auswerteergebnis der Datei SYSTEM.ASC", totals,
                          "05.06.07");
  }
  std::vector<std::string> lines = ReportHeaderLines(
      state, "Auswerteergebnis der Datei SYSTEM.ASC", "", 1, "05.06.07");
  for (const auto& line : SystemFileResultBodyLines(totals))
    lines.push_back(line);
  for (const auto& line : ReportFooterLines())
    lines.push_back(line);
  EXPECT_EQ(ReadText(dir, "DRUCK.PRN"), Joined(lines) + "\f\f");
  EXPECT_EQ(lines[3], "║   Auswerteergebnis der Datei SYSTEM.ASC" +
                          std::string(21, ' ') + "   ║");
}

// The destination names a file relative to the current directory.
class InDirectory {
 public:
  explicit InDirectory(const std::string& dir)
      : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir);
  }
  ~InDirectory() { std::filesystem::current_path(previous_); }

 private:
  std::filesystem::path previous_;
};

TEST(PrintChannelTest, OldDeviceNameIsOverwrittenNotAppended) {
  test::TempDir dir;
  WriteText(dir, "PRN1:", "old\r\n");
  WriteText(dir, "OLD.PRN", "old\r\n");
  const InDirectory in_dir(dir.dir());
  for (const char* name : {"PRN1:", "OLD.PRN"}) {
    PrintChannel channel(name);
    channel.PrintLine("neu");
    channel.Close();
  }
  EXPECT_EQ(ReadText(dir, "PRN1:"), "neu\r\n");
  EXPECT_EQ(ReadText(dir, "OLD.PRN"), "old\r\nneu\r\n");
}

TEST(PrintChannelTest, PrinterPortGetsCodePage437) {
  test::TempDir dir;
  WriteText(dir, "lp1", "");
  PrintChannel channel("LPT2", dir.dir());
  channel.PrintLine("╔═╗ Fünf €");
  FinishPrintJob(channel);
  EXPECT_EQ(ReadText(dir, "lp1"), "\xC9\xCD\xBB F\x81nf ?\r\n\f\f");
}

TEST(PrintChannelTest, MissingPrinterPortIsReportedAndNotCreated) {
  test::TempDir dir;
  PrintChannel channel("LPT3", dir.dir());
  EXPECT_EQ(test::FileErrorText([&] { channel.PrintLine("x"); }),
            "Gerät nicht verfügbar");
  EXPECT_FALSE(std::filesystem::exists(dir.path("lp2")));
}

TEST(PrintChannelTest, UnwritableFileIsReported) {
  test::TempDir dir;
  PrintChannel channel(dir.path("fehlt/DRUCK.PRN"));
  EXPECT_EQ(test::FileErrorText([&] { channel.PrintLine("x"); }),
            "Pfad nicht gefunden");
  PrintChannel directory(dir.dir());
  EXPECT_EQ(test::FileErrorText([&] { directory.PrintLine("x"); }),
            "Dateiname falsch");
}

// Head, 55 body lines, then foot, page feed and the continuation head.
TEST(PrintChannelTest, FoldersAndFifosAreRefusedOnBothSides) {
  test::TempDir dir;
  const test::HangGuard guard;
  dir.Folder("ORDNER.PRN");
  dir.Fifo("FIFO.PRN");
  WriteText(dir, "QUELLE.PRN", "Zeile\r\n");
  struct Case {
    const char* source;
    const char* target;
    const char* message;
  };
  constexpr Case kCases[] = {
      {"ORDNER.PRN", "ZIEL.PRN", "Dateiname falsch"},
      {"FIFO.PRN", "ZIEL.PRN", "Pfad/Datei-Zugriffsfehler"},
      {"QUELLE.PRN", "FIFO.PRN", "Pfad/Datei-Zugriffsfehler"},
      {"QUELLE.PRN", "ORDNER.PRN", "Dateiname falsch"},
  };
  for (const Case& c : kCases) {
    PrintChannel channel(dir.path(c.target));
    EXPECT_EQ(
        test::FileErrorText([&] { PrintFileRaw(dir.path(c.source), channel); }),
        c.message)
        << c.source << " onto " << c.target;
  }
  EXPECT_FALSE(std::filesystem::exists(dir.path("ZIEL.PRN")));
}

TEST(PrintChannelTest, PrinterPortMayBeACharacterDevice) {
  test::TempDir dir;
  dir.Link("lp0", "/dev/null");
  PrintChannel channel("LPT1", dir.dir());
  EXPECT_EQ(test::FileErrorText([&] { PrintClipboardText("x", channel); }),
            "no error");
  PrintChannel file(dir.path("lp0"));
  EXPECT_EQ(test::FileErrorText([&] { file.PrintLine("x"); }),
            "Pfad/Datei-Zugriffsfehler");
}

TEST(PrintChannelTest, PagedReportStartsANewPageAfterEvery55Lines) {
  struct Case {
    int body_lines;
    int pages;
  };
  constexpr Case kCases[] = {{1, 1}, {54, 1}, {55, 2}, {56, 2}, {111, 3}};
  AppState state;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.body_lines);
    test::TempDir dir;
    PrintChannel channel(dir.path("P.PRN"));
    PagedReport report(channel, state, {"Erste", "Seite", 0}, "01.01.26");
    report.SetContinuationTitles({"Erste", "", 0});
    report.Begin();
    for (int i = 0; i < c.body_lines; ++i) {
      report.BodyLine(CenteredFrameLine(std::to_string(i)));
    }
    report.Finish();

    const std::string first_head =
        Joined(ReportHeaderLines(state, "Erste", "Seite", 0, "01.01.26"));
    const std::string next_head =
        Joined(ReportHeaderLines(state, "Erste", "", 0, "01.01.26"));
    const std::string foot = Joined(ReportFooterLines());
    std::string expected = first_head;
    for (int i = 0; i < c.body_lines; ++i) {
      expected += Joined({CenteredFrameLine(std::to_string(i))});
      if ((i + 1) % 55 == 0)
        expected += foot + "\f" + next_head;
    }
    expected += foot + "\f\f";
    const std::string printed = ReadText(dir, "P.PRN");
    EXPECT_EQ(printed, expected);
    int feeds = 0;
    for (char ch : printed)
      feeds += ch == '\f';
    EXPECT_EQ(feeds, c.pages + 1);
  }
}

TEST(PrintChannelTest, PrintFileRawCopiesLinesWithoutHeadOrFeeds) {
  test::TempDir dir;
  WriteText(dir, "A.PRN", "eins\r\nzwei\nGröße\rletzte");
  WriteText(dir, "B.PRN", "alt\r\n");
  PrintChannel channel(dir.path("B.PRN"));
  PrintFileRaw(dir.path("A.PRN"), channel);
  EXPECT_EQ(ReadText(dir, "B.PRN"),
            "alt\r\neins\r\nzwei\r\nGröße\r\nletzte\r\n");
}

TEST(PrintChannelTest, PrintFileRawOntoItselfEnds) {
  test::TempDir dir;
  WriteText(dir, "A.PRN", "eins\r\n\f\fzwei\r\n");
  PrintChannel channel(dir.path("A.PRN"));
  PrintFileRaw(dir.path("A.PRN"), channel);
  EXPECT_EQ(ReadText(dir, "A.PRN"), "eins\r\n\f\fzwei\r\neins\r\n\f\fzwei\r\n");
}

TEST(PrintChannelTest, PrintFileRawOfAMissingFileFails) {
  test::TempDir dir;
  PrintChannel channel(dir.path("B.PRN"));
  EXPECT_EQ(
      test::FileErrorText([&] { PrintFileRaw(dir.path("A.PRN"), channel); }),
      "Datei nicht gefunden");
  EXPECT_FALSE(std::filesystem::exists(dir.path("B.PRN")));
}

TEST(PrintChannelTest, ClipboardPrintsRawLinesWithMargin) {
  struct Case {
    const char* text;
    const char* printed;
  };
  const Case kCases[] = {
      {"eins\rzwei\r", "          eins\r\n          zwei\r\n\f\f"},
      {"eins\rohne Ende", "          eins\r\n          ohne Ende\r\n\f\f"},
      {"\r\rx", "          \r\n          \r\n          x\r\n\f\f"},
      {"", "\f\f"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    test::TempDir dir;
    PrintChannel channel(dir.path("M.PRN"));
    PrintClipboardText(c.text, channel);
    EXPECT_EQ(ReadText(dir, "M.PRN"), c.printed);
  }
}

}  // namespace
}  // namespace zp
