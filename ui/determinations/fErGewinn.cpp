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
  for (int code = 0; code < kHitClassCount; ++code) {
    bzBis[code] = std::make_unique<Label>(" - ", &Rahmen1);
    tVon[code] = std::make_unique<CountBox>(&Rahmen1);
    tBis[code] = std::make_unique<CountBox>(&Rahmen1);
  }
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
    bzEingabe[row].setAccelWidget(tVon[code].get());
    tVon[code]->setGeometry({16, 1 + row}, {6, 1}, false);
    bzBis[code]->setGeometry({22, 1 + row}, {3, 1}, false);
    tBis[code]->setGeometry({25, 1 + row}, {6, 1}, false);
    SetUpCountBox(*tVon[code], 4, FormatCount4(0), [this] { ReadBounds(); });
    SetUpCountBox(*tBis[code], 4, FormatCount4(kHighestHitBound),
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
    order[2 + row] = tVon[kPresentationOrder[row]].get();
    order[2 + kHitClassCount + row] = tBis[kPresentationOrder[row]].get();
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
    tVon[code]->SetJumpTargets(order[1], last_high);
    tBis[code]->SetJumpTargets(first_low, last_high);
  }
}

void fErGewinn::InitCallbacks() {
  SetAbortButton(bAbbrechen);
  bSuchen.addCallback("clicked", [this] { cb_bSuchenClicked(); });
  SetStartHandler([this] { cb_bSuchenClicked(); });
  for (int code = 0; code < kHitClassCount; ++code) {
    tVon[code]->SetChangeHandler([this] { ReadBounds(); });
    tBis[code]->SetChangeHandler([this] { ReadBounds(); });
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
    bounds_.low[code] = tVon[code]->Value(0);
    bounds_.high[code] = tBis[code]->Value(0);
  }
}

void fErGewinn::RaiseBoundOf(int code) {
  if (tBis[code]->Value(0) < tVon[code]->Value(0))
    SetBoxText(*tBis[code], FormatCount4(tVon[code]->Value(0)));
  ReadBounds();
}

void fErGewinn::DetermineOne(EngineHost& host) {
  const AppState& state = this->state();
  const int size =
      CorrectedBoxValue(tAnzahl[1], kLowestSize, state.NumberRangeMax);
  std::mt19937& generator = ProgramRandom();
  SeedFromClock(generator);
  MarkRow(FindRowWithHitDistribution(state, generator, size, bounds_, host));
}

void fErGewinn::cb_bSuchenClicked() {
  if (IsRunning())
    return;
  for (int code = 0; code < kHitClassCount; ++code) {
    SetBoxText(*tVon[code], FormatCount4(tVon[code]->Value(0)));
    RaiseBoundOf(code);
  }
  const int count = DeterminationCount(tAnzahl[0].Value(0));
  RunSeries(count, [this](EngineHost& host) { DetermineOne(host); });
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
