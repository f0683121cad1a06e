// The evaluation options of the Sonstiges menu.
#include "ui/shell/evaluation_commands.h"

#include <final/final.h>

#include "ui/shell/fStZahlen.h"
#include "ui/shell/fZPMDI.h"
#include "ui/shell/zp_app.h"

namespace zp {

// Only switching the option on evaluates at once; switching it off just updates the menu.
void AutoEvaluateCommand(CommandId, ZpApp& app) {
  AppState& state = app.state();
  state.AutoEvaluate = !state.AutoEvaluate;
  app.main_window().ShowMenuState();
  if (state.AutoEvaluate)
    app.number_window().EvaluateMarkedRow();
}

void EvaluateCommand(CommandId, ZpApp& app) {
  fStZahlen& window = app.number_window();
  // zoomWindow toggles, so it is called only for a zoomed or minimized window; a normal one stays
  // as it is.
  if (window.isZoomed() || window.isMinimized())
    window.zoomWindow();
  window.EvaluateMarkedRow();
}

}  // namespace zp
