/*
 * Splits the marked row into subsets of two, three or four numbers and shows the findings in two
 * lists, one in generation order and one sorted. The base class drives the run and calls back into
 * Check, Show, EmptyLists and Report; this class supplies the layout, the engine call and the
 * report.
 */
#include "ui/determinations/fErZerleg.h"

#include "ui/shell/zp_app.h"
#include "ui/widgets/run_modal.h"

namespace zp {
namespace {

constexpr int kWidth = 46;
constexpr int kHeight = 21;
constexpr int kBarWidth = 40;
// The value of the first option. The others follow by index, so index 2 stands for subsets of 2 +
// 2 = 4 numbers.
constexpr int kFirstValue = 2;
constexpr int kDefaultValue = 3;

}  // namespace

fErZerleg::fErZerleg(AppState& state, ZpApp& app, finalcut::FWidget* parent)
    : FindingsCheckWindow{state, app, parent} {
  InitLayout();
  InitCallbacks();
}

void fErZerleg::InitCallbacks() {
  WireControls(oZerlegung, kFirstValue, bOK, bDrucken, bAbbrechen);
  // Takes a subset size, not an index: 3 selects the middle option. It follows WireControls, which
  // receives the options and their first value.
  SelectValue(kDefaultValue);
}

void fErZerleg::InitLayout() {
  Place("Zerlegungsprüfung", kWidth, kHeight);
  rZerlegung.setGeometry({2, 1}, {42, 3}, false);
  for (std::size_t i = 0; i < oZerlegung.size(); ++i) {
    // A step of 12 columns puts the options at x 2, 14 and 26.
    oZerlegung[i].setGeometry({2 + 12 * static_cast<int>(i), 1}, {9, 1}, false);
  }
  bzNormal.setGeometry({2, 4}, {20, 1}, false);
  bzNormal.setAccelWidget(&lNormal);
  lNormal.setGeometry({2, 5}, {20, 12}, false);
  bzSortiert.setGeometry({24, 4}, {20, 1}, false);
  bzSortiert.setAccelWidget(&lSortiert);
  lSortiert.setGeometry({24, 5}, {20, 12}, false);
  bzFortschritt.setGeometry({2, 17}, {kBarWidth, 1}, false);
  SetProgressLabel(bzFortschritt);
  bOK.setGeometry({2, 18}, {12, 1}, false);
  bDrucken.setGeometry({16, 18}, {12, 1}, false);
  bAbbrechen.setGeometry({30, 18}, {13, 1}, false);
  for (finalcut::FButton* button : {&bOK, &bDrucken, &bAbbrechen})
    button->unsetShadow();
}

// A row of six numbers has 15 subsets of two, 20 of three and 15 of four.
std::optional<DecompositionResult> fErZerleg::Check(
    int subset_size, FindingsHost<DecompositionResult>& host) const {
  return CheckDecomposition(state(), subset_size, host);
}

void fErZerleg::EmptyLists() {
  lNormal.Empty();
  lSortiert.Empty();
}

void fErZerleg::Show(const DecompositionResult& result) {
  lNormal.Mirror(result.normal, LineGrowth::kAnywhere);
  lSortiert.Mirror(result.sorted, LineGrowth::kAnywhere);
}

// Reads the result kept by the base class, so the report is built without a new check.
ListReport fErZerleg::Report(int subset_size) const {
  return DecompositionReport(Caption(), subset_size, result().normal,
                             result().sorted);
}

void DecompositionCommand(CommandId id, ZpApp& app) {
  RunRowCheckCommand<fErZerleg>(
      app, id, "Zerlegt in Kombinationen und prüft",
      "Zerlegungsprüfung ist nur mit 6 markierten Zahlen möglich!");
}

}  // namespace zp
