#ifndef ZP_UI_SHELL_FILE_MENU_COMMANDS_H_
#define ZP_UI_SHELL_FILE_MENU_COMMANDS_H_

#include "ui/shell/menu_tree.h"

namespace zp {

class ZpApp;

// The lottery-file commands of the Datei menu.
void NewFileCommand(CommandId id, ZpApp& app);
void OpenFileCommand(CommandId id, ZpApp& app);
void SaveCommand(CommandId id, ZpApp& app);
void SaveAsCommand(CommandId id, ZpApp& app);
void DeleteFileCommand(CommandId id, ZpApp& app);

// When the lottery file was changed: "Lottodatei wurde geändert. Jetzt
// speichern?" with Ja, Nein, Abbrechen; Ja saves to the current file. True
// means go on; false after Abbrechen, after a save that failed (its error
// was shown), and after "Nein" to overwriting a file that another program
// changed since it was loaded, so nothing is given up unsaved.
bool AskToSaveChanges(ZpApp& app);

}  // namespace zp

#endif  // ZP_UI_SHELL_FILE_MENU_COMMANDS_H_
