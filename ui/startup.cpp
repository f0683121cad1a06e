#include "ui/startup.h"

#include <final/final.h>

#include "core/draw_store.h"
#include "core/file_commands.h"
#include "ui/fInfo.h"
#include "ui/fStZahlen.h"
#include "ui/message_box.h"
#include "ui/window_colours.h"

namespace zp {
void InitialiseAtStartup(AppState& state, fStZahlen& number_window) {
  ApplyThemeColours(WindowColours());
  state.FileModified = false;
  BuildLookupTables(state);
  state.HelpTopic = "Inhalt";
  number_window.ApplyColours();
  LoadColourFile();
  CreateNewFile(state, kHighestNumber, kFirstRangePosition);
  number_window.EvaluateMarkedRow();
}

void WarnIfTerminalTooSmall() {
  constexpr std::size_t kColumns = 80, kRows = 25;
  if (finalcut::FVTerm::getFOutput()->getColumnNumber() >= kColumns &&
      finalcut::FVTerm::getFOutput()->getLineNumber() >= kRows) {
    return;
  }
  ShowMessage(
      "Das Terminal ist kleiner als 80 x 25 Zeichen.\n"
      "Bitte vergrößern Sie das Fenster.",
      MsgButtons::kOk, "Hinweis");
}

void ShowAboutBoxAtStartup(AppState& state) {
  state.EvaluationActive = kEvaluationRunning;
  ShowInfoBox(kInfoStartupTimeoutMs);
  state.EvaluationActive = kEvaluationIdle;
}

}  // namespace zp
