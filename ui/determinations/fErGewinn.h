#ifndef ZP_UI_DETERMINATIONS_FERGEWINN_H_
#define ZP_UI_DETERMINATIONS_FERGEWINN_H_

#include <array>

#include <final/final.h>

#include "determinations/winning_numbers.h"
#include "ui/determinations/determination_window.h"
#include "ui/shell/menu_tree.h"
#include "ui/widgets/button.h"
#include "ui/widgets/control_array.h"
#include "ui/widgets/count_box.h"
#include "ui/widgets/frame_box.h"
#include "ui/widgets/hit_count_panel.h"
#include "ui/widgets/label.h"

namespace zp {

// "Gewinnzahlen": random rows until one has the wanted hit distribution.
class fErGewinn final : public DeterminationWindow {
 public:
  fErGewinn(AppState& state, ZpApp& app, finalcut::FWidget* parent);

  finalcut::FWidget& FirstFocus() { return tAnzahl[0]; }

 protected:
  void onShow(finalcut::FShowEvent* ev) override;

 private:
  void InitLayout();
  void InitFocusOrder();
  void InitCallbacks();
  void ReadBounds();
  void RaiseBoundOf(int code);
  void cb_bSuchenClicked();
  bool DetermineOne(EngineHost& host);

  HitBounds bounds_ = DefaultHitBounds();

  Button bSuchen{"&OK", this};
  finalcut::FButton bAbbrechen{"&Abbrechen", this};
  HitCountPanel rTreffer{this};
  std::array<Label, 2> bzAnzahl{Label{"Anzahl E&rmittlungen :", this},
                                Label{"Anzahl Za&hlen       :", this}};
  std::array<CountBox, 2> tAnzahl{CountBox{this}, CountBox{this}};
  finalcut::FButtonGroup Rahmen1{"Suchbedingung", this};
  // In screen order, as the hit classes are presented.
  std::array<Label, kHitClassCount> bzEingabe{
      Label{"&Null Treffer", &Rahmen1},  Label{"&Ein  Treffer", &Rahmen1},
      Label{"&Zwei Treffer", &Rahmen1},  Label{"&Drei Treffer", &Rahmen1},
      Label{"&3+ Zusatzzahl", &Rahmen1}, Label{"&Vier Treffer", &Rahmen1},
      Label{"&Fünf Treffer", &Rahmen1},  Label{"&5+ Zusatzzahl", &Rahmen1},
      Label{"&Sechs Treffer", &Rahmen1}};
  // The bounds of one hit class, built together so that Tab goes from its
  // lower to its upper bound and on to the next class.
  struct BoundBoxes {
    explicit BoundBoxes(finalcut::FWidget* frame)
        : bzBis{" - ", frame}, tVon{frame}, tBis{frame} {}
    Label bzBis;  // the " - " between the two boxes
    CountBox tVon;
    CountBox tBis;
  };
  // Indexed by hit class code.
  std::array<BoundBoxes, kHitClassCount> bound_boxes_ =
      ControlArray<BoundBoxes, kHitClassCount>(
          [this](std::size_t) { return BoundBoxes{&Rahmen1}; });
};

// "&Gewinnzahlen".
void WinningNumbersCommand(CommandId id, ZpApp& app);

}  // namespace zp

#endif  // ZP_UI_DETERMINATIONS_FERGEWINN_H_
