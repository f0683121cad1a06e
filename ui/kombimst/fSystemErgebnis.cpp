/*
 * Builds a system behind a modal window and then turns that window into the view of the result.
 * Build keeps the choice, arms a timer and enters the modal loop; the first tick calls Run, which
 * lets BuildSystem work inside RunEngine and puts the outcome in result_. ShowResult then fills
 * the summary and the list and unlocks printing and saving, which read the same result_. While
 * building_ is set, a request to close is ignored, so a stopped search can still end in a result.
 */
#include "ui/kombimst/fSystemErgebnis.h"

#include <algorithm>

#include "core/error_text.h"
#include "core/number_format.h"
#include "core/text_width.h"
#include "output/print_layout.h"
#include "systems/system_report.h"
#include "systems/system_texts.h"
#include "ui/output/fDrucken.h"
#include "ui/output/fFile.h"
#include "ui/shell/zp_app.h"
#include "ui/widgets/message_box.h"
#include "ui/widgets/wide_text.h"

namespace zp {
namespace {

constexpr int kWidth = 78;
constexpr int kHeight = 23;
constexpr int kInnerWidth = kWidth - 4;
// Rows 1 to 9 hold the summary; the progress line at row 10 and the list at row 11 follow
// directly, so a larger value means moving them too.
constexpr int kSummaryRows = 9;
// The list shows at most this many rows of a system; more only waste
// memory on lines nobody scrolls to.
constexpr std::int64_t kListedRows = 10'000;
constexpr int kRowGap = 4;
// Six numbers of two characters between single blanks.
constexpr int kRowTextWidth = 6 * 2 + 5;

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  // A break goes in only once text has content: "a", "", "b" keeps its blank line, while empty
  // lines at the start vanish.
  for (const std::string& line : lines)
    text += (text.empty() ? "" : "\n") + line;
  return text;
}

}  // namespace

fSystemErgebnis::fSystemErgebnis(AppState& state, ZpApp& app,
                                 finalcut::FWidget* parent)
    : EngineWindow{state, app, parent} {
  InitLayout();
  InitCallbacks();
}

void fSystemErgebnis::InitLayout() {
  setText("System bilden");
  setGeometry(CentredPosition(*getParentWidget(), kWidth, kHeight),
              {kWidth, kHeight}, false);
  bzErgebnis.setGeometry({2, 1}, {kInnerWidth, kSummaryRows}, false);
  bzFortschritt.setGeometry({2, 10}, {kInnerWidth, 1}, false);
  SetProgressLabel(bzFortschritt);
  lReihen.setGeometry({2, 11}, {kInnerWidth, 7}, false);
  bzStatus.setGeometry({2, 18}, {kInnerWidth, 1}, false);
  bDrucken.setGeometry({2, 20}, {12, 1}, false);
  bKM3.setGeometry({16, 20}, {20, 1}, false);
  bASC.setGeometry({38, 20}, {20, 1}, false);
  bAbbrechen.setGeometry({60, 20}, {14, 1}, false);
  for (finalcut::FButton* button : {&bDrucken, &bKM3, &bASC, &bAbbrechen}) {
    button->unsetShadow();
    // Nothing can be printed or saved before ShowResult, but the abort button is needed during the
    // building.
    if (button != &bAbbrechen)
      button->setDisable();
  }
  lReihen.setDisable();
}

void fSystemErgebnis::InitCallbacks() {
  SetAbortButton(bAbbrechen);
  bDrucken.addCallback("clicked", [this] { cb_bDruckenClicked(); });
  bKM3.addCallback("clicked",
                   [this] { cb_bSpeichernClicked(SystemFileFormat::kKm3); });
  bASC.addCallback("clicked",
                   [this] { cb_bSpeichernClicked(SystemFileFormat::kAsc); });
}

void fSystemErgebnis::Build(const SystemChoice& choice) {
  choice_ = choice;
  bzErgebnis.setText("Das System wird gebildet ...");
  // The building starts from the window's own event loop.
  addTimer(1);
  RunModal(app(), *this, &bAbbrechen);
}

void fSystemErgebnis::onTimer(finalcut::FTimerEvent*) {
  // A toolkit timer repeats until it is deleted, so it goes before the long run; a later tick
  // would start a second building.
  delOwnTimers();
  Run();
}

void fSystemErgebnis::CloseDialog() {
  if (building_)
    return;
  EngineWindow::CloseDialog();
}

void fSystemErgebnis::Run() {
  building_ = true;
  // The value RunEngine returns is not used: result_.built decides, since a stopped search may
  // still have left a system.
  RunEngine([this](EngineHost& host) {
    result_ = BuildSystem(choice_.request, BuildOptions{}, host);
  });
  // Cleared before the failure branch, whose CloseDialog would otherwise return without closing.
  building_ = false;
  if (!result_.built) {
    ShowMessage(app(),
                result_.refusal ? *result_.refusal : SystemFailureText(result_),
                MsgButtons::kOk, "Hinweis");
    CloseDialog();
    return;
  }
  ShowResult();
}

void fSystemErgebnis::ShowResult() {
  bzErgebnis.setText(
      Wide(JoinLines(SystemSummaryLines(result_, choice_.cents_per_row))));
  FillRowList();
  bAbbrechen.setText("&Beenden");
  for (finalcut::FWidget* w : {static_cast<finalcut::FWidget*>(&bDrucken),
                               static_cast<finalcut::FWidget*>(&bKM3),
                               static_cast<finalcut::FWidget*>(&bASC),
                               static_cast<finalcut::FWidget*>(&lReihen)})
    w->setEnable();
  lReihen.setFocus();
  redraw();
}

// Each row under its number, as many to a line as fit.
void fSystemErgebnis::FillRowList() {
  lReihen.clear();
  const int number_width =
      TextWidth(FormatGrouped(std::min(result_.row_count, kListedRows)));
  const int row_width = number_width + 2 + kRowTextWidth;
  // n rows need n - 1 gaps, so one gap is added to the 72 usable columns before dividing. Numbers
  // two wide make a row of 2 + 2 + 17 = 21 columns, and 76 / 25 gives 3 to a line; numbers six
  // wide give 76 / 29 = 2.
  const int per_line =
      std::max(1, (kInnerWidth - 2 + kRowGap) / (row_width + kRowGap));
  std::string line;
  int in_line = 0;
  std::int64_t listed = 0;
  ForEachSystemRow(result_, [&](PackedMask row) {
    ++listed;
    line += std::string(in_line > 0 ? kRowGap : 0, ' ') +
            PadLeft(FormatGrouped(listed), number_width) + ": " +
            RowNumbersText(row);
    if (++in_line == per_line) {
      lReihen.insert(Wide(line));
      line.clear();
      in_line = 0;
    }
    // False ends the walk at the 10,000th row. For a system of 12,000 rows the closing line then
    // reports 2,000 more.
    return listed < kListedRows;
  });
  if (in_line > 0)
    lReihen.insert(Wide(line));
  if (result_.row_count > listed) {
    lReihen.insert(Wide("... und " + FormatGrouped(result_.row_count - listed) +
                        " weitere Reihen (beim Speichern und Drucken alle)"));
  }
}

void fSystemErgebnis::cb_bDruckenClicked() {
  PrintToChosenDestination(app(), [this](PrintChannel& channel) {
    PrintSystemReport(channel, state(), result_, choice_.cents_per_row,
                      TodayDdMmYy());
  });
}

void fSystemErgebnis::cb_bSpeichernClicked(SystemFileFormat format) {
  const bool km3 = format == SystemFileFormat::kKm3;
  const FileDialogResult chosen =
      RunFileDialog(app(), km3 ? "Speichern als KM3" : "Speichern als ASC",
                    km3 ? "*.KM3" : "*.ASC");
  redraw();
  if (!chosen.confirmed)
    return;
  const std::string name = SystemFileName(chosen.name, format);
  std::int64_t written = 0;
  try {
    // Saving works from result_, not from the list, so the cut at kListedRows does not reach the
    // file.
    RunEngine([&](EngineHost& host) {
      written = SaveSystem(result_, format, chosen.directory + name, host);
    });
  } catch (const FileError& error) {
    ShowErrorMessage(app(), error.what());
    redraw();
    return;
  }
  // Padded to the full width so that a shorter message covers all of a longer earlier one.
  bzStatus.setText(Wide(PadRight(
      "Gespeichert: " + name + " (" + FormatGrouped(written) + " Reihen)",
      kInnerWidth)));
  bzStatus.redraw();
}

}  // namespace zp
