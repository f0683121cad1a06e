/*
 * Shows a modal box that goes away on OK or when its timer fires, whichever comes first. Showing
 * the box starts the timer, and both ways out meet in Close. The menu command marks an evaluation
 * as running for as long as the box is up.
 */
#include "ui/shell/fInfo.h"

#include <array>

#include <final/final.h>

#include "ui/shell/zp_app.h"
#include "ui/widgets/run_modal.h"

namespace zp {
namespace {

constexpr int kWidth = 46;
constexpr int kHeight = 14;

// Eight lines of 16 cells, the exact size given to bdBild in InitLayout.
constexpr std::array<const char*, 8> kEmblem = {
    "▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄", "█░01░02░░░░05░░█", "█░░░▓▓░░░░░░░░░█",
    "█░░░░░░▓▓░░▓▓░░█", "█▒▒▒▒▒▒▒▒▒▒▒▒▒▒█", "█░▓▓░░░░░░▓▓░░░█",
    "█░░░░░46░░░░49░█", "▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀",
};

}  // namespace

void InfoCommand(CommandId, ZpApp& app) {
  app.SetEvaluationActive(kEvaluationRunning);
  ShowInfoBox(app, kInfoMenuTimeoutMs);
  app.SetEvaluationActive(kEvaluationIdle);
}

fInfo::fInfo(int timeout_ms, finalcut::FWidget* parent)
    : FDialog{parent}, timeout_ms_{timeout_ms} {
  InitLayout();
  InitCallbacks();
}

void fInfo::InitLayout() {
  setText("Information zum Programm");
  setGeometry(CentredPosition(*getParentWidget(), kWidth, kHeight),
              {kWidth, kHeight}, false);
  bdBild.setGeometry({3, 2}, {16, 8}, false);
  bdBild.SetBackColour(finalcut::FColor::Blue);
  for (const char* line : kEmblem)
    bdBild.PrintText(line, finalcut::FColor::LightGray);
  bzInfo0.setGeometry({23, 3}, {20, 1}, false);
  bzInfo1.setGeometry({23, 5}, {20, 1}, false);
  bOK.setGeometry({18, 10}, {8, 1}, false);
  bOK.unsetShadow();
  setModal();
}

void fInfo::InitCallbacks() {
  bOK.addCallback("clicked", [this] { Close(); });
}

void fInfo::onShow(finalcut::FShowEvent*) {
  // Started on showing, not in the constructor, so the time counts from when the box appears.
  addTimer(timeout_ms_);
  bOK.setFocus();
}

void fInfo::onTimer(finalcut::FTimerEvent*) {
  Close();
}

void fInfo::Close() {
  // The timer repeats until it is deleted; left running, it would call Close again on the hidden
  // box.
  delOwnTimers();
  hide();
}

// The box is modal from its construction; showing it runs its loop.
void ShowInfoBox(ZpApp& app, int timeout_ms) {
  RunPerUseDialog<fInfo>(
      app,
      [&app](fInfo& box) {
        // The scope has to outlive show, which returns only when the modal box is hidden.
        const ModalLoopScope loop{app, box};
        box.show();
      },
      timeout_ms);
}

}  // namespace zp
