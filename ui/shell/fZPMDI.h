#ifndef ZP_UI_SHELL_FZPMDI_H_
#define ZP_UI_SHELL_FZPMDI_H_

#include <array>
#include <deque>
#include <optional>
#include <string>

#include <final/final.h>

#include "core/app_state_fwd.h"
#include "ui/shell/fMeldung.h"
#include "ui/shell/fStZahlen.h"
#include "ui/shell/menu_tree.h"

namespace zp {

class ZpApp;

// The main window: the menu bar and, below it, the always-open number-field
// window. Every menu item runs its row of the command table
// (ui/shell/command_table.h).
class fZPMDI final : public finalcut::FWidget {
 public:
  fZPMDI(AppState& state, ZpApp& app, finalcut::FWidget* parent);
  ~fZPMDI() override;

  fStZahlen& number_window() { return fStZahlen_; }

  // Gives the number-field window the activation and the focus.
  void ActivateNumberWindow();

  // Runs the command of a menu item as the menu does: nothing while a
  // command window or a message box is open or the number field is busy,
  // except kHilfeInhalt (F1), which always runs. Start-up runs kDateiOeffnen
  // this way. A check-menu item toggles itself when chosen; the menu draws
  // the marks from AppState again once the command returned
  // (ShowMenuState), so a refused command leaves them as they were.
  void RunCommand(CommandId id);

  // The menu item of a command, for setEnable and setDisable; check marks
  // go through SetMenuChecked.
  finalcut::FMenuItem* MenuItem(CommandId id);
  // The check mark of a check-menu item. Use it rather than the item's own
  // setChecked: an unchecked item shows a blank, not the toolkit's dot.
  void SetMenuChecked(CommandId id, bool checked);
  // The check marks of the Zeigen menu and of "Automatisch auswerten", and
  // whether F9 is enabled, drawn from AppState (ChosenHitElement,
  // AutoEvaluate). The menu runs it after every check item's command, which
  // only changes the state.
  void ShowMenuState();
  // The caption of a menu item as the menu shows it, with its "&" and
  // without the shortcut.
  std::string MenuCaption(CommandId id) const;

  // Shows fMeldung centred on the screen and draws it at once; it stays
  // until the application ends.
  void ShowWorkingMessage();

  void onTimer(finalcut::FTimerEvent* ev) override;

 private:
  // A menu item as the menu bar built it, with its caption from the table.
  struct MenuEntry {
    finalcut::FMenuItem* item = nullptr;
    std::string caption;
  };

  void BuildMenu();
  finalcut::FMenuItem* AddItem(const MenuLine& line, finalcut::FMenu& menu);
  void AddPaddedShortcut(finalcut::FMenuItem& item, const MenuLine& line,
                         finalcut::FKey key);
  void RunStartup();

  AppState& state_;
  ZpApp& app_;
  finalcut::FMenuBar menu_bar_{this};
  std::array<MenuEntry, kCommandCount> menu_entries_{};
  fStZahlen fStZahlen_;
  std::optional<fMeldung> fMeldung_;
  int startup_timer_ = 0;
  // The menus and items the menu table names, built in place (a deque never
  // moves them); gone before the menu bar: the toolkit would free each
  // menu's own item twice when it deletes the children of this widget.
  std::deque<finalcut::FMenu> menus_;
  std::deque<finalcut::FMenuItem> items_;
  std::deque<finalcut::FCheckMenuItem> check_items_;
};

}  // namespace zp

#endif  // ZP_UI_SHELL_FZPMDI_H_
