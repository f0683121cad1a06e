// The print and clipboard commands of the main menu.
#include "ui/print_commands.h"

#include <string>

#include "core/lottery_file.h"
#include "core/system_info.h"
#include "output/clipboard.h"
#include "output/fDrucken.h"
#include "output/fFile.h"
#include "output/fMerker.h"
#include "output/print_channel.h"
#include "output/print_layout.h"
#include "ui/command_frame.h"
#include "ui/message_box.h"

namespace zp {
namespace {

void PrintEvaluationCommand() {
  PrintToChosenDestination([](PrintChannel& channel) {
    PrintEvaluationReport(channel, State(), TodayDdMmYy());
  });
}

void StoreEvaluationCommand() {
  const bool appended = ClipboardAppendHitAnalysis(State(), FreeMemoryBytes());
  UpdateStatusLine();
  if (!appended) {
    ShowMessage(kClipboardRefusedMessage);
    return;
  }
  SetHelpLine(kClipboardAppendedMessage);
}

void EditClipboardCommand() {
  const CommandFrame frame{CommandId::kMerkerBearbeiten,
                           "Zwischenspeicher bearbeiten", NeedsDraws::kNo};
  EditClipboard();
  UpdateStatusLine();
}

void PrintFileCommand() {
  const CommandFrame frame{CommandId::kDateiDrucken, "Drucken einer Druckdatei",
                           NeedsDraws::kNo};
  const FileDialogResult choice = RunFileDialog("Datei drucken", "*.PRN");
  if (!choice.confirmed)
    return;
  const std::string path = FullFileName(choice.directory, choice.name);
  PrintToChosenDestination(
      [&path](PrintChannel& channel) { PrintFileRaw(path, channel); });
}

}  // namespace

void RegisterPrintCommands(AppState& state) {
  ClearClipboard(state);
  RegisterCommand(CommandId::kAuswertungDrucken, PrintEvaluationCommand);
  RegisterCommand(CommandId::kAuswertungMerken, StoreEvaluationCommand);
  RegisterCommand(CommandId::kMerkerBearbeiten, EditClipboardCommand);
  RegisterCommand(CommandId::kDateiDrucken, PrintFileCommand);
}

}  // namespace zp
