#ifndef ZP_UI_FZPMDI_H_
#define ZP_UI_FZPMDI_H_

#include <vector>

#include <final/final.h>

#include "core/app_state.h"
#include "ui/fStZahlen.h"
#include "ui/menu_tree.h"

namespace zp {

// The main window: the menu bar and, below it, the always-open number-field
// window. Every menu item runs its registered command (command_frame.h).
class fZPMDI final : public finalcut::FWidget {
 public:
  fZPMDI(AppState& state, finalcut::FWidget* parent);
  ~fZPMDI() override;

  fStZahlen& NumberWindow() { return fStZahlen_; }

  // Gives the number-field window the activation and the focus.
  void ActivateNumberWindow();

  void onTimer(finalcut::FTimerEvent* ev) override;

 private:
  void BuildMenu();
  finalcut::FMenuItem* AddItem(const MenuLine& line, finalcut::FMenu& menu);
  void AddPaddedShortcut(finalcut::FMenuItem& item, const MenuLine& line,
                         finalcut::FKey key);
  void SetInitialMenuState();
  void RunStartup();

  AppState& state_;
  finalcut::FMenuBar menu_bar_{this};
  // Deleted before the base destructor: the toolkit would free each menu's
  // own item twice when it deletes the children of this widget.
  std::vector<finalcut::FMenu*> menus_;
  fStZahlen fStZahlen_;
  int startup_timer_ = 0;
};

}  // namespace zp

#endif  // ZP_UI_FZPMDI_H_
