/*
 * Runs the menu commands of the program: building a system, checking a system file, and the two
 * ways to leave. Both system commands take the numbers from the number window, refuse too few, ask
 * for the details in the same kept fSystem dialog, write the keys back and then open a window that
 * does the work. Backing out of a step ends the command there, and CommandScope restores help and
 * focus on each of these paths.
 */
#include "ui/kombimst/kombimst_commands.h"

#include <string>

#include "core/error_text.h"
#include "launcher/hand_over.h"
#include "output/system_file_reader.h"
#include "systems/system_request.h"
#include "ui/kombimst/fKombiZahlen.h"
#include "ui/kombimst/fSystem.h"
#include "ui/kombimst/fSystemErgebnis.h"
#include "ui/kombimst/fSystemPruefen.h"
#include "ui/output/fFile.h"
#include "ui/shell/zp_app.h"
#include "ui/widgets/message_box.h"

namespace zp {
namespace {

// For the life of a command its window's help topic is F1's, and the help
// line says what the command does.
class CommandScope {
 public:
  CommandScope(ZpApp& app, fKombiZahlen& numbers, const char* topic,
               const char* help_line)
      : app_{app}, numbers_{numbers} {
    app_.state().HelpTopic = topic;
    numbers_.SetHelpLine(help_line);
  }
  // The toolkit leaves no window active once a dialog that opened the
  // file dialog has gone; the number window takes the keys again.
  ~CommandScope() {
    app_.state().HelpTopic = kKombimeisterHelpTopic;
    numbers_.RestoreHelpLine();
    numbers_.Activate();
  }
  CommandScope(const CommandScope&) = delete;
  CommandScope& operator=(const CommandScope&) = delete;

 private:
  ZpApp& app_;
  fKombiZahlen& numbers_;
};

// The numbers of a system, or nullopt after the German refusal of too few.
std::optional<std::vector<int>> EnoughNumbers(ZpApp& app,
                                              fKombiZahlen& window) {
  // A Vollsystem serves as the probe: the request carries just the numbers, so CheckRequest can
  // judge them before the user has entered a guarantee, keys or a price.
  std::vector<int> numbers = window.Numbers();
  SystemRequest request;
  request.numbers = numbers;
  request.kind = SystemKind::kVollsystem;
  if (const auto refusal = CheckRequest(request)) {
    ShowMessage(app, *refusal, MsgButtons::kOk, "Hinweis");
    return std::nullopt;
  }
  return numbers;
}

SystemFileKind KindOfChoice(const FileDialogResult& choice) {
  // The file name has the first say, and the type picked in the dialog counts only when the name
  // gives no kind. Then type 1 means KM3 and every other value ASC.
  const SystemFileKind by_name = SystemFileKindOf(choice.name);
  if (by_name != SystemFileKind::kNone)
    return by_name;
  return choice.file_type == 1 ? SystemFileKind::kKm3 : SystemFileKind::kAsc;
}

}  // namespace

void BuildSystemCommand(ZpApp& app, fKombiZahlen& numbers) {
  // Declared first so that it is destroyed last, after the dialogs below have gone, and also on
  // the early returns.
  const CommandScope scope{app, numbers, kBuildHelpTopic,
                           "Bildet ein System über die gewählten Zahlen"};
  const auto picked = EnoughNumbers(app, numbers);
  if (!picked)
    return;
  const auto choice = KeptDialog<fSystem>(app, app).Choose(
      "System bilden", *picked, numbers.Keys(), true);
  if (!choice)
    return;
  // The keys may have been changed in the dialog; they go back to the number window before the
  // building, so they stay even if no system comes of it.
  numbers.SetKeys(choice->request.keys);
  RunPerUseDialog<fSystemErgebnis>(
      app, [&](fSystemErgebnis& window) { window.Build(*choice); }, app.state(),
      app);
}

void CheckSystemCommand(ZpApp& app, fKombiZahlen& numbers) {
  const CommandScope scope{app, numbers, kCheckHelpTopic,
                           "Prüft die Garantie einer Systemdatei"};
  const auto picked = EnoughNumbers(app, numbers);
  if (!picked)
    return;
  // The final false leaves out the price, which a check has no use for.
  const auto choice = KeptDialog<fSystem>(app, app).Choose(
      "System prüfen", *picked, numbers.Keys(), false);
  if (!choice)
    return;
  // Done before the file dialog, so cancelling there still keeps the keys just entered.
  numbers.SetKeys(choice->request.keys);
  const FileDialogResult file =
      RunFileDialog(app, "System prüfen", "*.ASC", /*show_file_types=*/true);
  if (!file.confirmed)
    return;
  RunPerUseDialog<fSystemPruefen>(
      app,
      [&](fSystemPruefen& window) {
        window.Check(choice->request, KindOfChoice(file),
                     file.directory + file.name, file.name);
      },
      app.state(), app);
}

void BackToZahlenpilotCommand(ZpApp& app) {
  app.EndProgram(FindProgram("ZPSTART.EXE"));
}

void QuitKombimeisterCommand(ZpApp& app) {
  const MsgAnswer answer = ShowMessage(app, "Programm wirklich beenden?",
                                       MsgButtons::kYesNo, "Hinweis");
  // Any answer other than yes leaves the program running.
  if (answer == MsgAnswer::kYes)
    app.EndProgram();
}

}  // namespace zp
