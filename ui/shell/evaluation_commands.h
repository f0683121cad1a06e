#ifndef ZP_UI_SHELL_EVALUATION_COMMANDS_H_
#define ZP_UI_SHELL_EVALUATION_COMMANDS_H_

#include "ui/shell/menu_tree.h"

namespace zp {

class ZpApp;

// "Automatisch auswerten": on, every change of the number field
// re-evaluates and F9 is off.
void AutoEvaluateCommand(CommandId id, ZpApp& app);
// "Markierte Zahlen auswerten" (F9).
void EvaluateCommand(CommandId id, ZpApp& app);

}  // namespace zp

#endif  // ZP_UI_SHELL_EVALUATION_COMMANDS_H_
