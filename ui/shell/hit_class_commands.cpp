// The Zeigen menu: which hit class the lower panels of the number-field
// window show.
#include "ui/shell/hit_class_commands.h"

#include "core/hit_class.h"
#include "ui/shell/command_frame.h"
#include "ui/shell/fStZahlen.h"
#include "ui/shell/fZPMDI.h"
#include "ui/shell/zp_app.h"

namespace zp {
namespace {

// The element of the Zeigen menu of a command; -1 for any other.
int ElementOf(CommandId id) {
  for (int i = 0; i < kHitMenuElements; ++i) {
    if (HitMenuCommand(i) == id)
      return i;
  }
  return -1;
}

}  // namespace

void HitClassCommand(CommandId id, ZpApp& app) {
  const int element = ElementOf(id);
  if (element < 0 || !RequireDraws(app))
    return;
  AppState& state = app.state();
  HitResultPanels& panels = app.number_window().Panels();
  panels.LeaveInfoPanel();
  state.ChosenHitElement = element;
  app.main_window().ShowMenuState();
  panels.SetClassText(ClassText(CodeOfMenuElement(element)));
  if (state.AutoEvaluate)
    app.number_window().EvaluateMarkedRow();
}

}  // namespace zp
