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
    : RowCheckWindow{state, app, parent} {
  InitLayout();
  InitCallbacks();
}

void fErAbstand::InitCallbacks() {
  WireControls(oPosition, kFirstValue, bOK, bDrucken, bAbbrechen);
  SelectValue(kFirstValue);
}

void fErAbstand::InitLayout() {
  setText("Ziehungsabstand");
  setGeometry(CentredPosition(*getParentWidget(), kWidth, kHeight),
              {kWidth, kHeight}, false);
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

void fErAbstand::RunCheck(EngineHost& /*host*/, int equal_gaps) {
  FindingsRelay<DrawGapResult> relay{
      *this, [this](const DrawGapResult& so_far) { Show(so_far); }};
  result_ = CheckDrawGaps(state(), equal_gaps, relay).value_or(DrawGapResult{});
}

void fErAbstand::ClearResult() {
  result_ = {};
  lListe.Empty();
  ShowResult();
}

void fErAbstand::ShowResult() {
  Show(result_);
}

void fErAbstand::Show(const DrawGapResult& result) {
  lListe.Mirror(result.lines, LineGrowth::kAnywhere);
  ShowLabelText(bzAnzahl, GapCountText(static_cast<int>(result.lines.size())));
  // The gaps belong to the marked row: they stay when the list is emptied.
  if (!result.gaps_text.empty())
    ShowLabelText(bzZiehungsabstand, result.gaps_text);
}

ListReport fErAbstand::Report(int equal_gaps) const {
  return DrawGapReport(getText().toString(), equal_gaps, result_.lines);
}

void DrawGapsCommand(CommandId id, ZpApp& app) {
  const RowCheckFrame frame{
      app, id, "Zerlegt in den Ziehungsabstand und prüft",
      "Ziehungsabstandsprüfung ist nur mit 6 markierten Zahlen möglich!"};
  if (!frame.Allowed())
    return;
  RunPerUseDialog<fErAbstand>(
      app,
      [&app](fErAbstand& window) {
        RunModal(app, window, &window.FirstFocus());
      },
      app.state(), app);
}

}  // namespace zp
