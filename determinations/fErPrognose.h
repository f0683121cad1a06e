/*
 * Declares a dialog window in which one of three kinds of forecast is picked by radio button, with
 * OK and cancel buttons and a progress label below the choice's group in the member list.
 */
#ifndef ZP_DETERMINATIONS_FERPROGNOSE_H_
#define ZP_DETERMINATIONS_FERPROGNOSE_H_

#include <array>

#include <final/final.h>

#include "determinations/determination_window.h"
#include "ui/click_label.h"
#include "ui/count_box.h"
#include "ui/label.h"

namespace zp {

// "Prognose": marks the forecast of the followers of the latest draw.
class fErPrognose final : public DeterminationWindow {
 public:
  explicit fErPrognose(finalcut::FWidget* parent);

  finalcut::FWidget& FirstFocus();

 private:
  void InitLayout();
  void InitCallbacks();
  void SelectKind(int option);
  void cb_bOKClicked();

  finalcut::FButton bOK{"&OK", this};
  finalcut::FButton bAbbrechen{"&Abbrechen", this};
  // Must stay ahead of the radio buttons and labels below: members are constructed in declaration
  // order, and those take this group as their parent.
  finalcut::FButtonGroup rPrognoseart{"Prognoseart", this};
  std::array<StartingRadioButton, 3> oPrognoseart{
      StartingRadioButton{"Häu&figkeitsprognose", &rPrognoseart},
      StartingRadioButton{"Aus&bleiberprognose", &rPrognoseart},
      StartingRadioButton{"Aus&gleichsprognose", &rPrognoseart}};
  // Children of the group, not of the window, so their positions are relative to the group.
  std::array<ClickLabel, 6> Bezeichnung1{
      ClickLabel{&rPrognoseart}, ClickLabel{&rPrognoseart},
      ClickLabel{&rPrognoseart}, ClickLabel{&rPrognoseart},
      ClickLabel{&rPrognoseart}, ClickLabel{&rPrognoseart}};
  Label bzFortschritt{this};
};

}  // namespace zp

#endif  // ZP_DETERMINATIONS_FERPROGNOSE_H_
