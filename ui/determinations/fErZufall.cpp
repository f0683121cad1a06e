/*
 * Draws random rows, shuffling each for about a second before it is marked. cb_bStartenClicked
 * reads the inputs once and passes DetermineOne to RunSeries. DetermineOne and onTimer work
 * together through the application's evaluation state: the timer changes it from running to timer
 * step, which ends the shuffling, and DetermineOne sets it back for the rest of the series.
 */
#include "ui/determinations/fErZufall.h"

#include "core/number_format.h"
#include "core/random_source.h"
#include "core/text_width.h"
#include "determinations/determination_series.h"
#include "determinations/random_rows.h"
#include "ui/shell/command_frame.h"
#include "ui/shell/zp_app.h"
#include "ui/widgets/run_modal.h"
#include "ui/widgets/wide_text.h"

namespace zp {
namespace {

constexpr int kWidth = 40;
constexpr int kHeight = 11;
// Each row is drawn for this long.
constexpr int kRowMilliseconds = 1000;

}  // namespace

fErZufall::fErZufall(AppState& state, ZpApp& app, finalcut::FWidget* parent)
    : DeterminationWindow{state, app, parent} {
  InitLayout();
  InitCallbacks();
}

void fErZufall::InitLayout() {
  setText("Zufallszahlen");
  setGeometry(CentredPosition(*getParentWidget(), kWidth, kHeight),
              {kWidth, kHeight}, false);
  bzTitel.setGeometry({3, 1}, {20, 1}, false);
  // Two columns less than the window, 40 - 2 = 38, so the line fits between the left and right
  // border.
  bdLinie.setText(Wide(Repeat("─", kWidth - 2)));
  bdLinie.setGeometry({1, 2}, {kWidth - 2, 1}, false);
  for (int i = 0; i < 2; ++i) {
    bzEingabe[i].setGeometry({3, 3 + i}, {22, 1}, false);
    bzEingabe[i].setAccelWidget(&tEingabe[i]);
    tEingabe[i].setGeometry({26, 3 + i}, {4, 1}, false);
  }
  SetUpCountBox(tEingabe[0], 2, " 1");
  SetUpCountBox(tEingabe[1], 2, " 6");
  tEingabe[0].SetFocusTargets(nullptr, &tEingabe[1]);
  tEingabe[1].SetFocusTargets(&tEingabe[0], nullptr);
  tEingabe[0].SetJumpTargets(nullptr, &tEingabe[1]);
  tEingabe[1].SetJumpTargets(&tEingabe[0], nullptr);
  bStarten.setGeometry({4, 6}, {12, 1}, false);
  bBeenden.setGeometry({21, 6}, {13, 1}, false);
  for (finalcut::FButton* button : {&bStarten, &bBeenden})
    button->unsetShadow();
}

void fErZufall::InitCallbacks() {
  SetAbortButton(bBeenden);
  bStarten.addCallback("clicked", [this] { cb_bStartenClicked(); });
  SetStartHandler([this] { cb_bStartenClicked(); });
}

void fErZufall::onShow(finalcut::FShowEvent* ev) {
  DeterminationWindow::onShow(ev);
  tEingabe[0].FocusSelected();
}

// The end of one row's second; an abort meanwhile stays an abort.
void fErZufall::onTimer(finalcut::FTimerEvent* ev) {
  // Ignores events of other timers, as well as a late one from a row that has already ended.
  if (ev->getTimerId() != timer_id_)
    return;
  ZpApp& app = this->app();
  // Only the running state is replaced; overwriting an abort here would let the series continue.
  if (app.EvaluationActive() == kEvaluationRunning)
    app.SetEvaluationActive(kEvaluationTimerStep);
}

// The timer's step stops the engine after its row; the run goes on.
bool fErZufall::DetermineOne(EngineHost& host, int size) {
  ZpApp& app = this->app();
  app.SetEvaluationActive(kEvaluationRunning);
  std::mt19937& generator = ProgramRandom();
  SeedFromClock(generator);
  // Started for each row and deleted straight after it, so no row inherits time from the one
  // before.
  timer_id_ = addTimer(kRowMilliseconds);
  const auto shuffled = ShuffleRandomRow(state(), generator, size, host);
  delTimer(timer_id_);
  // Zero stands for no active timer.
  timer_id_ = 0;
  // Resets only the timer's own step. An abort is left in place so that it can still be seen after
  // this row.
  if (app.EvaluationActive() == kEvaluationTimerStep)
    app.SetEvaluationActive(kEvaluationRunning);
  // Without a row nothing is marked and true is returned; otherwise the result is that of MarkRow.
  return !shuffled || MarkRow(*shuffled);
}

void fErZufall::cb_bStartenClicked() {
  // A second start during a run would rewrite the boxes and begin a nested series.
  if (IsRunning())
    return;
  const int typed_count = tEingabe[0].Value(0);
  // Read once and captured by value, so all rows of the series have the same size even if the box
  // is edited meanwhile.
  const int size = tEingabe[1].Value(0);
  SetBoxText(tEingabe[0], FormatNumber2(typed_count));
  SetBoxText(tEingabe[1], FormatNumber2(size));
  RunSeries(DeterminationCount(typed_count), [this, size](EngineHost& host) {
    return DetermineOne(host, size);
  });
}

void RandomNumbersCommand(CommandId id, ZpApp& app) {
  // Random rows do not depend on past draws, so the command asks for none.
  const CommandFrame frame{app, id, "Ermittelt zufällige Zahlenreihen",
                           NeedsDraws::kNo};
  if (frame.Refused())
    return;
  RunPerUseDialog<fErZufall>(
      app,
      [&app](fErZufall& dialog) {
        RunModal(app, dialog, &dialog.FirstFocus());
      },
      app.state(), app);
}

}  // namespace zp
