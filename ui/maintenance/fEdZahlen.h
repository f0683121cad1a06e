#ifndef ZP_UI_MAINTENANCE_FEDZAHLEN_H_
#define ZP_UI_MAINTENANCE_FEDZAHLEN_H_

#include <final/final.h>

#include "core/draw.h"
#include "ui/maintenance/draw_fields_dialog.h"
#include "ui/shell/menu_tree.h"

namespace zp {

class ZpApp;

// "Reihe editieren": week and year pick a draw of the store, whose numbers
// fill the fields at once; every field can be changed. Built for one use.
class fEdZahlen final : public DrawFieldsDialog {
 public:
  fEdZahlen(AppState& state, ModalHost& host, finalcut::FWidget* parent);

  // Shows the dialog at the given date; true when a draw was stored.
  bool Correct(const WeekYear& proposed);

 private:
  void InitCallbacks();
  void cb_tDatumChanged();
  void cb_tZahlEntered(int field);
  void cb_bOKClicked();
};

// "Ziehung editieren".
void CorrectDrawCommand();

// "&Reihe editieren": corrects a draw of the store.
void CorrectDrawCommand(CommandId id, ZpApp& app);

}  // namespace zp

#endif  // ZP_UI_MAINTENANCE_FEDZAHLEN_H_
