// The evaluation options of the Sonstiges menu.
#include <final/final.h>

#include "ui/command_frame.h"
#include "ui/fStZahlen.h"

namespace zp {
namespace {

// Checked: every change of the number field re-evaluates and F9 is off.
void AutoEvaluateCommand() {
  finalcut::FMenuItem* automatic = MenuItem("mAutoAuswerten");
  finalcut::FMenuItem* evaluate = MenuItem("mAuswerten");
  if (automatic->isChecked()) {
    automatic->unsetChecked();
    evaluate->setEnable();
    return;
  }
  automatic->setChecked();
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
