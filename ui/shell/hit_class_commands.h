#ifndef ZP_UI_SHELL_HIT_CLASS_COMMANDS_H_
#define ZP_UI_SHELL_HIT_CLASS_COMMANDS_H_

#include "ui/shell/menu_tree.h"

namespace zp {

class ZpApp;

// An item of the Zeigen menu: which hit class the lower panels of the
// number-field window show.
void HitClassCommand(CommandId id, ZpApp& app);

}  // namespace zp

#endif  // ZP_UI_SHELL_HIT_CLASS_COMMANDS_H_
