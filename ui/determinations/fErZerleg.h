/*
 * Declares the decomposition window on top of FindingsCheckWindow, which is parameterised with the
 * result type. The private overrides are reached through the base class, so the run logic stays
 * there. Two lists show the same findings in different order.
 */
#ifndef ZP_UI_DETERMINATIONS_FERZERLEG_H_
#define ZP_UI_DETERMINATIONS_FERZERLEG_H_

#include <array>
#include <optional>

#include <final/final.h>

#include "determinations/decomposition.h"
#include "ui/determinations/row_check_window.h"
#include "ui/shell/menu_tree.h"
#include "ui/widgets/label.h"

namespace zp {

// "Zerlegungsprüfung": how often each 2-, 3- or 4-number subset of the
// marked row was drawn, in generation order and sorted by count.
class fErZerleg final : public FindingsCheckWindow<DecompositionResult> {
 public:
  fErZerleg(AppState& state, ZpApp& app, finalcut::FWidget* parent);

 private:
  void InitLayout();
  void InitCallbacks();
  std::optional<DecompositionResult> Check(
      int subset_size, FindingsHost<DecompositionResult>& host) const override;
  // Refills both lists from one result, so they describe the same state of the check.
  void Show(const DecompositionResult& result) override;
  void EmptyLists() override;
  ListReport Report(int subset_size) const override;

  finalcut::FButtonGroup rZerlegung{"Zerlegung in", this};
  // The order has to stay 2, 3, 4, because a subset size is derived from the index of its option.
  std::array<OptionButton, 3> oZerlegung{OptionButton{"&2er", &rZerlegung},
                                         OptionButton{"&3er", &rZerlegung},
                                         OptionButton{"&4er", &rZerlegung}};
  Label bzFortschritt{this};
  Label bzNormal{"&Normal Liste", this};
  // Shows the subsets in the order in which they were generated; lSortiert shows them sorted.
  MirroredList lNormal{this};
  finalcut::FButton bOK{"&OK", this};
  finalcut::FButton bDrucken{"&Drucken", this};
  finalcut::FButton bAbbrechen{"&Abbrechen", this};
  Label bzSortiert{"&Sortierte Liste", this};
  MirroredList lSortiert{this};
};

// "&Zerlegungsprüfung": needs six marked numbers.
void DecompositionCommand(CommandId id, ZpApp& app);

}  // namespace zp

#endif  // ZP_UI_DETERMINATIONS_FERZERLEG_H_
