#ifndef ZP_UI_KOMBIMST_FSYSTEMERGEBNIS_H_
#define ZP_UI_KOMBIMST_FSYSTEMERGEBNIS_H_

#include <string>

#include <final/final.h>

#include "systems/system_builder.h"
#include "systems/system_save.h"
#include "ui/kombimst/fSystem.h"
#include "ui/shell/engine_window.h"
#include "ui/widgets/label.h"

namespace zp {

// "System bilden": builds the system with its progress ("&Abbrechen" stops
// the search and keeps the smallest proven system so far), then shows it:
// what it is and guarantees, its rows in a list, and "&Drucken",
// "Speichern als &KM3" and "Speichern als A&SC". A system of very many
// rows lists only its first ones; saving and printing make all of them.
class fSystemErgebnis final : public EngineWindow {
 public:
  fSystemErgebnis(AppState& state, ZpApp& app, finalcut::FWidget* parent);

  // Shows the window modally and builds the system at once.
  void Build(const SystemChoice& choice);

 protected:
  void onTimer(finalcut::FTimerEvent* ev) override;
  // While the system is built, a stop only ends the search: the window
  // shows what it found.
  void CloseDialog() override;

 private:
  void InitLayout();
  void InitCallbacks();
  void Run();
  void ShowResult();
  void FillRowList();
  void cb_bDruckenClicked();
  void cb_bSpeichernClicked(SystemFileFormat format);

  Label bzErgebnis{this};
  Label bzFortschritt{this};
  finalcut::FListBox lReihen{this};
  Label bzStatus{this};
  finalcut::FButton bDrucken{"&Drucken", this};
  finalcut::FButton bKM3{"Speichern als &KM3", this};
  finalcut::FButton bASC{"Speichern als A&SC", this};
  finalcut::FButton bAbbrechen{"&Abbrechen", this};

  SystemChoice choice_;
  SystemResult result_;
  bool building_ = false;
};

}  // namespace zp

#endif  // ZP_UI_KOMBIMST_FSYSTEMERGEBNIS_H_
