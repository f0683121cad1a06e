/*
 * Brings state, colours and the number window to their starting contents and creates a new file; a
 * separate step shows the info box.
 */
#include "ui/startup.h"

#include <final/final.h>

#include "core/draw_store.h"
#include "core/file_operations.h"
#include "core/screen.h"
#include "ui/fInfo.h"
#include "ui/fStZahlen.h"
#include "ui/message_box.h"
#include "ui/window_colours.h"
#include "ui/zp_app.h"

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

void ShowAboutBoxAtStartup(ZpApp& app) {
  // While this is set, fStListe::cb_bOKClicked, which needs kEvaluationIdle, returns without
  // starting a statistic.
  app.SetEvaluationActive(kEvaluationRunning);
  ShowInfoBox(kInfoStartupTimeoutMs);
  app.SetEvaluationActive(kEvaluationIdle);
}

}  // namespace zp
