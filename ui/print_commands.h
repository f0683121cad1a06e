#ifndef ZP_UI_PRINT_COMMANDS_H_
#define ZP_UI_PRINT_COMMANDS_H_

#include "core/app_state.h"

namespace zp {

// Registers "Auswertung drucken" (F2), "Auswertung zwischenspeichern" (F4),
// "Zwischenspeicher bearbeiten" (Ctrl+Z) and "Datei drucken", and gives the
// clipboard its initial separator line. main calls it once at start-up.
void RegisterPrintCommands(AppState& state);

}  // namespace zp

#endif  // ZP_UI_PRINT_COMMANDS_H_
