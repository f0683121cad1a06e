#include "ui/fInfo.h"

#include <array>

#include <final/final.h>

#include "core/app_state.h"
#include "ui/command_frame.h"
#include "ui/label.h"
#include "ui/picture_box.h"
#include "ui/run_modal.h"

namespace zp {
namespace {

constexpr int kWidth = 46;
constexpr int kHeight = 14;

constexpr std::array<const char*, 8> kEmblem = {
    "▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄", "█░01░02░░░░05░░█", "█░░░▓▓░░░░░░░░░█",
    "█░░░░░░▓▓░░▓▓░░█", "█▒▒▒▒▒▒▒▒▒▒▒▒▒▒█", "█░▓▓░░░░░░▓▓░░░█",
    "█░░░░░46░░░░49░█", "▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀",
};

class fInfo final : public finalcut::FDialog {
 public:
  fInfo(int timeout_ms, finalcut::FWidget* parent)
      : FDialog{parent}, timeout_ms_{timeout_ms} {
    setText("Information zum Programm");
    setGeometry(CentredPosition(kWidth, kHeight), {kWidth, kHeight}, false);
    bdBild.setGeometry({3, 2}, {16, 8}, false);
    bdBild.SetBackColour(finalcut::FColor::Blue);
    for (const char* line : kEmblem)
      bdBild.PrintText(line, finalcut::FColor::LightGray);
    bzInfo0.setGeometry({23, 3}, {20, 1}, false);
    bzInfo1.setGeometry({23, 5}, {20, 1}, false);
    bOK.setGeometry({18, 10}, {8, 1}, false);
    bOK.unsetShadow();
    bOK.addCallback("clicked", [this] { Close(); });
    setModal();
  }

  void onShow(finalcut::FShowEvent*) override {
    addTimer(timeout_ms_);
    bOK.setFocus();
  }

  void onTimer(finalcut::FTimerEvent*) override { Close(); }

 private:
  void Close() {
    delOwnTimers();
    hide();
  }

  int timeout_ms_;
  PictureBox bdBild{this};
  Label bzInfo0{"ZAHLENPILOT", this};
  Label bzInfo1{"Version 6.0", this};
  finalcut::FButton bOK{"&OK", this};
};

void InfoCommand() {
  AppState& state = State();
  state.EvaluationActive = kEvaluationRunning;
  ShowInfoBox(kInfoMenuTimeoutMs);
  state.EvaluationActive = kEvaluationIdle;
}

const CommandRegistration kInfo{CommandId::kInfo, InfoCommand};

}  // namespace

void ShowInfoBox(int timeout_ms) {
  const ActivationKeeper keeper;
  const ModalWindowScope modal;
  fInfo box{timeout_ms, &MainWidget()};
  box.show();
}

}  // namespace zp
