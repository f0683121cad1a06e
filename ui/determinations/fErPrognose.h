/*
 * Declares the forecast window: three options, each explained by two clickable labels, a progress
 * bar and the start and abort buttons. The selected option is held as an index in kind_option_, so
 * the order of the option array carries meaning.
 */
#ifndef ZP_UI_DETERMINATIONS_FERPROGNOSE_H_
#define ZP_UI_DETERMINATIONS_FERPROGNOSE_H_

#include <array>

#include <final/final.h>

#include "ui/determinations/determination_window.h"
#include "ui/shell/menu_tree.h"
#include "ui/widgets/click_label.h"
#include "ui/widgets/label.h"
#include "ui/widgets/option_button.h"
#include "ui/widgets/option_choice.h"

namespace zp {

// "Prognose": marks the forecast of the followers of the latest draw.
class fErPrognose final : public DeterminationWindow {
 public:
  fErPrognose(AppState& state, ZpApp& app, finalcut::FWidget* parent);

  finalcut::FWidget& FirstFocus();

 private:
  void InitLayout();
  void InitCallbacks();
  void SelectKind(int option);
  void cb_bOKClicked();

  finalcut::FButton bOK{"&OK", this};
  finalcut::FButton bAbbrechen{"&Abbrechen", this};
  finalcut::FButtonGroup rPrognoseart{"Prognoseart", this};
  // The order is fixed by cb_bOKClicked: 0 is frequent, 1 is rare and 2 is balanced.
  std::array<OptionButton, 3> oPrognoseart{
      OptionButton{"Häu&figkeitsprognose", &rPrognoseart},
      OptionButton{"Aus&bleiberprognose", &rPrognoseart},
      OptionButton{"Aus&gleichsprognose", &rPrognoseart}};
  // Labels 2 * i and 2 * i + 1 describe option i and select it when clicked.
  std::array<DescriptionLabel, 6> Bezeichnung1{
      DescriptionLabel{&rPrognoseart}, DescriptionLabel{&rPrognoseart},
      DescriptionLabel{&rPrognoseart}, DescriptionLabel{&rPrognoseart},
      DescriptionLabel{&rPrognoseart}, DescriptionLabel{&rPrognoseart}};
  Label bzFortschritt{this};
  // The 0 is replaced during construction, where InitLayout selects option 1.
  int kind_option_ = 0;  // the checked oPrognoseart
};

// "&Prognosen".
void PrognosisCommand(CommandId id, ZpApp& app);

}  // namespace zp

#endif  // ZP_UI_DETERMINATIONS_FERPROGNOSE_H_
