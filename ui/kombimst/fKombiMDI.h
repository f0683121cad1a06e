#ifndef ZP_UI_KOMBIMST_FKOMBIMDI_H_
#define ZP_UI_KOMBIMST_FKOMBIMDI_H_

#include <functional>
#include <vector>

#include <final/final.h>

#include "core/app_state.h"
#include "ui/kombimst/fKombiZahlen.h"

namespace zp {

class ZpApp;

// KOMBIMEISTER's main window: the menu bar and, below it, the always-open
// number window. While a window is open the menu does nothing but help
// (F1).
class fKombiMDI final : public finalcut::FWidget {
 public:
  fKombiMDI(AppState& state, ZpApp& app, finalcut::FWidget* parent);
  ~fKombiMDI() override;

  fKombiZahlen& number_window() { return fKombiZahlen_; }

  void onTimer(finalcut::FTimerEvent* ev) override;

 private:
  struct MenuCommand {
    const char* caption;
    finalcut::FKey key;
    bool is_help;
    std::function<void()> run;
  };

  void BuildMenu();
  void AddMenu(const char* caption, const std::vector<MenuCommand>& commands);
  void Run(const MenuCommand& command);
  void ShowHelp();

  AppState& state_;
  ZpApp& app_;
  finalcut::FMenuBar menu_bar_{this};
  // Deleted before the base destructor: the toolkit would free each menu's
  // own item twice when it deletes the children of this widget.
  std::vector<finalcut::FMenu*> menus_;
  fKombiZahlen fKombiZahlen_;
  int startup_timer_ = 0;
};

}  // namespace zp

#endif  // ZP_UI_KOMBIMST_FKOMBIMDI_H_
