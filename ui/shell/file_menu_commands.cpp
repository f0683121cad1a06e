// The lottery-file commands of the Datei menu.
#include "ui/shell/file_menu_commands.h"

#include <string>
#include <vector>

#include "core/error_text.h"
#include "core/file_operations.h"
#include "core/lottery_file.h"
#include "ui/output/fFile.h"
#include "ui/shell/command_frame.h"
#include "ui/shell/fGrundDaten.h"
#include "ui/shell/fStZahlen.h"
#include "ui/shell/zp_app.h"
#include "ui/widgets/message_box.h"

namespace zp {
namespace {

constexpr const char* kLotteryPattern = "*.ZP6";

// Locks out a second open while a load runs.
bool load_running = false;

// Another program's change of the file is overwritten only when the user
// says so; "Nein" is the default.
SaveOptions WindowSaveOptions(ZpApp& app) {
  SaveOptions options;
  options.confirm_overwrite = [&app](const std::string& question) {
    return ShowMessage(app, question, MsgButtons::kYesNo, "", MsgAnswer::kNo) ==
           MsgAnswer::kYes;
  };
  return options;
}

// What the file layer did on its own, such as undoing an interrupted save.
void ShowNotices(ZpApp& app, const std::vector<std::string>& notices) {
  for (const std::string& notice : notices)
    ShowMessage(app, notice, MsgButtons::kOk, "Hinweis");
}

// Saves through the window's status lines; false after the error was shown
// and when the user chose not to overwrite another program's change.
// FileModified stays set then.
bool SaveToCurrentFileReporting(ZpApp& app) {
  try {
    const SaveResult result = SaveToCurrentFile(
        app.state(), app.number_window().status_host(), WindowSaveOptions(app));
    ShowNotices(app, result.notices);
    return result.saved;
  } catch (const FileError& error) {
    ShowErrorMessage(app, error.what());
    return false;
  }
}

// A failed load leaves an empty store under the failed name; either way the
// window shows what the store now holds.
void LoadChosenFile(ZpApp& app, const FileDialogResult& choice) {
  load_running = true;
  try {
    ShowNotices(app, LoadLotteryFile(app.state(), choice.directory, choice.name,
                                     app.number_window().status_host()));
  } catch (const FileError& error) {
    ShowErrorMessage(app, error.what());
  }
  app.number_window().EvaluateMarkedRow();
  load_running = false;
}

SaveAnswer ToSaveAnswer(MsgAnswer answer) {
  switch (answer) {
    case MsgAnswer::kYes:
      return SaveAnswer::kSave;
    case MsgAnswer::kNo:
      return SaveAnswer::kDiscard;
    default:
      return SaveAnswer::kCancel;
  }
}

}  // namespace

void NewFileCommand(CommandId id, ZpApp& app) {
  const CommandFrame frame{app, id, "Erstellen einer neuen Lotto-Datei",
                           NeedsDraws::kNo};
  if (!AskToSaveChanges(app))
    return;
  const auto settings = RunNewFileDialog(app);
  if (!settings)
    return;
  CreateNewFile(app.state(), settings->number_range, settings->start_position);
  app.number_window().EvaluateMarkedRow();
}

void OpenFileCommand(CommandId id, ZpApp& app) {
  if (load_running)
    return;
  const CommandFrame frame{app, id, "Laden einer Lottodatei", NeedsDraws::kNo};
  if (!AskToSaveChanges(app))
    return;
  const FileDialogResult choice =
      RunFileDialog(app, "Datei öffnen", kLotteryPattern);
  if (choice.confirmed)
    LoadChosenFile(app, choice);
  app.state().FileModified = false;
}

void SaveCommand(CommandId, ZpApp& app) {
  SaveToCurrentFileReporting(app);
  app.number_window().EvaluateMarkedRow();
}

void SaveAsCommand(CommandId id, ZpApp& app) {
  const CommandFrame frame{
      app, id, "Lottodatei unter einem neuen Namen speichern", NeedsDraws::kNo};
  const FileDialogResult choice =
      RunFileDialog(app, "Datei speichern", kLotteryPattern);
  if (!choice.confirmed)
    return;
  try {
    const SaveResult result = SaveLotteryFile(
        app.state(), choice.directory, choice.name,
        app.number_window().status_host(), WindowSaveOptions(app));
    ShowNotices(app, result.notices);
    if (result.saved)
      app.state().FileModified = false;
  } catch (const FileError& error) {
    ShowErrorMessage(app, error.what());
  }
  app.number_window().EvaluateMarkedRow();
}

void DeleteFileCommand(CommandId id, ZpApp& app) {
  const CommandFrame frame{app, id, "Löschen einer beliebigen Datei",
                           NeedsDraws::kNo};
  const FileDialogResult choice = RunFileDialog(app, "Datei löschen", "*.*");
  if (!choice.confirmed)
    return;
  const MsgAnswer answer =
      ShowMessage(app, DeleteQuestion(choice.directory, choice.name),
                  MsgButtons::kOkCancel, "Achtung");
  if (answer != MsgAnswer::kOk)
    return;
  try {
    DeleteAnyFile(FullFileName(choice.directory, choice.name));
  } catch (const FileError& error) {
    ShowErrorMessage(app, error.what());
  }
}

bool AskToSaveChanges(ZpApp& app) {
  if (!app.state().FileModified)
    return true;
  const MsgAnswer answer =
      ShowMessage(app, "Lottodatei wurde geändert. Jetzt speichern?",
                  MsgButtons::kYesNoCancel);
  const SaveAnswer save_answer = ToSaveAnswer(answer);
  const SaveOutcome outcome = ApplySaveAnswer(app.state(), save_answer,
                                              app.number_window().status_host(),
                                              WindowSaveOptions(app));
  ShowNotices(app, outcome.notices);
  if (!outcome.error.empty())
    ShowErrorMessage(app, outcome.error);
  if (save_answer == SaveAnswer::kSave)
    app.number_window().EvaluateMarkedRow();
  return outcome.go_on;
}

}  // namespace zp
