#ifndef ZP_UI_OUTPUT_PRINT_COMMANDS_H_
#define ZP_UI_OUTPUT_PRINT_COMMANDS_H_

#include "ui/shell/menu_tree.h"

namespace zp {

class ZpApp;

// The print and clipboard commands of the main menu: "Auswertung drucken"
// (F2), "Auswertung zwischenspeichern" (F4), "Zwischenspeicher bearbeiten"
// (Ctrl+Z) and "Datei drucken".
void PrintEvaluationCommand(CommandId id, ZpApp& app);
void StoreEvaluationCommand(CommandId id, ZpApp& app);
void EditClipboardCommand(CommandId id, ZpApp& app);
void PrintFileCommand(CommandId id, ZpApp& app);

}  // namespace zp

#endif  // ZP_UI_OUTPUT_PRINT_COMMANDS_H_
