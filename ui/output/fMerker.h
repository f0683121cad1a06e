#ifndef ZP_UI_OUTPUT_FMERKER_H_
#define ZP_UI_OUTPUT_FMERKER_H_

#include <final/final.h>

#include "core/app_state_fwd.h"
#include "ui/widgets/run_modal.h"
#include "ui/widgets/text_edit.h"

namespace zp {

class ZpApp;

// The clipboard window "Zwischenspeicher": the clipboard text to edit,
// clear and print. It is kept for the whole run; whatever way it is left,
// the edited text is the clipboard's content.
class fMerker final : public RedrawingDialog {
 public:
  fMerker(AppState& state, ZpApp& app, finalcut::FWidget* parent);

  // Shows the window modally over the current clipboard text.
  void Edit();

 private:
  void InitLayout();
  void InitCallbacks();
  void TakeEdits();
  void cb_bLoeschenClicked();
  void cb_bDruckenClicked();

  AppState& state_;
  ZpApp& app_;
  TextEdit tMerker{this};
  finalcut::FButton bLoeschen{"&Löschen", this};
  finalcut::FButton bDrucken{"&Drucken", this};
  finalcut::FButton bAbbrechen{"&Abbrechen", this};
};

// "Zwischenspeicher bearbeiten".
void EditClipboard(ZpApp& app);

}  // namespace zp

#endif  // ZP_UI_OUTPUT_FMERKER_H_
