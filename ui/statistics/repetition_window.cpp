/*
 * Searches the draws for number sets that repeat, fours or fives, in one window class; the two
 * derived classes only pass kind and caption. The start button also stops: cb_bSuchenClicked stays
 * inside RunEngine while the search hands its lines to the window, and a second click enters the
 * same method and sets the evaluation to idle. The lines and the repeat count of the last search
 * are kept for cb_bDruckenClicked. RepetitionCommand builds the window that fits the menu item.
 */
#include "ui/statistics/repetition_window.h"

#include <cstdint>

#include "core/draw_store.h"
#include "output/print_layout.h"
#include "output/search_reports.h"
#include "statistics/repetitions.h"
#include "ui/output/fDrucken.h"
#include "ui/shell/command_frame.h"
#include "ui/shell/fStZahlen.h"
#include "ui/shell/zp_app.h"
#include "ui/widgets/default_button.h"
#include "ui/widgets/run_modal.h"
#include "ui/widgets/wide_text.h"

namespace zp {
namespace {

using finalcut::FKey;

constexpr int kWidth = 44;
constexpr int kHeight = 21;
constexpr int kFirstRepeatCount = 2;
constexpr int kDefaultRepeatCount = 3;

template <class Window>
void RunRepetitionWindow(ZpApp& app) {
  RunPerUseDialog<Window>(
      app,
      [&app](Window& window) { RunModal(app, window, &window.FirstFocus()); },
      app.state(), app);
}

}  // namespace

// The members kind_ and caption_ have to be set before the body runs, since InitLayout reads both.
RepetitionWindow::RepetitionWindow(AppState& state, ZpApp& app,
                                   RepetitionKind kind,
                                   std::string_view caption,
                                   finalcut::FWidget* parent)
    : EngineWindow{state, app, parent}, kind_(kind), caption_(caption) {
  InitLayout();
  InitCallbacks();
}

void RepetitionWindow::InitLayout() {
  setText(Wide(caption_));
  setGeometry(CentredPosition(*getParentWidget(), kWidth, kHeight),
              {kWidth, kHeight}, false);
  rTreffer.setGeometry({2, 1}, {HitCountPanel::kResultWidth, 5}, false);
  rTreffer.ShowDots(state().Colours);
  SetCountPanel(rTreffer);
  const bool fours = kind_ == RepetitionKind::kFours;
  bzStartjahr.setText(fours ? "&Startjahr " : "&Startjahr");
  bzStartjahr.setGeometry({4, 6}, {10, 1}, false);
  bzStartjahr.setAccelWidget(&tStartjahr);
  tStartjahr.setGeometry({15, 6}, {5, 1}, false);
  tStartjahr.setText("55");
  bzWocheJahr.setGeometry({23, 6}, {19, 1}, false);
  SetProgressLabel(bzWocheJahr);
  rWiederholung.setGeometry({2, 7}, {40, 3}, false);
  bzAnzahl.setGeometry({1, 1}, {7, 1}, false);
  for (std::size_t i = 0; i < oWiederholung.size(); ++i) {
    oWiederholung[i].setGeometry({9 + 10 * static_cast<int>(i), 1}, {8, 1},
                                 false);
  }
  SelectRepeatCount(kDefaultRepeatCount);
  if (!fours)
    rWiederholung.hide();
  // Without the repeat-count frame the list moves up into its place. Both forms end on row 16,
  // just above the buttons: 10 + 7 - 1 and 7 + 10 - 1.
  lListe.setGeometry(fours ? finalcut::FPoint{2, 10} : finalcut::FPoint{2, 7},
                     {40, fours ? 7u : 10u}, false);
  bSuchen.setGeometry({2, 17}, {12, 1}, false);
  bDrucken.setGeometry({16, 17}, {11, 1}, false);
  bAbbrechen.setGeometry({28, 17}, {13, 1}, false);
  for (finalcut::FButton* button : {&bSuchen, &bDrucken, &bAbbrechen})
    button->unsetShadow();
  bDrucken.setDisable();
}

void RepetitionWindow::InitCallbacks() {
  bSuchen.addCallback("clicked", [this] { cb_bSuchenClicked(); });
  bDrucken.addCallback("clicked", [this] { cb_bDruckenClicked(); });
  SetAbortButton(bAbbrechen);
  for (OptionButton& option : oWiederholung)
    option.SetStartHandler([this] { cb_bSuchenClicked(); });
  FollowChoice(oWiederholung, repeat_option_);
}

int RepetitionWindow::RepeatCount() const {
  return kFirstRepeatCount + repeat_option_;
}

// Takes 2 to 4, as the count becomes an index into oWiederholung: 3 gives 3 - 2 = 1, the "&3 x"
// button. InitLayout calls this before the window is shown, so focus and redraw are left out then.
void RepetitionWindow::SelectRepeatCount(int repeat_count) {
  repeat_option_ = repeat_count - kFirstRepeatCount;
  auto& option = oWiederholung[static_cast<std::size_t>(repeat_option_)];
  option.setChecked();
  if (isShown()) {
    option.setFocus();
    rWiederholung.redraw();
  }
}

void RepetitionWindow::ShowSearchState(bool searching) {
  bSuchen.setText(searching ? "&Stop" : "&OK");
  if (searching)
    bDrucken.setDisable();
  else
    bDrucken.setEnable();
  bSuchen.redraw();
  bDrucken.redraw();
}

// While a search runs, the button stops it: the search ends at its next
// test and the first call finishes the run.
void RepetitionWindow::cb_bSuchenClicked() {
  // This test has to come first: on a stop, the lines below would otherwise empty the list of the
  // search still under way and start another.
  if (IsRunning()) {
    app().SetEvaluationActive(kEvaluationIdle);
    ShowSearchState(false);
    return;
  }
  ShowSearchState(true);
  const int start_year = SearchStartYear(tStartjahr.getText().toString());
  lListe.Empty();
  progress_text_.clear();
  // Kept apart from the option, which Alt+2 to Alt+4 can still change afterwards; the report then
  // gets the count that was searched. The fives have no choice and use 0.
  searched_repeat_count_ = kind_ == RepetitionKind::kFours ? RepeatCount() : 0;
  lines_.clear();
  RepetitionResult result;
  // The call returns when the search has ended or was stopped, so result can be captured by
  // reference. The relay mirrors the lines found so far into lListe.
  RunEngine([this, start_year, &result](EngineHost&) {
    FindingsRelay<std::vector<std::string>> relay{
        *this, [this](const std::vector<std::string>& lines) {
          lListe.Mirror(lines, LineGrowth::kAtEnd);
        }};
    const AppState& state = this->state();
    result = kind_ == RepetitionKind::kFours
                 ? SearchRepeatedFours(state, searched_repeat_count_,
                                       start_year, relay)
                 : SearchRepeatedFives(state, start_year, relay);
  });
  // The final lines replace what the relay showed and stay for cb_bDruckenClicked, after a stopped
  // search as well.
  lines_ = std::move(result.lines);
  lListe.Mirror(lines_, LineGrowth::kAtEnd);
  ShowLabelText(bzWocheJahr, progress_text_);
  ShowSearchState(false);
  // The last subset tested stays marked.
  if (result.last_subset)
    SetMarkedRow(state(), *result.last_subset);
  app().number_window().EvaluateMarkedRow();
}

void RepetitionWindow::cb_bDruckenClicked() {
  const ListReport report =
      RepetitionReport(caption_, searched_repeat_count_, lines_);
  const AppState& state = this->state();
  PrintToChosenDestination(app(), [&report, &state](PrintChannel& channel) {
    PrintListReport(channel, state, report, TodayDdMmYy());
  });
}

void RepetitionWindow::SetProgressText(std::string_view text) {
  // cb_bSuchenClicked clears this copy before a run and shows it again afterwards, so a run
  // without progress text leaves no old one behind.
  progress_text_ = text;
  EngineWindow::SetProgressText(text);
}

// Enter is the start button's; Alt+2..Alt+4 choose the repeat count, as
// the toolkit's access keys of digit captions are not reliable.
void RepetitionWindow::onKeyPress(finalcut::FKeyEvent* ev) {
  if (EnterRunsDefault(*ev, AnyHasFocus({&bDrucken, &bAbbrechen}),
                       [this] { cb_bSuchenClicked(); }))
    return;
  const FKey key = ev->key();
  const auto code = static_cast<std::uint32_t>(key);
  const auto first = static_cast<std::uint32_t>(FKey::Meta_2);
  // Counts on the codes of Meta_2 to Meta_4 being consecutive: Alt+4 is first + 2 and gives 2 + 2
  // = 4. The fives pass these keys on to EngineWindow.
  if (kind_ == RepetitionKind::kFours && code >= first &&
      code < first + oWiederholung.size()) {
    ev->accept();
    SelectRepeatCount(kFirstRepeatCount + static_cast<int>(code - first));
    return;
  }
  EngineWindow::onKeyPress(ev);
}

// The focus is set from code, which sends no focus event; the box needs
// one to select its text on entry.
void RepetitionWindow::onShow(finalcut::FShowEvent* ev) {
  EngineWindow::onShow(ev);
  tStartjahr.FocusSelected();
}

fStVierer::fStVierer(AppState& state, ZpApp& app, finalcut::FWidget* parent)
    : RepetitionWindow{state, app, RepetitionKind::kFours,
                       "Viererwiederholungen", parent} {}

fStFuenfer::fStFuenfer(AppState& state, ZpApp& app, finalcut::FWidget* parent)
    : RepetitionWindow{state, app, RepetitionKind::kFives,
                       "Fünferwiederholungen", parent} {}

void RepetitionCommand(CommandId id, ZpApp& app) {
  // An id other than kViererkombination opens the fives, so only the two commands of this pair may
  // be sent here.
  const bool fours = id == CommandId::kViererkombination;
  const CommandFrame frame{app, id,
                           fours ? "Ermittelt Viererwiederholungen"
                                 : "Ermittelt Fünferwiederholungen"};
  if (frame.Refused())
    return;
  if (fours)
    RunRepetitionWindow<fStVierer>(app);
  else
    RunRepetitionWindow<fStFuenfer>(app);
}

}  // namespace zp
