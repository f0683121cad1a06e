#include "ui/startup.h"

#include <final/final.h>

#include "core/draw_store.h"
#include "core/file_operations.h"
#include "core/screen.h"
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
  const auto output = finalcut::FVTerm::getFOutput();
  if (output->getColumnNumber() >= std::size_t{kScreenColumns} &&
      output->getLineNumber() >= std::size_t{kScreenRows}) {
    return;
  }
  ShowMessage("Das Terminal ist kleiner als " + std::to_string(kScreenColumns) +
                  " x " + std::to_string(kScreenRows) +
                  " Zeichen.\nBitte vergrößern Sie das Fenster.",
              MsgButtons::kOk, "Hinweis");
}

void ShowAboutBoxAtStartup(AppState& state) {
  state.EvaluationActive = kEvaluationRunning;
  ShowInfoBox(kInfoStartupTimeoutMs);
  state.EvaluationActive = kEvaluationIdle;
}

}  // namespace zp
