// The print and clipboard commands of the main menu.
#include "ui/output/print_commands.h"

#include <string>

#include "core/lottery_file.h"
#include "core/system_info.h"
#include "output/clipboard.h"
#include "output/print_channel.h"
#include "output/print_layout.h"
#include "ui/output/fDrucken.h"
#include "ui/output/fFile.h"
#include "ui/output/fMerker.h"
#include "ui/shell/command_frame.h"
#include "ui/shell/fStZahlen.h"
#include "ui/shell/zp_app.h"
#include "ui/widgets/message_box.h"

namespace zp {

void PrintEvaluationCommand(CommandId, ZpApp& app) {
  const AppState& state = app.state();
  PrintToChosenDestination(app, [&state](PrintChannel& channel) {
    PrintEvaluationReport(channel, state, TodayDdMmYy());
  });
}

void StoreEvaluationCommand(CommandId, ZpApp& app) {
  const bool appended =
      ClipboardAppendHitAnalysis(app.state(), FreeMemoryBytes());
  app.number_window().UpdateStatusLine();
  if (!appended) {
    ShowMessage(app, kClipboardRefusedMessage);
    return;
  }
  app.number_window().SetHelpLine(kClipboardAppendedMessage);
}

void EditClipboardCommand(CommandId id, ZpApp& app) {
  const CommandFrame frame{app, id, "Zwischenspeicher bearbeiten",
                           NeedsDraws::kNo};
  EditClipboard(app);
  app.number_window().UpdateStatusLine();
}

void PrintFileCommand(CommandId id, ZpApp& app) {
  const CommandFrame frame{app, id, "Drucken einer Druckdatei",
                           NeedsDraws::kNo};
  const FileDialogResult choice = RunFileDialog(app, "Datei drucken", "*.PRN");
  if (!choice.confirmed)
    return;
  const std::string path = FullFileName(choice.directory, choice.name);
  PrintToChosenDestination(
      app, [&path](PrintChannel& channel) { PrintFileRaw(path, channel); });
}

}  // namespace zp
