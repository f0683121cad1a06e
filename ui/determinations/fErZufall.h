#ifndef ZP_UI_DETERMINATIONS_FERZUFALL_H_
#define ZP_UI_DETERMINATIONS_FERZUFALL_H_

#include <array>

#include <final/final.h>

#include "ui/determinations/determination_window.h"
#include "ui/shell/menu_tree.h"
#include "ui/widgets/count_box.h"
#include "ui/widgets/label.h"

namespace zp {

// "Zufallszahlen": each row is shuffled in the number field for a second.
class fErZufall final : public DeterminationWindow {
 public:
  fErZufall(AppState& state, ZpApp& app, finalcut::FWidget* parent);

  finalcut::FWidget& FirstFocus() { return tEingabe[0]; }

 protected:
  void onShow(finalcut::FShowEvent* ev) override;
  void onTimer(finalcut::FTimerEvent* ev) override;

 private:
  void InitLayout();
  void InitCallbacks();
  void cb_bStartenClicked();
  bool DetermineOne(EngineHost& host, int size);

  int timer_id_ = 0;

  finalcut::FButton bStarten{"&OK", this};
  finalcut::FButton bBeenden{"&Abbrechen", this};
  Label bzTitel{"Bitte vorgeben", this};
  Label bdLinie{this};
  std::array<Label, 2> bzEingabe{Label{"Anzahl &Ermittlungen", this},
                                 Label{"Anzahl &Zahlen", this}};
  std::array<CountBox, 2> tEingabe{CountBox{this}, CountBox{this}};
};

// "&Zufallszahlen".
void RandomNumbersCommand(CommandId id, ZpApp& app);

}  // namespace zp

#endif  // ZP_UI_DETERMINATIONS_FERZUFALL_H_
