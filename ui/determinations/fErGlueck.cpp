/*
 * Lets the user build one or several rows chosen to score high or low against the draws, in one
 * window whose mode_ picks the texts and the engine function. Callbacks copy the check boxes and
 * the start choice into considered_ and start_option_, and a determination reads these fields
 * instead of the widgets. The start handlers lead to cb_bStartClicked, which hands DetermineOne to
 * RunSeries. One call of DetermineOne reads the size, seeds the generator, runs the engine and
 * marks the result.
 */
#include "ui/determinations/fErGlueck.h"

#include "core/random_source.h"
#include "determinations/determination_series.h"
#include "determinations/lucky_row.h"
#include "ui/shell/command_frame.h"
#include "ui/shell/zp_app.h"
#include "ui/widgets/run_modal.h"
#include "ui/widgets/wide_text.h"

namespace zp {
namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 18;
constexpr int kLowestSize = 3;

struct ModeTexts {
  const char* caption;
  const char* running_caption;
};

// The pointers refer to string literals, so Caption() can return one of them after the temporary
// struct is gone.
ModeTexts TextsOf(LuckMode mode) {
  if (mode == LuckMode::kLucky)
    return {"Glückszahlen", "Ermittle Glückszahlenkombination"};
  return {"Pechzahlen", "Ermittle Pechzahlenkombination"};
}

}  // namespace

fErGlueck::fErGlueck(AppState& state, ZpApp& app, LuckMode mode,
                     finalcut::FWidget* parent)
    : DeterminationWindow{state, app, parent}, mode_{mode} {
  // InitLayout checks all six boxes before InitCallbacks attaches the "toggled" handlers, so
  // considered_ has to start with all classes considered to agree with the screen.
  InitLayout();
  InitCallbacks();
}

const char* fErGlueck::Caption() const {
  return TextsOf(mode_).caption;
}

void fErGlueck::InitLayout() {
  setText(Wide(Caption()));
  setGeometry(CentredPosition(*getParentWidget(), kWidth, kHeight),
              {kWidth, kHeight}, false);
  rTreffer.setGeometry({2, 1}, {22, 8}, false);
  // Codes 0 to 2 have no box and stay null, so a loop that dereferences entries must start at 3.
  kTreffer = {nullptr,    nullptr,    nullptr,    &kTreffer3, &kTreffer4,
              &kTreffer5, &kTreffer6, &kTreffer7, &kTreffer8};
  int row = 1;
  // The screen order differs from the code order: the box of code 8, three hits plus the extra
  // number, takes row 2, code 4 takes row 3 and code 6 comes last in row 6.
  for (finalcut::FCheckBox* box : {&kTreffer3, &kTreffer8, &kTreffer4,
                                   &kTreffer5, &kTreffer7, &kTreffer6}) {
    box->setGeometry({2, row++}, {18, 1}, false);
    box->setChecked();
  }
  rEingabe.setGeometry({26, 1}, {22, 4}, false);
  bzEingabe0.setGeometry({2, 1}, {13, 1}, false);
  bzEingabe1.setGeometry({2, 2}, {13, 1}, false);
  bzEingabe0.setAccelWidget(&tEingabe[0]);
  bzEingabe1.setAccelWidget(&tEingabe[1]);
  for (int i = 0; i < 2; ++i) {
    tEingabe[i].setGeometry({16, 1 + i}, {4, 1}, false);
  }
  SetUpCountBox(tEingabe[0], 2, " 1", [this] { UpdateMarkedOption(); });
  SetUpCountBox(tEingabe[1], 2, " 6", [this] { UpdateMarkedOption(); });
  // Null marks an end of the chain: the first box has no predecessor and the second no successor.
  tEingabe[0].SetFocusTargets(nullptr, &tEingabe[1]);
  tEingabe[1].SetFocusTargets(&tEingabe[0], nullptr);
  tEingabe[0].SetJumpTargets(nullptr, &tEingabe[1]);
  tEingabe[1].SetJumpTargets(&tEingabe[0], nullptr);
  rVerwende.setGeometry({26, 5}, {22, 4}, false);
  oVerwende[0].setGeometry({1, 1}, {18, 1}, false);
  oVerwende[1].setGeometry({1, 2}, {20, 1}, false);
  oVerwende[0].setChecked();
  Ergebnis.setGeometry({2, 10}, {HitCountPanel::kWidth, HitCountPanel::kHeight},
                       false);
  SetCountPanel(Ergebnis);
  bStart.setGeometry({50, 2}, {12, 1}, false);
  bAbbrechen.setGeometry({50, 5}, {12, 1}, false);
  for (finalcut::FButton* button : {&bStart, &bAbbrechen})
    button->unsetShadow();
  // With nothing marked there is no row to start from. UpdateMarkedOption returns early in that
  // case, so typing a count does not enable the option again.
  if (state().MarkedCount <= 0)
    oVerwende[1].setDisable();
}

void fErGlueck::InitCallbacks() {
  SetAbortButton(bAbbrechen);
  for (int code = 3; code < kHitClassCount; ++code) {
    // The code is captured by value, so each handler keeps its own entry; considered_ is indexed
    // by class code, not by screen row.
    kTreffer[code]->addCallback("toggled", [this, code] {
      considered_[code] = kTreffer[code]->isChecked();
    });
  }
  bStart.addCallback("clicked", [this] { cb_bStartClicked(); });
  SetStartHandler([this] { cb_bStartClicked(); });
  for (OptionButton& option : oVerwende)
    option.SetStartHandler([this] { cb_bStartClicked(); });
  FollowChoice(oVerwende, start_option_);
}

void fErGlueck::onShow(finalcut::FShowEvent* ev) {
  DeterminationWindow::onShow(ev);
  Ergebnis.ShowDots(state().Colours);
  tEingabe[0].FocusSelected();
}

// With several determinations the row always starts from random numbers:
// the marked ones would give the same row every time.
void fErGlueck::UpdateMarkedOption() {
  if (state().MarkedCount <= 0)
    return;
  // A count of 2 switches to random numbers and locks the marked ones. Going back to 1 only
  // unlocks them; the random option stays checked.
  if (tEingabe[0].Value(0) > 1) {
    oVerwende[0].setChecked();
    oVerwende[1].setDisable();
  } else {
    oVerwende[1].setEnable();
  }
  rVerwende.redraw();
}

// Runs a single determination and returns what MarkRow reports. Size and start option are read
// here, not in cb_bStartClicked, so each row of a series uses the values current when it begins.
bool fErGlueck::DetermineOne(EngineHost& host) {
  // The this-> is needed because the new local name already hides the accessor inside its own
  // initialiser.
  const AppState& state = this->state();
  const int size =
      CorrectedBoxValue(tEingabe[1], kLowestSize, state.NumberRangeMax);
  ShowCaption(TextsOf(mode_).running_caption);
  const RowStart start =
      start_option_ == 0 ? RowStart::kRandomTriple : RowStart::kMarkedNumbers;
  std::mt19937& generator = ProgramRandom();
  SeedFromClock(generator);
  // Both functions must keep the same signature, or this choice of a function pointer no longer
  // compiles.
  const auto determine =
      mode_ == LuckMode::kLucky ? DetermineLuckyRow : DetermineUnluckyRow;
  const bool marked =
      MarkRow(determine(state, generator, size, start, considered_, host));
  // Restored before returning, so the running caption goes away whether or not a row was marked.
  ShowCaption(Caption());
  return marked;
}

void fErGlueck::cb_bStartClicked() {
  const int count = DeterminationCount(tEingabe[0].Value(0));
  RunSeries(count, [this](EngineHost& host) { return DetermineOne(host); });
  // InitLayout disables this option when the window opens without marks; a run that leaves numbers
  // marked lifts that.
  if (state().MarkedCount > 0)
    oVerwende[1].setEnable();
  rVerwende.redraw();
}

// An id other than kGlueckszahlen selects the unlucky mode. The frame lives until the function
// returns and so spans the whole dialog.
void LuckyNumbersCommand(CommandId id, ZpApp& app) {
  const bool lucky = id == CommandId::kGlueckszahlen;
  const CommandFrame frame{
      app, id,
      lucky ? "Ermittelt besonders erfolgreiche Zahlenreihen"
            : "Ermittelt Kombinationen mit geringen Treffern"};
  if (frame.Refused())
    return;
  RunPerUseDialog<fErGlueck>(
      app,
      [&app](fErGlueck& dialog) {
        RunModal(app, dialog, &dialog.FirstFocus());
      },
      app.state(), app, lucky ? LuckMode::kLucky : LuckMode::kUnlucky);
}

}  // namespace zp
