/*
 * Lets the user edit, clear and print the program's clipboard text in a kept modal window. Edit
 * copies AppState::ClipboardText into the text box, runs the window and copies the text back when
 * it closes, whichever button closed it. In between the two can differ, so the button handlers
 * bring them into line themselves.
 */
#include "ui/output/fMerker.h"

#include "output/clipboard.h"
#include "output/print_channel.h"
#include "ui/output/fDrucken.h"
#include "ui/shell/command_frame.h"
#include "ui/shell/zp_app.h"
#include "ui/widgets/run_modal.h"

namespace zp {
namespace {

constexpr int kDialogWidth = 64;
constexpr int kDialogHeight = 20;

}  // namespace

fMerker::fMerker(AppState& state, ZpApp& app, finalcut::FWidget* parent)
    : RedrawingDialog{parent}, state_{state}, app_{app} {
  InitLayout();
  InitCallbacks();
}

void fMerker::InitLayout() {
  setText("Zwischenspeicher");
  setGeometry(CentredPosition(*getParentWidget(), kDialogWidth, kDialogHeight),
              {kDialogWidth, kDialogHeight}, false);
  tMerker.setGeometry({1, 2}, {62, 14}, false);
  bLoeschen.setGeometry({5, 17}, {13, 1}, false);
  bDrucken.setGeometry({26, 17}, {12, 1}, false);
  bAbbrechen.setGeometry({46, 17}, {13, 1}, false);
  for (finalcut::FButton* button : {&bLoeschen, &bDrucken, &bAbbrechen})
    button->unsetShadow();
}

void fMerker::InitCallbacks() {
  bLoeschen.addCallback("clicked", [this] { cb_bLoeschenClicked(); });
  bDrucken.addCallback("clicked", [this] { cb_bDruckenClicked(); });
  bAbbrechen.addCallback("clicked", [this] { hide(); });
}

void fMerker::Edit() {
  // Blocks appended while the window was hidden show up; otherwise the
  // cursor stays where it was.
  if (tMerker.Text() != state_.ClipboardText)
    tMerker.SetText(state_.ClipboardText);
  RunModal(app_, *this, &tMerker);
  TakeEdits();
}

void fMerker::TakeEdits() {
  state_.ClipboardText = tMerker.Text();
}

void fMerker::cb_bLoeschenClicked() {
  ClearClipboard(state_);
  // The box has to be emptied too: Edit copies it back after the window closes and would otherwise
  // restore the text just cleared.
  tMerker.SetText(state_.ClipboardText);
  hide();
}

void fMerker::cb_bDruckenClicked() {
  // Brings edits made since the window opened into the clipboard, so that they are printed too.
  TakeEdits();
  const std::string text = state_.ClipboardText;
  // Capturing text by reference is enough, because the job has run or been dropped by the time
  // this call returns.
  PrintToChosenDestination(app_, [&text](PrintChannel& channel) {
    PrintClipboardText(text, channel);
  });
}

void EditClipboard(ZpApp& app) {
  KeptDialog<fMerker>(app, app.state(), app).Edit();
}

}  // namespace zp
