/*
 * Reads a system file and counts its hits by class in a modal window, which can then print the
 * totals. EvaluateSystemFileCommand asks for the file, opens a reader and hands it to Evaluate,
 * which arms a timer and enters the modal loop; the timer then starts Run. Run passes the window
 * itself to ReadSystemFile as its view, so ShowTotals and SetProgress can fill it during the
 * reading. totals_ keeps the totals shown last and is what gets printed, so the print button stays
 * disabled until Run ends normally.
 */
#include "ui/output/fCompDat.h"

#include <algorithm>
#include <memory>

#include "core/error_text.h"
#include "core/hit_class.h"
#include "core/host_updates.h"
#include "core/number_format.h"
#include "core/text_width.h"
#include "output/print_channel.h"
#include "output/print_layout.h"
#include "ui/output/fDrucken.h"
#include "ui/output/fFile.h"
#include "ui/shell/command_frame.h"
#include "ui/shell/zp_app.h"
#include "ui/widgets/colours.h"
#include "ui/widgets/message_box.h"
#include "ui/widgets/run_modal.h"
#include "ui/widgets/wide_text.h"

namespace zp {
namespace {

constexpr int kWidth = 70;
constexpr int kHeight = 12;
constexpr int kAscBarWidth = 44;
constexpr int kProgressWidth = 56;
constexpr int kFrameInnerWidth = 64;
constexpr int kNameWidth = 6;
// Shown until the first totals; wider totals widen every cell.
constexpr int kMinValueWidth = 6;
constexpr int kColumnGap = 2;
constexpr const char* kNoTotalsYet = "......";

// ShowTotals both measures and displays this text, so the sign is counted in the column width.
std::string TotalText(std::int64_t total) {
  return WithSign(total);
}

}  // namespace

fCompDat::fCompDat(AppState& state, ZpApp& app, finalcut::FWidget* parent)
    : EngineWindow{state, app, parent} {
  InitLayout();
  InitCallbacks();
}

void fCompDat::InitLayout() {
  setText("Dateiauswertung");
  setGeometry(CentredPosition(*getParentWidget(), kWidth, kHeight),
              {kWidth, kHeight}, false);
  rTreffer.setGeometry({2, 1}, {kFrameInnerWidth + 2, 5}, false);
  const ColourSettings& colours = state().Colours;
  for (int code = 0; code < kHitClassCount; ++code) {
    const auto i = static_cast<std::size_t>(code);
    bzErgebnis[i].setText(Wide(HitClassLabel(code)));
    Ergebnis[i].setText(kNoTotalsYet);
    for (ClickLabel* label : {&bzErgebnis[i], &Ergebnis[i]}) {
      label->SetColours(PcColour(colours.FieldFore),
                        PcColour(colours.FieldBack));
    }
  }
  // Sets value_width_ from 0 to 6, so ShowTotals moves the cells later only when the needed width
  // differs from that.
  PlaceTotals(kMinValueWidth);
  bzFortschritt.setGeometry({2, 7}, {kProgressWidth, 1}, false);
  SetProgressLabel(bzFortschritt);
  bDrucken.setGeometry({16, 9}, {14, 1}, false);
  bAbbrechen.setGeometry({40, 9}, {14, 1}, false);
  bDrucken.unsetShadow();
  bAbbrechen.unsetShadow();
  bDrucken.setDisable();
}

void fCompDat::InitCallbacks() {
  SetAbortButton(bAbbrechen);
  bDrucken.addCallback("clicked", [this] { cb_bDruckenClicked(); });
}

// Three columns of three cells, each the class name and its total, in the
// order of every hit table; all values get the width of the widest.
void fCompDat::PlaceTotals(int value_width) {
  value_width_ = value_width;
  const int cell = kNameWidth + value_width;
  const int used = 3 * cell + 2 * kColumnGap;
  // Centres the columns inside the frame. With width 6 a cell takes 12, the three columns with
  // their gaps 40, and left is 1 + (64 - 40) / 2 = 13. Once the columns need more than 64, max()
  // keeps left at 1 instead of letting it slide over the border.
  const int left = 1 + std::max(0, (kFrameInnerWidth - used) / 2);
  for (std::size_t slot = 0; slot < kPresentationOrder.size(); ++slot) {
    const auto code = static_cast<std::size_t>(kPresentationOrder[slot]);
    // Slots run down a column first: slot 4 is column 1, row 1, so at width 6 it stands at x = 13
    // + 14 = 27, y = 2.
    const int x = left + static_cast<int>(slot / 3) * (cell + kColumnGap);
    const int y = 1 + static_cast<int>(slot % 3);
    bzErgebnis[code].setGeometry({x, y}, {kNameWidth, 1}, false);
    Ergebnis[code].setGeometry(
        {x + kNameWidth, y}, {static_cast<std::size_t>(value_width), 1}, false);
  }
}

void fCompDat::ShowTotals(const HitTotals& totals) {
  totals_ = totals;
  int width = kMinValueWidth;
  for (std::int64_t total : totals)
    width = std::max(width, TextWidth(TotalText(total)));
  // The cells get their new size before the texts are set, so a longer total is never put into a
  // cell still too narrow for it.
  if (width != value_width_)
    PlaceTotals(width);
  for (std::size_t code = 0; code < totals.size(); ++code)
    Ergebnis[code].setText(Wide(TotalText(totals[code])));
  if (isShown())
    rTreffer.redraw();
}

void fCompDat::SetProgress(long long done, long long total) {
  SetProgressText(ProgressBar(done, total, kAscBarWidth));
}

void fCompDat::Evaluate(SystemFileReader& reader, const std::string& name) {
  // Just the address is kept, so the caller's reader must live until Evaluate returns.
  reader_ = &reader;
  name_ = name;
  setText(Wide(ReadingCaption(name)));
  // The reading starts from the window's own event loop.
  addTimer(1);
  RunModal(app(), *this, &bAbbrechen);
}

void fCompDat::onTimer(finalcut::FTimerEvent*) {
  // Makes the timer fire once; left running, it would start a second reading.
  delOwnTimers();
  Run();
}

void fCompDat::Run() {
  SystemFileOutcome outcome = SystemFileOutcome::kAborted;
  const bool finished = RunEngine([this, &outcome](EngineHost& host) {
    outcome = ReadSystemFile(state(), *reader_, host, *this).outcome;
  });
  // A failure is tested before the abort because the window is still open then and has to be
  // closed here. The outcome starts as kAborted, so it counts as a failure only when
  // ReadSystemFile says so.
  if (outcome == SystemFileOutcome::kFailed) {
    CloseDialog();  // the message has been shown
    return;
  }
  if (!finished)
    return;  // aborted: the window has closed
  setText(Wide(ResultCaption(name_)));
  bDrucken.setEnable();
  redraw();
}

void fCompDat::cb_bDruckenClicked() {
  PrintToChosenDestination(app(), [this](PrintChannel& channel) {
    PrintSystemFileResult(channel, state(), ResultCaption(name_), totals_,
                          TodayDdMmYy());
  });
}

void EvaluateSystemFileCommand(CommandId id, ZpApp& app) {
  const CommandFrame frame{app, id,
                           "Systemdatei mit der geladenen Lottodatei auswerten",
                           NeedsDraws::kNo};
  const FileDialogResult choice =
      RunFileDialog(app, "Datei auswerten", "*.ASC", /*show_file_types=*/true);
  if (!choice.confirmed)
    return;
  // Declared outside the try block because the window goes on using the reader after it has been
  // opened.
  std::unique_ptr<SystemFileReader> reader;
  try {
    reader = OpenSystemFileByName(choice.directory, choice.name);
  } catch (const FileError& error) {
    ShowErrorMessage(app, error.what());
    return;
  }
  if (!reader)
    return;  // neither ASC nor KM3
  RunPerUseDialog<fCompDat>(
      app, [&](fCompDat& window) { window.Evaluate(*reader, choice.name); },
      app.state(), app);
}

}  // namespace zp
