/*
 * Runs the frequency statistics of the menu in one window class that a StatisticEntry sets up.
 * StatisticCommand picks the entry by the command's position in a table; the window lays itself
 * out from it and hides the inputs that entry does not use. OK reads and checks the inputs, runs
 * the entry's engine through RunEngine and fills lists_, on which the print and chart buttons then
 * work. An input changed outside a run clears that result and disables both buttons.
 */
#include "ui/statistics/fStListe.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/draw_store.h"
#include "core/number_format.h"
#include "core/text_width.h"
#include "output/print_layout.h"
#include "ui/shell/command_frame.h"
#include "ui/shell/zp_app.h"
#include "ui/widgets/default_button.h"
#include "ui/widgets/message_box.h"
#include "ui/widgets/run_modal.h"
#include "ui/widgets/wide_text.h"

namespace zp {
namespace {

using finalcut::FKey;

constexpr int kWidth = 65;
constexpr int kHeight = 22;
constexpr int kProgressWidth = 61;
// Both frames have this width: the inputs cover columns 2 to 31, the Zusatzzahl frame starts at 33
// and ends at 33 + 30 - 1 = 62, which is also the last column of the progress label (2 + 61 - 1).
constexpr int kInputFrameWidth = 30;
constexpr int kButtonRow = 19;
constexpr int kListsLeft = 2;
constexpr int kListsTop = 5;

}  // namespace

// The entry is kept as a reference and must outlive the window, as those of kStatistics do. Layout
// comes before the callbacks, so the presets it writes cannot reach cb_InputChanged.
fStListe::fStListe(AppState& state, ZpApp& app, const StatisticEntry& entry,
                   finalcut::FWidget* parent)
    : EngineWindow{state, app, parent}, entry_{entry}, lists_{*this, app} {
  InitLayout();
  InitCallbacks();
}

void fStListe::InitLayout() {
  setText(Wide(entry_.caption));
  setGeometry(CentredPosition(*getParentWidget(), kWidth, kHeight),
              {kWidth, kHeight}, false);
  bzFortschritt.setGeometry({2, 1}, {kProgressWidth, 1}, false);
  SetProgressLabel(bzFortschritt);
  LayoutNumberFields();
  LayoutZusatzzahlOptions();
  LayoutLegend();
  lists_.SetPosition({kListsLeft, kListsTop});
  lists_.ApplyColours(state().Colours);
  LayoutButtons();
}

void fStListe::LayoutNumberFields() {
  rEingabe.SetCaption(std::string(entry_.input_frame));
  rEingabe.setGeometry({2, 2}, {kInputFrameWidth, 3}, false);
  tEingabe[0].setGeometry({2, 1}, {5, 1}, false);
  tEingabe[1].setGeometry({10, 1}, {5, 1}, false);
  tEingabe[0].setText(Wide(entry_.preset));
  tEingabe[1].setText(Wide(kSecondFieldText));
  if (entry_.input_frame.empty())
    rEingabe.hide();
  if (!entry_.second_input)
    tEingabe[1].hide();
}

void fStListe::LayoutZusatzzahlOptions() {
  rZusatzzahl.setGeometry({33, 2}, {kInputFrameWidth, 3}, false);
  // For "O&hne" the width is 5 + 3 = 8, columns 2 to 9, clear of the next option at 12.
  constexpr std::array<int, 3> kOptionLeft = {2, 12, 21};
  for (std::size_t i = 0; i < oZusatzzahl.size(); ++i) {
    // "( ) " before the caption, whose "&" is not shown.
    const auto width =
        static_cast<std::size_t>(TextWidth(kZusatzzahlCaptions[i])) + 3;
    oZusatzzahl[i].setGeometry({kOptionLeft[i], 1}, {width, 1}, false);
  }
  // Must agree with the initial zusatzzahl_mode_, kWithoutZusatzzahl, since no callback is
  // connected yet that could carry the choice over.
  oZusatzzahl[0].setChecked();
  if (!entry_.zusatzzahl_frame)
    rZusatzzahl.hide();
}

// "Gruppenverteilung" explains its group texts where the inputs would be.
void fStListe::LayoutLegend() {
  // Entry 0 of kGroupLegend is skipped: the two labels show entries 1 and 2, on rows 2 and 3.
  for (std::size_t i = 0; i < bzLegende.size(); ++i) {
    bzLegende[i].setText(Wide(kGroupLegend[i + 1]));
    bzLegende[i].setGeometry({1, 2 + static_cast<int>(i)}, {kWidth - 2, 1},
                             false);
    if (!entry_.group_legend)
      bzLegende[i].hide();
  }
}

void fStListe::LayoutButtons() {
  bOK.setGeometry({4, kButtonRow}, {12, 1}, false);
  bDrucken.setGeometry({19, kButtonRow}, {11, 1}, false);
  bGrafik.setGeometry({33, kButtonRow}, {12, 1}, false);
  bAbbrechen.setGeometry({48, kButtonRow}, {13, 1}, false);
  for (finalcut::FButton* button : {&bOK, &bDrucken, &bGrafik, &bAbbrechen})
    button->unsetShadow();
  EnableResultButtons(false);
}

void fStListe::InitCallbacks() {
  SetAbortButton(bAbbrechen);
  bOK.addCallback("clicked", [this] { cb_bOKClicked(); });
  bGrafik.addCallback("clicked", [this] { cb_bGrafikClicked(); });
  bDrucken.addCallback("clicked", [this] { cb_bDruckenClicked(); });
  for (CountBox& box : tEingabe)
    box.SetChangeHandler([this] { cb_InputChanged(); });
  for (OptionButton& option : oZusatzzahl) {
    option.addCallback("clicked", [this] { cb_InputChanged(); });
    option.SetStartHandler([this] { cb_bOKClicked(); });
  }
  FollowChoice(oZusatzzahl, zusatzzahl_mode_);
}

// Tests the same entry fields that decide which frames are hidden, so the focus does not go into a
// hidden frame. FocusFirst relies on this too, after a refused input.
finalcut::FWidget& fStListe::FirstFocus() {
  if (!entry_.input_frame.empty())
    return tEingabe[0];
  if (entry_.zusatzzahl_frame)
    return oZusatzzahl[static_cast<std::size_t>(ChosenZusatzzahlMode())];
  return bOK;
}

void fStListe::FocusFirst() {
  finalcut::FWidget& first = FirstFocus();
  if (&first == &tEingabe[0]) {
    tEingabe[0].FocusSelected();
    return;
  }
  first.setFocus();
  first.redraw();
}

// The focus is set from code, which sends no focus event; the number field
// needs one to select its text on entry.
void fStListe::onShow(finalcut::FShowEvent* ev) {
  EngineWindow::onShow(ev);
  FocusFirst();
}

// Enter anywhere but on another button runs the statistic, as the default
// button would.
void fStListe::onKeyPress(finalcut::FKeyEvent* ev) {
  if (EnterRunsDefault(*ev, false, [this] { cb_bOKClicked(); }))
    return;
  EngineWindow::onKeyPress(ev);
}

// The option's index serves as the enum value, so the order of oZusatzzahl must follow
// ZusatzzahlMode.
ZusatzzahlMode fStListe::ChosenZusatzzahlMode() const {
  return static_cast<ZusatzzahlMode>(zusatzzahl_mode_);
}

// Both fields as numbers, written back in the two-character format.
StatisticInputs fStListe::ReadInputs() {
  StatisticInputs in;
  in.zusatzzahl_mode = ChosenZusatzzahlMode();
  // Hidden fields are read as well: their preset text still reaches the engine as value1 or
  // value2. Only the redraw below depends on being shown.
  in.value1 = NumberFieldValue(tEingabe[0].getText().toString());
  in.value2 = NumberFieldValue(tEingabe[1].getText().toString());
  tEingabe[0].setText(Wide(FormatNumber2(in.value1)));
  tEingabe[1].setText(Wide(FormatNumber2(in.value2)));
  for (CountBox& box : tEingabe) {
    if (box.isShown())
      box.redraw();
  }
  return in;
}

void fStListe::cb_bOKClicked() {
  // Enter and the start handler of the options come here too, not just the button, so the test for
  // a run stands in this method.
  if (IsRunning() || app().EvaluationActive() != kEvaluationIdle)
    return;
  EnableResultButtons(false);
  lists_.Clear();
  lists_.ClearChart();
  const StatisticInputs inputs = ReadInputs();
  const AppState& state = this->state();
  if (!InputsAcceptable(entry_.rule, inputs, state.NumberRangeMax)) {
    Beep();
    ShowMessage(app(), kInvalidInputMessage);
    FocusFirst();
    return;
  }
  // The engine fills this through the reference while RunEngine is under way. Both flags must be
  // true before anything is shown: the one RunEngine returns and the one the engine left in the
  // result.
  StatisticResult result;
  const bool completed = RunEngine(
      [&](EngineHost& host) { result = entry_.engine(state, inputs, host); });
  if (completed && result.completed)
    ShowResult(result);
  EnableResultButtons(true);
}

void fStListe::ShowResult(const StatisticResult& result) {
  for (const std::string& line : result.lines.Normal())
    lists_.Add(line);
  lists_.ShowLists();
  lists_.ShowChart(result.chart_rows, result.chart_columns,
                   result.chart_column_offset, result.values);
}

void fStListe::cb_bGrafikClicked() {
  lists_.ToggleChart();
  bGrafik.setText(lists_.ChartShown() ? "&Liste" : "&Grafik");
  bGrafik.redraw();
}

void fStListe::cb_bDruckenClicked() {
  const std::string subtitle = StatisticSubtitle(
      entry_, tEingabe[0].getText().toString(),
      tEingabe[1].getText().toString(), ChosenZusatzzahlMode());
  lists_.Print({std::string(entry_.caption), subtitle, kHeaderWithRange});
}

// A changed input makes the result shown stale.
void fStListe::cb_InputChanged() {
  if (IsRunning())
    return;
  EnableResultButtons(false);
  lists_.Clear();
  lists_.ClearChart();
}

void fStListe::EnableResultButtons(bool enabled) {
  for (finalcut::FButton* button : {&bDrucken, &bGrafik}) {
    button->setEnable(enabled);
    if (button->isShown())
      button->redraw();
  }
}

// The menu items, in the order of kStatistics.
namespace {

// A command's index here selects its entry: kWannWieder is item 3 and opens kStatistics[3]. The
// array takes its size from kStatistics; too many items do not compile, but a missing one leaves a
// zero CommandId at the end unnoticed.
constexpr std::array<CommandId, kStatistics.size()> kStatisticItems = {
    CommandId::kWieOft,
    CommandId::kWannZuletzt,
    CommandId::kWieOftWannZuletzt,
    CommandId::kWannWieder,
    CommandId::kWieOftDanach,
    CommandId::kWochenverteilung,
    CommandId::kJahresverteilung,
    CommandId::kGruppenverteilung,
    CommandId::kZweierkombination,
    CommandId::kDreierkombination,
    CommandId::kZahlengruppen,
    CommandId::kWieOftAnPosition,
};

}  // namespace

void StatisticCommand(CommandId id, ZpApp& app) {
  const auto item =
      std::find(kStatisticItems.begin(), kStatisticItems.end(), id);
  if (item == kStatisticItems.end())
    return;
  const StatisticEntry& entry =
      kStatistics[static_cast<std::size_t>(item - kStatisticItems.begin())];
  // As a local of this function the frame lives until the dialog has closed. An id outside the
  // table returns before it is built.
  const CommandFrame frame{app, id, entry.help_line};
  if (frame.Refused())
    return;
  RunPerUseDialog<fStListe>(
      app,
      [&app](fStListe& window) { RunModal(app, window, &window.FirstFocus()); },
      app.state(), app, entry);
}

}  // namespace zp
