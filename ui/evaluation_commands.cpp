// The evaluation options of the Sonstiges menu.
#include <final/final.h>

#include "ui/command_frame.h"
#include "ui/fStZahlen.h"

namespace zp {
namespace {

// On: every change of the number field re-evaluates and F9 is off.
void AutoEvaluateCommand() {
  AppState& state = State();
  state.AutoEvaluate = !state.AutoEvaluate;
  ShowMenuState(state);
  if (state.AutoEvaluate)
    EvaluateMarkedRow();
}

void EvaluateCommand() {
  fStZahlen& window = NumberWindow();
  if (window.isZoomed() || window.isMinimized())
    window.zoomWindow();
  EvaluateMarkedRow();
}

const CommandRegistration kAutoEvaluate{CommandId::kAutoAuswerten,
                                        AutoEvaluateCommand};
const CommandRegistration kEvaluate{CommandId::kAuswerten, EvaluateCommand};

}  // namespace
}  // namespace zp
