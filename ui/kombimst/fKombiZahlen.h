#ifndef ZP_UI_KOMBIMST_FKOMBIZAHLEN_H_
#define ZP_UI_KOMBIMST_FKOMBIZAHLEN_H_

#include <functional>
#include <string_view>
#include <vector>

#include <final/final.h>

#include "core/app_state.h"
#include "systems/number_pick.h"
#include "ui/shell/number_field.h"
#include "ui/widgets/always_open_window.h"
#include "ui/widgets/button.h"
#include "ui/widgets/click_label.h"
#include "ui/widgets/label.h"
#include "ui/widgets/selecting_line_edit.h"

namespace zp {

// The always-open window of KOMBIMEISTER below the menu bar: the title
// line, the number field in which the numbers of a system are picked (a
// click adds or takes away a number; with "&Bankzahlen anklicken" it makes
// a number a key or a plain number again), the box that shows them and
// takes them typed, the keys, the buttons of the two jobs and the help
// line.
class fKombiZahlen final : public AlwaysOpenWindow {
 public:
  fKombiZahlen(AppState& state, finalcut::FWidget* parent);

  // The picked numbers and, among them, the keys, ascending.
  std::vector<int> Numbers() const { return pick_.Numbers(); }
  std::vector<int> Keys() const { return pick_.Keys(); }
  // The keys as the system dialog confirmed them.
  void SetKeys(const std::vector<int>& keys);
  // Clicks on "&System bilden..." and "System &prüfen...".
  void SetJobHandlers(std::function<void()> build, std::function<void()> check);
  void ClearNumbers();
  void SetHelpLine(std::string_view text);
  void RestoreHelpLine();
  // Gives the window the activation and the focus.
  void Activate();

 protected:
  finalcut::FWidget& DefaultFocus() override { return bSystem; }

 private:
  void InitLayout();
  void InitCallbacks();
  void ShowPick();
  void cb_bdZahlenFeldClicked(int n);
  void cb_tZahlenLeft();

  AppState& state_;
  NumberPick pick_;
  std::function<void()> on_build_;
  std::function<void()> on_check_;
  ClickLabel Bezeichnung1{this};
  NumberField bdZahlenFeld{this};
  Label bzZahlen{"&Zahlen:", this};
  SelectingLineEdit tZahlen{this};
  Label bzAnzahl{this};
  Label bzBank{this};
  Label bzHinweis{this};
  finalcut::FCheckBox cBank{"&Bankzahlen anklicken", this};
  Button bSystem{"&System bilden...", this};
  Button bPruefen{"System &prüfen...", this};
  Button bLoeschen{"&Löschen", this};
  ClickLabel bzHilfe{this};
};

}  // namespace zp

#endif  // ZP_UI_KOMBIMST_FKOMBIZAHLEN_H_
