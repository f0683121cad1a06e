/*
 * Searches the draws by combination number or by sum within two bounds and an end-digit pattern,
 * then lists and prints the findings. cb_bOKClicked runs the search through RunEngine; a relay
 * shows interim findings, and the final list is kept in lines_. Printing uses lines_ and
 * searched_end_digits_, not the input boxes, and a change to an input disables the print button
 * until a search has run again. The mode is fixed at construction and selects the texts, the
 * default upper bound and the search function.
 */
#include "ui/determinations/fErKombiNr.h"

#include "determinations/combination_search.h"
#include "output/print_layout.h"
#include "output/search_reports.h"
#include "ui/output/fDrucken.h"
#include "ui/shell/command_frame.h"
#include "ui/shell/zp_app.h"
#include "ui/widgets/default_button.h"
#include "ui/widgets/run_modal.h"
#include "ui/widgets/wide_text.h"

namespace zp {
namespace {

using finalcut::FKey;

constexpr int kWidth = 62;
constexpr int kHeight = 20;
constexpr int kBarWidth = 58;
// Serves all three inputs; the caret setting derived from it is 8 - 1 = 7.
constexpr int kInputLength = 8;

}  // namespace

fErKombiNr::fErKombiNr(AppState& state, ZpApp& app, CombinationMode mode,
                       finalcut::FWidget* parent)
    : EngineWindow{state, app, parent}, mode_(mode) {
  InitLayout();
  InitCallbacks();
}

const char* fErKombiNr::Caption() const {
  return mode_ == CombinationMode::kKombiNr ? "Kombinationszahlen"
                                            : "Summenzahlen";
}

void fErKombiNr::InitLayout() {
  const bool by_kombi_nr = mode_ == CombinationMode::kKombiNr;
  setText(Wide(Caption()));
  setGeometry(CentredPosition(*getParentWidget(), kWidth, kHeight),
              {kWidth, kHeight}, false);
  bzEingabe[0].setText(by_kombi_nr ? "&KombiNr (von-bis) :"
                                   : "&Summe   (von-bis):");
  bzEingabe[0].setGeometry({2, 2}, {20, 1}, false);
  bzEingabe[0].setAccelWidget(&tVon);
  tVon.setGeometry({23, 2}, {10, 1}, false);
  bzStrich.setGeometry({34, 2}, {1, 1}, false);
  tBis.setGeometry({36, 2}, {10, 1}, false);
  bzEingabe[1].setText("&Endziffer (?=0-9) :");
  bzEingabe[1].setGeometry({2, 4}, {20, 1}, false);
  bzEingabe[1].setAccelWidget(&tEndziffer);
  tEndziffer.setGeometry({23, 4}, {10, 1}, false);
  const CountBoxRules bounds{.length = kInputLength, .caret = kInputLength - 1};
  tVon.SetRules(bounds);
  tBis.SetRules(bounds);
  // Unlike the two bounds, this box has to accept "?" besides digits, since the pattern may
  // contain it.
  tEndziffer.SetRules({.length = kInputLength,
                       .caret = kInputLength - 1,
                       .filter = KeyFilter::kDigitsAndQuestionMark});
  tVon.setText("1");
  // The two modes test values of different size, so the default range is 1 to 100000 for
  // combination numbers but 1 to 300 for sums.
  tBis.setText(by_kombi_nr ? "100000" : "300");
  tEndziffer.setText("?");
  tVon.SetFocusTargets(nullptr, &tBis);
  tBis.SetFocusTargets(&tVon, &tEndziffer);
  tEndziffer.SetFocusTargets(&tVon, nullptr);
  lListe.setGeometry({2, 6}, {58, 9}, false);
  bzAnzahl.setGeometry({2, 15}, {20, 1}, false);
  bzFortschritt.setGeometry({2, 16}, {kBarWidth, 1}, false);
  SetProgressLabel(bzFortschritt);
  bOK.setGeometry({2, 17}, {12, 1}, false);
  bDrucken.setGeometry({24, 17}, {12, 1}, false);
  bAbbrechen.setGeometry({46, 17}, {14, 1}, false);
  for (finalcut::FButton* button : {&bOK, &bDrucken, &bAbbrechen})
    button->unsetShadow();
}

void fErKombiNr::InitCallbacks() {
  bOK.addCallback("clicked", [this] { cb_bOKClicked(); });
  bDrucken.addCallback("clicked", [this] { cb_bDruckenClicked(); });
  SetAbortButton(bAbbrechen);
  for (CountBox* box : {&tVon, &tBis, &tEndziffer})
    box->SetChangeHandler([this] { cb_InputChanged(); });
}

// Used for the emptied list, for interim findings and for the final result, so list and count
// label change together.
void fErKombiNr::ShowFound(const std::vector<std::string>& lines) {
  // Findings are ordered by the value tested, so a new line can land between lines already shown
  // instead of at the end.
  lListe.Mirror(lines, LineGrowth::kAnywhere);
  ShowLabelText(bzAnzahl, CombinationCountText(static_cast<int>(lines.size())));
}

// Starts a search, or does nothing while one is running or the application is busy with another
// evaluation. The check comes first because the lines below empty the results that a running
// search is about to fill.
void fErKombiNr::cb_bOKClicked() {
  if (IsRunning() || app().EvaluationActive() != kEvaluationIdle)
    return;
  bDrucken.setDisable();
  bDrucken.redraw();
  lines_.clear();
  ShowFound(lines_);
  // Keeps the pattern as searched, so that the printed heading belongs to the printed lines even
  // if the box is edited later.
  searched_end_digits_ = tEndziffer.getText().toString();
  const CombinationSearchRequest request{tVon.Value(0), tBis.Value(0),
                                         searched_end_digits_};
  // The request is captured by reference, which relies on RunEngine finishing the lambda before it
  // returns; the ShowFound call after it relies on the same.
  RunEngine([this, &request](EngineHost&) {
    FindingsRelay<std::vector<std::string>> relay{
        *this,
        [this](const std::vector<std::string>& lines) { ShowFound(lines); }};
    // Interim findings go straight to the list on screen; lines_ itself is assigned only when the
    // search returns.
    lines_ = mode_ == CombinationMode::kKombiNr
                 ? SearchByKombiNr(state(), request, relay)
                 : SearchBySum(state(), request, relay);
  });
  // Replaces the last interim state with the list that printing will use.
  ShowFound(lines_);
  bDrucken.setEnable();
  bDrucken.redraw();
}

void fErKombiNr::cb_bDruckenClicked() {
  const ListReport report =
      CombinationSearchReport(Caption(), searched_end_digits_, lines_);
  // The this-> keeps the accessor reachable, as the local variable of the same name hides it.
  const AppState& state = this->state();
  PrintToChosenDestination(app(), [&report, &state](PrintChannel& channel) {
    PrintListReport(channel, state, report, TodayDdMmYy());
  });
}

// The findings no longer fit the inputs once a box changes, so printing stays off until
// cb_bOKClicked enables it. The old lines remain visible.
void fErKombiNr::cb_InputChanged() {
  bDrucken.setDisable();
  bDrucken.redraw();
}

// Enter starts the search unless a button has the focus.
void fErKombiNr::onKeyPress(finalcut::FKeyEvent* ev) {
  // bOK is not in the list: Enter on it means the same search as the default action.
  if (EnterRunsDefault(*ev, AnyHasFocus({&bDrucken, &bAbbrechen}),
                       [this] { cb_bOKClicked(); }))
    return;
  EngineWindow::onKeyPress(ev);
}

// The focus is set from code, which sends no focus event; the box needs
// one to select its text on entry.
void fErKombiNr::onShow(finalcut::FShowEvent* ev) {
  EngineWindow::onShow(ev);
  tVon.FocusSelected();
}

// An id other than kKombinationszahlen opens the search by sum. A refused frame ends the command
// before a window is created.
void CombinationSearchCommand(CommandId id, ZpApp& app) {
  const bool by_kombi_nr = id == CommandId::kKombinationszahlen;
  const CommandFrame frame{
      app, id,
      by_kombi_nr ? "Ermittelt Ziehungen in einem Kombinationsbereich"
                  : "Ermittelt Ziehungen in einem Summenbereich"};
  if (frame.Refused())
    return;
  RunPerUseDialog<fErKombiNr>(
      app,
      [&app](fErKombiNr& window) {
        RunModal(app, window, &window.FirstFocus());
      },
      app.state(), app,
      by_kombi_nr ? CombinationMode::kKombiNr : CombinationMode::kSum);
}

}  // namespace zp
