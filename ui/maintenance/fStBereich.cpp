#include "ui/maintenance/fStBereich.h"

#include "core/draw.h"
#include "core/draw_store.h"
#include "maintenance/evaluation_range.h"
#include "ui/shell/command_frame.h"
#include "ui/shell/fStZahlen.h"
#include "ui/shell/zp_app.h"
#include "ui/widgets/wide_text.h"

namespace zp {
namespace {

using finalcut::FPoint;
using finalcut::FSize;

constexpr int kWidth = 43;
constexpr int kHeight = 13;
constexpr int kBarWidth = 27;

void SetUpBar(RangeScroll& bar) {
  bar.SetRange(kFirstRangePosition, kLastRangePosition);
  bar.SetSmallChange(1);
  bar.SetLargeChange(kWeeksPerYear);
  // One cell of slider: the bar stands for single weeks.
  bar.setPageSize(kLastRangePosition - kFirstRangePosition + 1, 1);
}

}  // namespace

fStBereich::fStBereich(AppState& state, ModalHost& host,
                       finalcut::FWidget* parent)
    : RedrawingDialog{parent}, state_{state}, host_{host} {
  InitLayout();
  InitCallbacks();
}

void fStBereich::InitLayout() {
  setText("Auswertebereich festlegen");
  setGeometry(CentredPosition(*getParentWidget(), kWidth, kHeight),
              FSize{kWidth, kHeight}, false);
  bzStart.setGeometry(FPoint{9, 2}, FSize{kBarWidth, 1}, false);
  hbStart.setGeometry(FPoint{8, 3} + kScrollbarOffset, FSize{kBarWidth, 1},
                      false);
  bzEnde.setGeometry(FPoint{9, 5}, FSize{kBarWidth, 1}, false);
  hbEnde.setGeometry(FPoint{8, 6} + kScrollbarOffset, FSize{kBarWidth, 1},
                     false);
  bdLinie.setGeometry(FPoint{1, 8}, FSize{kWidth - 2, 1}, false);
  bdLinie.setText(finalcut::FString(kWidth - 2, L'─'));
  bOK.setGeometry(FPoint{2, 9}, FSize{12, 1}, false);
  bGesamt.setGeometry(FPoint{15, 9}, FSize{12, 1}, false);
  bAbbrechen.setGeometry(FPoint{28, 9}, FSize{13, 1}, false);
  for (finalcut::FButton* button : {&bOK, &bGesamt, &bAbbrechen})
    button->unsetShadow();
  SetUpBar(hbStart);
  SetUpBar(hbEnde);
  bzStart.setText(Wide(kInitialStartLabel));
  bzEnde.setText(Wide(kInitialEndLabel));
}

void fStBereich::InitCallbacks() {
  hbStart.SetChangeHandler([this] { cb_hbStartChanged(); });
  hbEnde.SetChangeHandler([this] { cb_hbEndeChanged(); });
  bOK.addCallback("clicked", [this] { cb_bOKClicked(); });
  bGesamt.addCallback("clicked", [this] { cb_bGesamtClicked(); });
  bAbbrechen.addCallback("clicked", [this] { hide(); });
}

void fStBereich::onShow(finalcut::FShowEvent* ev) {
  RedrawingDialog::onShow(ev);
  hbStart.redraw();
  hbEnde.redraw();
}

// The bars and labels from the held positions, which a load, a new file or
// an added draw may have changed since the last showing.
void fStBereich::ShowPositions() {
  const AppState& state = state_;
  const int start = state.RangeDialogStart, end = state.RangeDialogEnd;
  hbStart.SetValue(start);
  hbEnde.SetValue(end);
  bzStart.setText(Wide(StartLabelText(start)));
  bzEnde.setText(Wide(EndLabelText(end)));
}

void fStBereich::cb_hbStartChanged() {
  AppState& state = state_;
  MoveRangeStart(state, hbStart.Value());
  if (hbStart.Value() != state.RangeDialogStart)
    hbStart.SetValue(state.RangeDialogStart);
  bzStart.setText(Wide(StartLabelText(state.RangeDialogStart)));
  bzStart.redraw();
}

void fStBereich::cb_hbEndeChanged() {
  AppState& state = state_;
  MoveRangeEnd(state, hbEnde.Value());
  if (hbEnde.Value() != state.RangeDialogEnd)
    hbEnde.SetValue(state.RangeDialogEnd);
  bzEnde.setText(Wide(EndLabelText(state.RangeDialogEnd)));
  bzEnde.redraw();
}

void fStBereich::cb_bOKClicked() {
  confirmed_ = true;
  hide();
}

void fStBereich::cb_bGesamtClicked() {
  SelectWholeFile(state_);
  confirmed_ = true;
  hide();
}

bool fStBereich::Choose() {
  confirmed_ = false;
  ShowPositions();
  RunModal(host_, *this, &hbStart);
  return confirmed_;
}

void EvaluationRangeCommand(CommandId id, ZpApp& app) {
  const CommandFrame frame{app, id, "Legt den Auswertebereich fest",
                           NeedsDraws::kNo};
  if (!KeptDialog<fStBereich>(app, app.state(), app).Choose())
    return;
  ApplyEvaluationRange(app.state());
  app.number_window().EvaluateMarkedRow();
}

}  // namespace zp
