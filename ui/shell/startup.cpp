/*
 * Brings state, colours and an empty file to their starting values, later steps building on
 * earlier ones, and shows the about box under the run flag; the number window must already exist.
 */
#include "ui/shell/startup.h"

#include <final/final.h>

#include "core/draw_store.h"
#include "core/file_operations.h"
#include "core/screen.h"
#include "output/clipboard.h"
#include "ui/shell/fInfo.h"
#include "ui/shell/fStZahlen.h"
#include "ui/shell/window_colours.h"
#include "ui/shell/zp_app.h"
#include "ui/widgets/message_box.h"

namespace zp {

void InitialiseAtStartup(ZpApp& app) {
  AppState& state = app.state();
  ClearClipboard(state);
  ApplyThemeColours(app.window_colours());
  state.FileModified = false;
  BuildLookupTables(state);
  state.HelpTopic = "Inhalt";
  app.number_window().ApplyColours();
  // After the default colours, so that a settings file can override them.
  LoadColourFile(app);
  CreateNewFile(state, kHighestNumber, kFirstRangePosition);
  // Last, because it evaluates against the new file.
  app.number_window().EvaluateMarkedRow();
}

void ShowAboutBoxAtStartup(ZpApp& app) {
  app.SetEvaluationActive(kEvaluationRunning);
  ShowInfoBox(app, kInfoStartupTimeoutMs);
  app.SetEvaluationActive(kEvaluationIdle);
}

}  // namespace zp
