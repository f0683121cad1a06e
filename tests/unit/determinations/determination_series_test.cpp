/*
 * Runs RunDeterminationSeries with a scripted determination and checks what reaches the clipboard,
 * the help line and the message list. SeriesRun holds the state and a recording host; its callback
 * marks just the number i, so a test can rebuild the expected text with HitAnalysisBlock on a
 * separate state. The callback can also ask the host to stop or return false, which are the two
 * ways the tests end a series early.
 */
#include "determinations/determination_series.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "output/clipboard.h"
#include "tests/unit/support/draw_notation.h"
#include "tests/unit/support/recording_host.h"

namespace zp {
namespace {

using Lines = std::vector<std::string>;

// Memory query passed as a function pointer; 1 << 30 is 1073741824, so a refusal with this one has
// to come from the text length.
long long PlentyOfMemory() {
  return 1LL << 30;
}
long long NoMemory() {
  return 0;
}

TEST(RunningHelpLineTest, NumberWithSignPosition) {
  EXPECT_EQ(RunningHelpLine(1), " 1. Auswertung läuft");
  EXPECT_EQ(RunningHelpLine(12), " 12. Auswertung läuft");
}

TEST(DeterminationCountTest, AtLeastOne) {
  EXPECT_EQ(DeterminationCount(-3), 1);
  EXPECT_EQ(DeterminationCount(0), 1);
  EXPECT_EQ(DeterminationCount(1), 1);
  EXPECT_EQ(DeterminationCount(99), 99);
}

// Each determination marks its own number, so the blocks differ.
struct SeriesRun {
  AppState state;
  test::RecordingHost host;
  std::vector<int> determined;

  SeriesRun() { ClearClipboard(state); }
  // The series counts from 1, so the default 0 for abort_at and refuse_at matches no
  // determination.
  void Run(int count, long long (*memory)() = PlentyOfMemory,
           int abort_at = 0, int refuse_at = 0) {
    RunDeterminationSeries(
        state, host, count,
        [&](int i) {
          determined.push_back(i);
          // Without clearing, row 2 would still hold the mark of row 1 and its block would not
          // match the expected one.
          ClearNumberField(state);
          test::MarkRow(state, {i});
          // An abort still returns true here, so the series can learn of it only from the host,
          // while a refusal is told by the return value alone.
          if (i == abort_at)
            host.Stop();
          return i != refuse_at;
        },
        memory);
  }
};

TEST(RunDeterminationSeriesTest, MoreThanOneAppendsEveryRow) {
  SeriesRun run;
  std::string expected = run.state.ClipboardText;
  for (int i = 1; i <= 3; ++i) {
    AppState single;
    test::MarkRow(single, {i});
    expected += HitAnalysisBlock(single);
  }
  run.Run(3);
  EXPECT_EQ(run.determined, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(run.state.ClipboardText, expected);
  EXPECT_EQ(run.host.help_lines,
            (Lines{" 1. Auswertung läuft", " 2. Auswertung läuft",
                   " 3. Auswertung läuft",
                   "Ergebnisse wurden in den Zwischenspeicher übernommen"}));
  EXPECT_EQ(run.host.progress_texts.size(), 3u);
  EXPECT_TRUE(run.host.messages.empty());
}

TEST(RunDeterminationSeriesTest, OneDeterminationLeavesTheClipboard) {
  SeriesRun run;
  const std::string before = run.state.ClipboardText;
  run.Run(1);
  EXPECT_EQ(run.state.ClipboardText, before);
  EXPECT_EQ(run.host.help_lines, Lines{" 1. Auswertung läuft"});
}

TEST(RunDeterminationSeriesTest, AbortOrRefusalEndsTheSeriesWithoutTheRow) {
  AppState first;
  test::MarkRow(first, {1});
  ClearClipboard(first);
  const std::string expected = first.ClipboardText + HitAnalysisBlock(first);
  for (const bool refused : {false, true}) {
    SCOPED_TRACE(refused);
    SeriesRun run;
    // Both variants hit determination 2: its callback has run, but only the block of row 1 may be
    // in the clipboard.
    run.Run(5, PlentyOfMemory, refused ? 0 : 2, refused ? 2 : 0);
    EXPECT_EQ(run.determined, (std::vector<int>{1, 2}));
    EXPECT_EQ(run.state.ClipboardText, expected);
  }
}

TEST(RunDeterminationSeriesTest, RefusedAppendShowsTheMessageAndStops) {
  struct Case {
    long long (*memory)();
    std::size_t text_chars;
  };
  // The first case has memory to spare but a long text, the second a short text and no memory.
  const Case kCases[] = {{PlentyOfMemory, 30000}, {NoMemory, 59}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text_chars);
    SeriesRun run;
    run.state.ClipboardText.resize(c.text_chars, 'x');
    const std::string before = run.state.ClipboardText;
    run.Run(4, c.memory);
    // The append fails after determination 1 has run, so 2 to 4 must not start and the text must
    // stay as it was.
    EXPECT_EQ(run.determined, std::vector<int>{1});
    EXPECT_EQ(run.state.ClipboardText, before);
    ASSERT_EQ(run.host.messages.size(), 1u);
    EXPECT_EQ(run.host.messages[0].text,
              "Fehlender Speicher oder Zwischenspeicher voll!");
    EXPECT_EQ(run.host.messages[0].title, "Auswertung abgebrochen.");
  }
}

}  // namespace
}  // namespace zp
