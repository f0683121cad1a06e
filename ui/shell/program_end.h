#ifndef ZP_UI_SHELL_PROGRAM_END_H_
#define ZP_UI_SHELL_PROGRAM_END_H_

#include <string>

#include "ui/shell/menu_tree.h"

namespace zp {

class ZpApp;

// "ZAHLENPILOT &beenden...": asks, then ends every event loop; ZPWERK
// follows when it is there.
void ExitCommand(CommandId id, ZpApp& app);
// "KOMBIMEISTER starten": asks, then ends and hands over to KOMBIMST.
void KombimeisterCommand(CommandId id, ZpApp& app);

// For main, after the application object was destroyed: replaces the
// process by the follow-up program the application object ended with
// (ZpApp::EndProgram), when it named one. Returns the exit status: 0
// without a follow-up program, 1 after a failed start (reported on the
// terminal).
int RunFollowUpProgram(const std::string& path);

}  // namespace zp

#endif  // ZP_UI_SHELL_PROGRAM_END_H_
