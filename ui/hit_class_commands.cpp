// The Zeigen menu: which hit class the lower panels of the number-field
// window show.
#include <vector>

#include "core/hit_class.h"
#include "ui/command_frame.h"
#include "ui/fStZahlen.h"

namespace zp {
namespace {

bool IsSeparatorElement(int element) {
  return CodeOfMenuElement(element) < 0;
}

void ChooseHitClassElement(int element) {
  if (!RequireDraws())
    return;
  HitResultPanels& panels = NumberWindow().Panels();
  panels.LeaveInfoPanel();
  State().ChosenHitElement = element;
  ShowMenuState(State());
  panels.SetClassText(ClassText(CodeOfMenuElement(element)));
  if (State().AutoEvaluate)
    EvaluateMarkedRow();
}

std::vector<CommandRegistration> RegisterElements() {
  std::vector<CommandRegistration> registrations;
  for (int i = 0; i < kHitMenuElements; ++i) {
    if (IsSeparatorElement(i))
      continue;
    registrations.emplace_back(HitMenuCommand(i),
                               [i] { ChooseHitClassElement(i); });
  }
  return registrations;
}

const std::vector<CommandRegistration> kElements = RegisterElements();

}  // namespace
}  // namespace zp
