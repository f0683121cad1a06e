// The evaluation options of the Sonstiges menu.
#include <final/final.h>

#include "ui/command_frame.h"
#include "ui/fStZahlen.h"

namespace zp {
namespace {

// Checked: every change of the number field re-evaluates and F9 is off.
void AutoEvaluateCommand() {
  finalcut::FMenuItem* evaluate = MenuItem("mAuswerten");
  if (IsMenuChecked("mAutoAuswerten")) {
    SetMenuChecked("mAutoAuswerten", false);
    evaluate->setEnable();
    return;
  }
  SetMenuChecked("mAutoAuswerten", true);
  evaluate->setDisable();
  EvaluateMarkedRow();
}

void EvaluateCommand() {
  fStZahlen& window = NumberWindow();
  if (window.isZoomed() || window.isMinimized())
    window.zoomWindow();
  EvaluateMarkedRow();
}

const CommandRegistration kAutoEvaluate{"mAutoAuswerten", AutoEvaluateCommand};
const CommandRegistration kEvaluate{"mAuswerten", EvaluateCommand};

}  // namespace
}  // namespace zp
