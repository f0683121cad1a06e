#ifndef ZP_UI_COMMAND_FRAME_H_
#define ZP_UI_COMMAND_FRAME_H_

// The frame every menu command runs in, the registry that ties menu items to
// commands, and the accessors a command window needs.
//
// A command lives in its own file and registers itself, for example:
//
//   void WieOftCommand() {
//     CommandFrame frame{CommandId::kWieOft,
//                        "Zeigt die Ziehungshäufigkeit der Zahlen"};
//     if (frame.Refused()) return;
//     ...set up the window, RunModal(...), EvaluateMarkedRow() ...
//   }
//   const CommandRegistration kWieOft{CommandId::kWieOft, WieOftCommand};
//
// zpdos links zp_ui whole, so such registrations in any zp_ui file take
// effect without being referenced from elsewhere.

#include <functional>
#include <string>
#include <string_view>

#include <final/final.h>

#include "core/app_state.h"
#include "core/engine_host.h"
#include "ui/menu_tree.h"

namespace zp {

class fStZahlen;

// ---------------------------------------------------------------------------
// Commands

// Ties a menu item, by its id (ui/menu_tree.h), to a command. A later
// registration of the same id replaces the earlier one. A menu item without
// a registered command does nothing.
void RegisterCommand(CommandId id, std::function<void()> handler);

// Registers at static initialisation: a namespace-scope constant in the
// command's own file.
struct CommandRegistration {
  CommandRegistration(CommandId id, std::function<void()> handler);
};

// Runs the command of a menu item as the menu does: nothing while a command
// window or a message box is open or the number field is busy, except
// kHilfeInhalt (F1), which always runs. Start-up runs kDateiOeffnen this
// way. A check-menu item toggles itself when chosen; the menu draws the
// marks from AppState again once the command returned (ShowMenuState), so
// a refused command leaves them as they were.
void RunCommand(CommandId id);

// The menu item of a command, null before the menu is built, for
// setEnable and setDisable; check marks go through SetMenuChecked.
finalcut::FMenuItem* MenuItem(CommandId id);
// The check mark of a check-menu item. Use it rather than the item's own
// setChecked: an unchecked item shows a blank, not the toolkit's dot.
void SetMenuChecked(CommandId id, bool checked);
// The check marks of the Zeigen menu and of "Automatisch auswerten", and
// whether F9 is enabled, drawn from AppState (ChosenHitElement,
// AutoEvaluate). The menu runs it after every check item's command, which
// only changes the state.
void ShowMenuState(const AppState& state);
// The caption of a menu item as the menu shows it, with its "&" and without
// the shortcut.
std::string MenuCaption(CommandId id);
// The checked element 0..11 of the Zeigen menu.
int ChosenHitClassItem();

// The caption with its first "&" removed.
std::string StripAccessKey(std::string_view caption);

// ---------------------------------------------------------------------------
// The frame

enum class NeedsDraws { kNo, kYes };

// For the lifetime of the object a command window counts as open, so menu
// shortcuts do nothing. The constructor writes the help line (an empty one
// leaves it as it is), refuses with "Ohne Datensatz nicht möglich!" when
// draws are needed and the store is empty (then Refused() is true), and
// sets HelpTopic to the menu caption without "&". The destructor restores
// the help line, empties a progress bar left behind and sets HelpTopic back
// to "Inhalt".
class CommandFrame {
 public:
  CommandFrame(CommandId id, std::string_view help_line,
               NeedsDraws needs_draws = NeedsDraws::kYes);
  ~CommandFrame();
  CommandFrame(const CommandFrame&) = delete;
  CommandFrame& operator=(const CommandFrame&) = delete;

  bool Refused() const { return refused_; }

 private:
  bool refused_ = false;
};

// The store check: false after the message box "Ohne Datensatz nicht
// möglich!" (and the help line restored) when the store is empty.
bool RequireDraws();

// ---------------------------------------------------------------------------
// Shared state and the always-open windows, owned by the application object
// (ui/zp_app.h)

AppState& State();
// fZPMDI, the parent for command windows.
finalcut::FWidget& MainWidget();
// The number-field window; see ui/fStZahlen.h for its own interface.
fStZahlen& NumberWindow();

// The evaluation refresh: repaints the number field from the mark state
// (as RefreshNumberField does), reads it, clears the result panels, scores
// the marked row, updates the status line and redraws every panel of the
// number-field window. Run it after any change of the marked row, the
// range, the number range or the store.
void EvaluateMarkedRow();
// Title line, help line and clipboard/memory line from the current state.
void UpdateStatusLine();
// Repaints the number field from AppState::MarkState, enables 1..N and
// disables the rest (after a load, a new file or ApplyNumberRange).
void RefreshNumberField();
// The help line (bzHilfe) and the progress line (bzFortschritt).
void SetHelpLine(std::string_view text);
void RestoreHelpLine();
void SetProgressText(std::string_view text);
// The progress line back to its idle clipboard/memory text.
void RestoreProgressLine();

// The host for work started from the main window (loading, saving): it
// pumps no events (only an engine window does), help and progress texts
// go to the number-field window's status lines at once.
EngineHost& WindowHost();
// Wiring done once by the menu bar.
void SetMenuItem(CommandId id, finalcut::FMenuItem* item,
                 std::string_view caption);

}  // namespace zp

#endif  // ZP_UI_COMMAND_FRAME_H_
