// Leaving ZPDOS: the exit command, the start of KOMBIMEISTER, and the
// hand-over to the program that follows.
#include "ui/shell/program_end.h"

#include <cerrno>

#include <final/final.h>

#include "core/error_text.h"
#include "launcher/hand_over.h"
#include "ui/shell/fZPMDI.h"
#include "ui/shell/file_menu_commands.h"
#include "ui/shell/zp_app.h"
#include "ui/widgets/message_box.h"

namespace zp {

void ExitCommand(CommandId, ZpApp& app) {
  if (!AskToSaveChanges(app))
    return;
  const MsgAnswer answer = ShowMessage(app, "Programm wirklich beenden?",
                                       MsgButtons::kYesNo, "Hinweis");
  if (answer != MsgAnswer::kYes)
    return;
  // Without ZPWERK the program simply ends.
  app.EndProgram(FindProgram("ZPWERK.EXE"));
}

void KombimeisterCommand(CommandId, ZpApp& app) {
  if (!AskToSaveChanges(app))
    return;
  const MsgAnswer answer = ShowMessage(
      app, "Bereit zum Starten von KOMBIMEISTER?", MsgButtons::kOkCancel);
  if (answer != MsgAnswer::kOk)
    return;
  // Reported while the program still runs: only a file that may be run
  // counts as KOMBIMEISTER.
  const std::string path = FindProgram("KOMBIMST.EXE");
  if (path.empty()) {
    ShowErrorMessage(app, ErrorText(ENOENT, "KOMBIMST.EXE"));
    return;
  }
  app.main_window().ShowWorkingMessage();
  app.EndProgram(path);
}

int RunFollowUpProgram(const std::string& path) {
  if (path.empty())
    return 0;
  const int error = HandOver(path);
  ReportFailedStart(ErrorText(error, path));
  return 1;
}

}  // namespace zp
