#include "ui/determinations/fErGewinn.h"

#include "core/hit_class.h"
#include "core/number_format.h"
#include "core/random_source.h"
#include "determinations/determination_series.h"
#include "ui/shell/command_frame.h"
#include "ui/shell/zp_app.h"
#include "ui/widgets/run_modal.h"
#include "ui/widgets/wide_text.h"

namespace zp {
namespace {

constexpr int kWidth = 68;
constexpr int kHeight = 20;
constexpr int kLowestSize = 2;

}  // namespace

fErGewinn::fErGewinn(AppState& state, ZpApp& app, finalcut::FWidget* parent)
    : DeterminationWindow{state, app, parent} {
  InitLayout();
  InitFocusOrder();
  InitCallbacks();
}

void fErGewinn::InitLayout() {
  setText("Gewinnzahlen");
  setGeometry(CentredPosition(*getParentWidget(), kWidth, kHeight),
              {kWidth, kHeight}, false);
  Rahmen1.setGeometry({2, 1}, {34, 11}, false);
  for (int row = 0; row < kHitClassCount; ++row) {
    const int code = kPresentationOrder[row];
    bzEingabe[row].setGeometry({1, 1 + row}, {15, 1}, false);
    bzEingabe[row].setAccelWidget(&bound_boxes_[code].tVon);
    bound_boxes_[code].tVon.setGeometry({16, 1 + row}, {6, 1}, false);
    bound_boxes_[code].bzBis.setGeometry({22, 1 + row}, {3, 1}, false);
    bound_boxes_[code].tBis.setGeometry({25, 1 + row}, {6, 1}, false);
    SetUpCountBox(bound_boxes_[code].tVon, 4, FormatCount4(0),
                  [this] { ReadBounds(); });
    SetUpCountBox(bound_boxes_[code].tBis, 4, FormatCount4(kHighestHitBound),
                  [this, code] { RaiseBoundOf(code); });
  }
  for (int i = 0; i < 2; ++i) {
    bzAnzahl[i].setGeometry({38, 1 + i}, {22, 1}, false);
    bzAnzahl[i].setAccelWidget(&tAnzahl[i]);
    tAnzahl[i].setGeometry({61, 1 + i}, {4, 1}, false);
  }
  SetUpCountBox(tAnzahl[0], 2, " 1");
  SetUpCountBox(tAnzahl[1], 2, " 6");
  bSuchen.setGeometry({40, 5}, {12, 1}, false);
  bAbbrechen.setGeometry({54, 5}, {12, 1}, false);
  bSuchen.unsetShadow();
  bAbbrechen.unsetShadow();
  rTreffer.setGeometry({2, 13}, {HitCountPanel::kWidth, HitCountPanel::kHeight},
                       false);
  SetCountPanel(rTreffer);
}

// Up and Down run through "&OK", the count boxes, the lower bounds and the
// upper bounds in screen order; Down from the last upper bound goes back to
// the first lower bound. Up on "&OK" moves as the toolkit does.
void fErGewinn::InitFocusOrder() {
  std::array<CountBox*, 2 + 2 * kHitClassCount> order{};
  order[0] = &tAnzahl[0];
  order[1] = &tAnzahl[1];
  for (int row = 0; row < kHitClassCount; ++row) {
    order[2 + row] = &bound_boxes_[kPresentationOrder[row]].tVon;
    order[2 + kHitClassCount + row] =
        &bound_boxes_[kPresentationOrder[row]].tBis;
  }
  const int last = static_cast<int>(order.size()) - 1;
  for (int i = 0; i <= last; ++i) {
    finalcut::FWidget* up =
        i == 0 ? static_cast<finalcut::FWidget*>(&bSuchen) : order[i - 1];
    finalcut::FWidget* down = i == last ? order[2] : order[i + 1];
    order[i]->SetFocusTargets(up, down, i < 2);
  }
  bSuchen.SetFocusTargets(nullptr, order[0]);
  // Home and End: in the count boxes as Up and Down; in the bounds to the
  // last count box or the first lower bound, and to the last upper bound.
  CountBox* first_low = order[2];
  CountBox* last_high = order[last];
  order[0]->SetJumpTargets(&bSuchen, order[1]);
  order[1]->SetJumpTargets(order[0], order[2]);
  for (int code = 0; code < kHitClassCount; ++code) {
    bound_boxes_[code].tVon.SetJumpTargets(order[1], last_high);
    bound_boxes_[code].tBis.SetJumpTargets(first_low, last_high);
  }
}

void fErGewinn::InitCallbacks() {
  SetAbortButton(bAbbrechen);
  bSuchen.addCallback("clicked", [this] { cb_bSuchenClicked(); });
  SetStartHandler([this] { cb_bSuchenClicked(); });
  for (int code = 0; code < kHitClassCount; ++code) {
    bound_boxes_[code].tVon.SetChangeHandler([this] { ReadBounds(); });
    bound_boxes_[code].tBis.SetChangeHandler([this] { ReadBounds(); });
  }
}

void fErGewinn::onShow(finalcut::FShowEvent* ev) {
  DeterminationWindow::onShow(ev);
  rTreffer.ShowDots(state().Colours);
  tAnzahl[0].FocusSelected();
}

// Empty boxes count as 0; the search reads the bounds at every row.
void fErGewinn::ReadBounds() {
  for (int code = 0; code < kHitClassCount; ++code) {
    bounds_.low[code] = bound_boxes_[code].tVon.Value(0);
    bounds_.high[code] = bound_boxes_[code].tBis.Value(0);
  }
}

void fErGewinn::RaiseBoundOf(int code) {
  if (bound_boxes_[code].tBis.Value(0) < bound_boxes_[code].tVon.Value(0))
    SetBoxText(bound_boxes_[code].tBis,
               FormatCount4(bound_boxes_[code].tVon.Value(0)));
  ReadBounds();
}

bool fErGewinn::DetermineOne(EngineHost& host) {
  const AppState& state = this->state();
  const int size =
      CorrectedBoxValue(tAnzahl[1], kLowestSize, state.NumberRangeMax);
  std::mt19937& generator = ProgramRandom();
  SeedFromClock(generator);
  return MarkRow(
      FindRowWithHitDistribution(state, generator, size, bounds_, host));
}

void fErGewinn::cb_bSuchenClicked() {
  if (IsRunning())
    return;
  for (int code = 0; code < kHitClassCount; ++code) {
    SetBoxText(bound_boxes_[code].tVon,
               FormatCount4(bound_boxes_[code].tVon.Value(0)));
    RaiseBoundOf(code);
  }
  const int count = DeterminationCount(tAnzahl[0].Value(0));
  RunSeries(count, [this](EngineHost& host) { return DetermineOne(host); });
}

void WinningNumbersCommand(CommandId id, ZpApp& app) {
  const CommandFrame frame{app, id,
                           "Ermittelt Zahlen mit vorgegebener "
                           "Trefferverteilung"};
  if (frame.Refused())
    return;
  RunPerUseDialog<fErGewinn>(
      app,
      [&app](fErGewinn& dialog) {
        RunModal(app, dialog, &dialog.FirstFocus());
      },
      app.state(), app);
}

}  // namespace zp
