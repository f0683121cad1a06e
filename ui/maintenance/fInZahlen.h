#ifndef ZP_UI_MAINTENANCE_FINZAHLEN_H_
#define ZP_UI_MAINTENANCE_FINZAHLEN_H_

#include <final/final.h>

#include "core/draw.h"
#include "ui/maintenance/draw_fields_dialog.h"
#include "ui/shell/menu_tree.h"

namespace zp {

class ZpApp;

// "Reihe hinzufügen": the six marked numbers with the proposed date; the
// user types the Zusatzzahl and, when week 53 is proposed, the week. Kept
// for the whole run.
class fInZahlen final : public DrawFieldsDialog {
 public:
  fInZahlen(AppState& state, ModalHost& host, finalcut::FWidget* parent);

  // Shows the dialog; true when a draw was stored (StoredWeek/StoredYear
  // give its date).
  bool Add(const WeekYear& proposed, const Row& numbers);

 private:
  void InitCallbacks();
  void SetFocusTargets();
  finalcut::FWidget* RefusalFocus();
  void cb_tWocheLeft();
  void cb_tZusatzzahlEntered();
  void cb_bOKClicked();

  WeekYear proposed_;
};

// "Ziehung hinzufügen" (Ctrl+H).
void AddDrawCommand();

// "&Reihe hinzufügen": the six marked numbers as a new draw after the last.
void AddDrawCommand(CommandId id, ZpApp& app);

}  // namespace zp

#endif  // ZP_UI_MAINTENANCE_FINZAHLEN_H_
