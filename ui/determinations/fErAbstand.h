#ifndef ZP_UI_DETERMINATIONS_FERABSTAND_H_
#define ZP_UI_DETERMINATIONS_FERABSTAND_H_

#include <array>
#include <optional>

#include <final/final.h>

#include "determinations/draw_gaps.h"
#include "ui/determinations/row_check_window.h"
#include "ui/shell/menu_tree.h"
#include "ui/widgets/label.h"

namespace zp {

// "Ziehungsabstand": the draws whose gaps between neighbouring numbers
// agree with those of the marked row at exactly 2, 3, 4 or 5 positions.
class fErAbstand final : public FindingsCheckWindow<DrawGapResult> {
 public:
  fErAbstand(AppState& state, ZpApp& app, finalcut::FWidget* parent);

 private:
  void InitLayout();
  void InitCallbacks();
  std::optional<DrawGapResult> Check(
      int equal_gaps, FindingsHost<DrawGapResult>& host) const override;
  void Show(const DrawGapResult& result) override;
  void EmptyLists() override;
  ListReport Report(int equal_gaps) const override;

  Label bzFortschritt{this};
  finalcut::FButtonGroup Rahmen1{"Abstandsübereinstimmungen", this};
  std::array<OptionButton, 4> oPosition{
      OptionButton{"&2", &Rahmen1}, OptionButton{"&3", &Rahmen1},
      OptionButton{"&4", &Rahmen1}, OptionButton{"&5", &Rahmen1}};
  MirroredList lListe{this};
  finalcut::FButton bOK{"&OK", this};
  finalcut::FButton bAbbrechen{"&Abbrechen", this};
  finalcut::FButton bDrucken{"&Drucken", this};
  Label bzAnzahl{this};
  Label bzZiehungsabstand{this};
};

// "&Ziehungsabstand": needs six marked numbers.
void DrawGapsCommand(CommandId id, ZpApp& app);

}  // namespace zp

#endif  // ZP_UI_DETERMINATIONS_FERABSTAND_H_
