#ifndef ZP_UI_MAINTENANCE_FSTBEREICH_H_
#define ZP_UI_MAINTENANCE_FSTBEREICH_H_

#include <final/final.h>

#include "core/app_state_fwd.h"
#include "ui/shell/menu_tree.h"
#include "ui/widgets/label.h"
#include "ui/widgets/range_scroll.h"
#include "ui/widgets/run_modal.h"

namespace zp {

class ZpApp;

// "Auswertebereich festlegen": start and end of the evaluation range on two
// scroll bars. The bars show the range positions the program holds, so
// what the user moved and cancelled is still there the next time. Kept for
// the whole run.
class fStBereich final : public RedrawingDialog {
 public:
  fStBereich(AppState& state, ModalHost& host, finalcut::FWidget* parent);

  // Shows the dialog; true after "&OK" or "&Gesamt", when the caller
  // applies the range.
  bool Choose();

 protected:
  void onShow(finalcut::FShowEvent* ev) override;

 private:
  void InitLayout();
  void InitCallbacks();
  void ShowPositions();
  void cb_hbStartChanged();
  void cb_hbEndeChanged();
  void cb_bOKClicked();
  void cb_bGesamtClicked();

  AppState& state_;
  ModalHost& host_;
  Label bzStart{this};
  RangeScroll hbStart{finalcut::Orientation::Horizontal, this};
  Label bzEnde{this};
  RangeScroll hbEnde{finalcut::Orientation::Horizontal, this};
  Label bdLinie{this};
  finalcut::FButton bOK{"&OK", this};
  finalcut::FButton bGesamt{"&Gesamt", this};
  finalcut::FButton bAbbrechen{"&Abbrechen", this};

  bool confirmed_ = false;
};

// "Auswertebereich..." (Ctrl+B).
void EvaluationRangeCommand(CommandId id, ZpApp& app);

}  // namespace zp

#endif  // ZP_UI_MAINTENANCE_FSTBEREICH_H_
