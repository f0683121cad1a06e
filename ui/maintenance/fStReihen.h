#ifndef ZP_UI_MAINTENANCE_FSTREIHEN_H_
#define ZP_UI_MAINTENANCE_FSTREIHEN_H_

#include <final/final.h>

#include "core/app_state_fwd.h"
#include "maintenance/draw_list.h"
#include "ui/shell/menu_tree.h"
#include "ui/widgets/label.h"
#include "ui/widgets/list_key_control.h"
#include "ui/widgets/picture_box.h"
#include "ui/widgets/range_scroll.h"

namespace zp {

class ZpApp;

// "Reihen anzeigen": the draws of the store, eleven to a page, in the
// numbers or the decade layout, stepped through by keys, scroll bar and
// year buttons, and printed from the current position. Built for one use,
// so every opening starts at the first draw in the numbers layout.
class fStReihen final : public finalcut::FDialog {
 public:
  fStReihen(AppState& state, ZpApp& app, finalcut::FWidget* parent);

  // Shows the first page and runs the window modally.
  void Run();

 protected:
  void onShow(finalcut::FShowEvent* ev) override;

 private:
  void InitLayout();
  void InitCallbacks();
  void ShowDrawPage();
  bool MoveByKey(finalcut::FKey key);
  void Move(DrawListMove move);
  void FocusList();
  void cb_bGrafikClicked();
  void cb_bDruckenClicked();
  void cb_bAbbrechenClicked();

  AppState& state_;
  ZpApp& app_;
  ListKeyControl<PictureBox> bdReihen{this};
  RangeScroll vbReihen{finalcut::Orientation::Vertical, this};
  Label Bild1{this};
  ListKeyControl<finalcut::FButton> bGrafik{"&Grafik", this};
  ListKeyControl<finalcut::FButton> bDrucken{"&Drucken", this};
  ListKeyControl<finalcut::FButton> bJahrZurueck{"&Zurück", this};
  ListKeyControl<finalcut::FButton> bJahrVor{"&Weiter", this};
  ListKeyControl<finalcut::FButton> bAbbrechen{"&Abbrechen", this};

  DrawListMode draw_list_mode_ = DrawListMode::kNumbers;
};

// "Ziehungen anzeigen".
void ShowDrawsCommand(CommandId id, ZpApp& app);

}  // namespace zp

#endif  // ZP_UI_MAINTENANCE_FSTREIHEN_H_
