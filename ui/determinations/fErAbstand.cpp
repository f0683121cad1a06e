#include "ui/determinations/fErAbstand.h"

#include "ui/shell/zp_app.h"
#include "ui/widgets/run_modal.h"

namespace zp {
namespace {

constexpr int kWidth = 46;
constexpr int kHeight = 20;
constexpr int kBarWidth = 40;
constexpr int kFirstValue = 2;

}  // namespace

fErAbstand::fErAbstand(AppState& state, ZpApp& app, finalcut::FWidget* parent)
    : FindingsCheckWindow{state, app, parent} {
  InitLayout();
  InitCallbacks();
}

void fErAbstand::InitCallbacks() {
  WireControls(oPosition, kFirstValue, bOK, bDrucken, bAbbrechen);
  SelectValue(kFirstValue);
}

void fErAbstand::InitLayout() {
  Place("Ziehungsabstand", kWidth, kHeight);
  Rahmen1.setGeometry({2, 1}, {42, 3}, false);
  for (std::size_t i = 0; i < oPosition.size(); ++i) {
    oPosition[i].setGeometry({2 + 10 * static_cast<int>(i), 1}, {7, 1}, false);
  }
  bzZiehungsabstand.setGeometry({2, 4}, {40, 1}, false);
  lListe.setGeometry({2, 5}, {42, 9}, false);
  bzAnzahl.setGeometry({2, 14}, {20, 1}, false);
  bzFortschritt.setGeometry({2, 15}, {kBarWidth, 1}, false);
  SetProgressLabel(bzFortschritt);
  bOK.setGeometry({2, 17}, {12, 1}, false);
  bAbbrechen.setGeometry({16, 17}, {13, 1}, false);
  bDrucken.setGeometry({31, 17}, {12, 1}, false);
  for (finalcut::FButton* button : {&bOK, &bAbbrechen, &bDrucken})
    button->unsetShadow();
}

std::optional<DrawGapResult> fErAbstand::Check(
    int equal_gaps, FindingsHost<DrawGapResult>& host) const {
  return CheckDrawGaps(state(), equal_gaps, host);
}

void fErAbstand::EmptyLists() {
  lListe.Empty();
  Show(result());  // the count of none
}

void fErAbstand::Show(const DrawGapResult& result) {
  lListe.Mirror(result.lines, LineGrowth::kAnywhere);
  ShowLabelText(bzAnzahl, GapCountText(static_cast<int>(result.lines.size())));
  // The gaps belong to the marked row: they stay when the list is emptied.
  if (!result.gaps_text.empty())
    ShowLabelText(bzZiehungsabstand, result.gaps_text);
}

ListReport fErAbstand::Report(int equal_gaps) const {
  return DrawGapReport(Caption(), equal_gaps, result().lines);
}

void DrawGapsCommand(CommandId id, ZpApp& app) {
  RunRowCheckCommand<fErAbstand>(
      app, id, "Zerlegt in den Ziehungsabstand und prüft",
      "Ziehungsabstandsprüfung ist nur mit 6 markierten Zahlen möglich!");
}

}  // namespace zp
