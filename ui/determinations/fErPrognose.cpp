/*
 * Forecasts numbers by one of three methods and marks them. The options, and the two description
 * labels beside each of them, set kind_option_, which cb_bOKClicked translates into a
 * PrognosisKind. The run first clears the number field and refreshes its evaluation, then computes
 * the forecast and marks it. A double click on a label selects and starts in one step.
 */
#include "ui/determinations/fErPrognose.h"

#include "core/draw_store.h"
#include "determinations/prognosis.h"
#include "ui/shell/command_frame.h"
#include "ui/shell/fStZahlen.h"
#include "ui/shell/zp_app.h"
#include "ui/widgets/run_modal.h"
#include "ui/widgets/wide_text.h"

namespace zp {
namespace {

constexpr int kWidth = 62;
constexpr int kHeight = 15;
constexpr int kRareOption = 1;

// Two lines for each option: option i owns entries 2 * i and 2 * i + 1. InitLayout and the label
// handlers both depend on this pairing.
constexpr std::array<const char*, 6> kDescriptions = {
    "Ermittelt die häufigen Zahlen", "der Folgewoche",
    "Ermittelt die seltenen Zahlen", "der Folgewoche",
    "Weder Häufige noch Ausbleiber", "der Folgewoche"};

}  // namespace

fErPrognose::fErPrognose(AppState& state, ZpApp& app, finalcut::FWidget* parent)
    : DeterminationWindow{state, app, parent} {
  InitLayout();
  InitCallbacks();
}

finalcut::FWidget& fErPrognose::FirstFocus() {
  return oPrognoseart[kRareOption];
}

void fErPrognose::InitLayout() {
  setText("Prognose");
  setGeometry(CentredPosition(*getParentWidget(), kWidth, kHeight),
              {kWidth, kHeight}, false);
  rPrognoseart.setGeometry({2, 1}, {58, 8}, false);
  for (int i = 0; i < 3; ++i) {
    // Options stand two rows apart to leave space for their descriptions: option 1 sits in row 3,
    // with labels 2 and 3 in rows 3 and 4.
    oPrognoseart[i].setGeometry({1, 1 + 2 * i}, {24, 1}, false);
    for (int line = 0; line < 2; ++line) {
      ClickLabel& label = Bezeichnung1[2 * i + line];
      label.setText(Wide(kDescriptions[2 * i + line]));
      label.setGeometry({26, 1 + 2 * i + line}, {29, 1}, false);
    }
  }
  // Set by hand, because FollowChoice is attached only later in InitCallbacks and the member
  // starts at 0.
  kind_option_ = kRareOption;
  oPrognoseart[kRareOption].setChecked();
  bzFortschritt.setGeometry({2, 10}, {kPrognosisBarWidth, 1}, false);
  SetProgressLabel(bzFortschritt);
  bOK.setGeometry({12, 11}, {12, 1}, false);
  bAbbrechen.setGeometry({34, 11}, {13, 1}, false);
  for (finalcut::FButton* button : {&bOK, &bAbbrechen})
    button->unsetShadow();
}

void fErPrognose::InitCallbacks() {
  SetAbortButton(bAbbrechen);
  bOK.addCallback("clicked", [this] { cb_bOKClicked(); });
  SetStartHandler([this] { cb_bOKClicked(); });
  for (OptionButton& option : oPrognoseart)
    option.SetStartHandler([this] { cb_bOKClicked(); });
  for (int i = 0; i < 6; ++i) {
    // Integer division leads from a label back to its option: labels 2 and 3 both give 1.
    Bezeichnung1[i].SetClickHandler([this, i] { SelectKind(i / 2); });
    Bezeichnung1[i].SetDoubleClickHandler([this, i] {
      SelectKind(i / 2);
      cb_bOKClicked();
    });
  }
  FollowChoice(oPrognoseart, kind_option_);
}

// Makes a click on a description act like a click on its option, keeping the field and the checked
// button in step.
void fErPrognose::SelectKind(int option) {
  kind_option_ = option;
  oPrognoseart[option].setChecked();
  rPrognoseart.redraw();
}

void fErPrognose::cb_bOKClicked() {
  // Covers the third option, index 2; the branches below handle 0 and 1.
  PrognosisKind kind = PrognosisKind::kBalanced;
  if (kind_option_ == 0)
    kind = PrognosisKind::kFrequent;
  else if (kind_option_ == 1)
    kind = PrognosisKind::kRare;
  // The kind is captured by value, so a selection made during the run does not affect it.
  RunEngine([this, kind](EngineHost& host) {
    // The field stays empty while the followers are counted.
    ClearNumberField(state());
    // Brings the number window up to date with the cleared field before the computation starts.
    app().number_window().EvaluateMarkedRow();
    MarkRow(ComputePrognosis(state(), kind, host));
  });
}

void PrognosisCommand(CommandId id, ZpApp& app) {
  const CommandFrame frame{
      app, id, "Prognostiziert Zahlenreihen gemäß der Vergangenheit"};
  if (frame.Refused())
    return;
  RunPerUseDialog<fErPrognose>(
      app,
      [&app](fErPrognose& dialog) {
        RunModal(app, dialog, &dialog.FirstFocus());
      },
      app.state(), app);
}

}  // namespace zp
