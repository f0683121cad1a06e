/*
 * Declares the window that serves both the lucky and the unlucky search, told apart only by the
 * mode given at construction. Input widgets feed considered_ and start_option_, which a started
 * run passes on to the engine. Groups are declared before the controls placed in them, because a
 * control takes the address of its group as parent.
 */
#ifndef ZP_UI_DETERMINATIONS_FERGLUECK_H_
#define ZP_UI_DETERMINATIONS_FERGLUECK_H_

#include <array>

#include <final/final.h>

#include "determinations/hit_score.h"
#include "ui/determinations/determination_window.h"
#include "ui/shell/menu_tree.h"
#include "ui/widgets/count_box.h"
#include "ui/widgets/frame_box.h"
#include "ui/widgets/hit_count_panel.h"
#include "ui/widgets/label.h"
#include "ui/widgets/option_button.h"
#include "ui/widgets/option_choice.h"

namespace zp {

// "Glückszahlen" and "Pechzahlen": grows rows that would have scored best
// or worst over the range.
class fErGlueck final : public DeterminationWindow {
 public:
  fErGlueck(AppState& state, ZpApp& app, LuckMode mode,
            finalcut::FWidget* parent);

  // The box for the number of determinations; the command passes it to RunModal as the first
  // widget to hold the focus.
  finalcut::FWidget& FirstFocus() { return tEingabe[0]; }

 protected:
  void onShow(finalcut::FShowEvent* ev) override;

 private:
  void InitLayout();
  void InitCallbacks();
  void UpdateMarkedOption();
  void cb_bStartClicked();
  bool DetermineOne(EngineHost& host);
  const char* Caption() const;

  LuckMode mode_;
  // Indexed by class code like kTreffer. The initial value has to match the boxes, which all start
  // checked.
  ConsideredClasses considered_ = kAllClassesConsidered;
  int start_option_ = 0;  // the checked oVerwende

  finalcut::FButton bAbbrechen{"&Abbrechen", this};
  // Must stay above its boxes: members are destroyed in reverse order, so the boxes go before
  // their parent.
  finalcut::FButtonGroup rTreffer{"Berücksichtige", this};
  // Indexed by class code; only 3..8 exist.
  std::array<finalcut::FCheckBox*, kHitClassCount> kTreffer{};
  finalcut::FCheckBox kTreffer3{"&Drei Treffer", &rTreffer};
  finalcut::FCheckBox kTreffer8{"&3+ Zusatzzahl", &rTreffer};
  finalcut::FCheckBox kTreffer4{"&Vier Treffer", &rTreffer};
  finalcut::FCheckBox kTreffer5{"&Fünf Treffer", &rTreffer};
  finalcut::FCheckBox kTreffer7{"&5+ Zusatzzahl", &rTreffer};
  finalcut::FCheckBox kTreffer6{"&Sechs Treffer", &rTreffer};
  HitCountPanel Ergebnis{this};
  finalcut::FButton bStart{"&OK", this};
  FrameBox rEingabe{"Anzahl", this, FrameBox::Content::kInputs};
  Label bzEingabe0{"&Ermittlungen", &rEingabe};
  Label bzEingabe1{"&Zahlen", &rEingabe};
  // Index 0 holds the number of determinations, index 1 the size of the row.
  std::array<CountBox, 2> tEingabe{CountBox{&rEingabe}, CountBox{&rEingabe}};
  finalcut::FButtonGroup rVerwende{"Verwende", this};
  std::array<OptionButton, 2> oVerwende{
      OptionButton{"Z&ufallszahlen", &rVerwende},
      OptionButton{"&Markierte Zahlen", &rVerwende}};
};

// "&Glückszahlen" and "&Pechzahlen".
void LuckyNumbersCommand(CommandId id, ZpApp& app);

}  // namespace zp

#endif  // ZP_UI_DETERMINATIONS_FERGLUECK_H_
