/*
 * Runs the colour dialog and carries its result into the program. Toggling an option writes into
 * the shared settings at once, so cancelling relies on the copy the command takes before the
 * dialog is built. The dialog also keeps one chosen index per group: InitLayout fills them from
 * the stored choices, the toggle callbacks follow the buttons, and Close writes them back on OK.
 * After OK the command applies the colours, offers to save them and evaluates the marked row
 * again.
 */
#include "ui/shell/fFarben.h"

#include <string>

#include "core/error_text.h"
#include "core/text_width.h"
#include "ui/shell/command_frame.h"
#include "ui/shell/fStZahlen.h"
#include "ui/shell/window_colours.h"
#include "ui/shell/zp_app.h"
#include "ui/widgets/colours.h"
#include "ui/widgets/message_box.h"
#include "ui/widgets/run_modal.h"
#include "ui/widgets/wide_text.h"

namespace zp {
namespace {

constexpr int kWidth = 62;
constexpr int kHeight = 16;
constexpr int kGroupWidth = 18;
constexpr int kOptionWidth = 14;
// One row per option and two for the frame: nine options give 11, which puts the buttons on row
// 13.
constexpr int kGroupHeight = static_cast<int>(kColourOptions.size()) + 2;

}  // namespace

void ColoursCommand(CommandId id, ZpApp& app) {
  const CommandFrame frame{app, id, app.number_window().IdleHelpText(),
                           NeedsDraws::kNo};
  if (frame.Refused())
    return;
  AppState& state = app.state();
  // Must be copied before the dialog exists: its constructor already calls the choosers on
  // state.Colours.
  const ColourSettings before = state.Colours;
  const bool confirmed = RunPerUseDialog<fFarben>(
      app,
      [&app](fFarben& dialog) {
        RunModal(app, dialog, &dialog.FirstFocus());
        return dialog.Confirmed();
      },
      state.Colours);
  state.HelpTopic = "Inhalt";
  if (!confirmed) {
    // Undoes every choice tried in the dialog; nothing is applied, saved or evaluated on this
    // path.
    state.Colours = before;
    return;
  }
  ApplyColours(app);
  if (ShowMessage(app, "Farbeinstellung speichern?", MsgButtons::kYesNo) ==
      MsgAnswer::kYes) {
    // A failed write is only reported: the colours stay in force for this run and the evaluation
    // below still happens.
    try {
      WriteColourIni(kColourIniName, state.Colours);
    } catch (const FileError& error) {
      ShowErrorMessage(app, error.what());
    }
  }
  app.number_window().EvaluateMarkedRow();
}

fFarben::fFarben(ColourSettings& colours, finalcut::FWidget* parent)
    : FDialog{parent}, colours_{colours} {
  // The order matters: InitLayout checks the stored options while no callback is attached yet, so
  // Select has to call the chooser itself.
  InitLayout();
  InitCallbacks();
}

void fFarben::InitLayout() {
  setText("Farbeinstellung");
  setGeometry(CentredPosition(*getParentWidget(), kWidth, kHeight),
              {kWidth, kHeight}, false);
  PlaceGroup(Rahmen1, oBildFarbe, 2);
  PlaceGroup(Rahmen2, oTitelFarbe, 2 + kGroupWidth + 2);
  // The groups start at columns 2, 22 and 42; the last one ends at column 59, inside the width of
  // 62.
  PlaceGroup(Rahmen3, oMenueFarbe, 2 + 2 * (kGroupWidth + 2));
  bOK.setGeometry({6, kGroupHeight + 2}, {10, 1}, false);
  bStandart.setGeometry({24, kGroupHeight + 2}, {12, 1}, false);
  bAbbrechen.setGeometry({44, kGroupHeight + 2}, {13, 1}, false);
  for (finalcut::FButton* button : {&bOK, &bStandart, &bAbbrechen})
    button->unsetShadow();
  SelectChoices(colours_.FieldChoice, colours_.TitleChoice,
                colours_.MenuChoice);
}

void fFarben::PlaceGroup(finalcut::FButtonGroup& group, Options& options,
                         int x) {
  group.setGeometry({x, 1}, {kGroupWidth, kGroupHeight}, false);
  for (std::size_t k = 0; k < options.size(); ++k) {
    options[k].setGeometry({2, static_cast<int>(k) + 1}, {kOptionWidth, 1},
                           false);
  }
}

void fFarben::InitCallbacks() {
  ChooseOnToggle(oBildFarbe, ChooseFieldColour, field_chosen_);
  ChooseOnToggle(oTitelFarbe, ChooseTitleColour, title_chosen_);
  ChooseOnToggle(oMenueFarbe, ChooseMenuColour, menu_chosen_);
  bOK.addCallback("clicked", [this] { Close(true); });
  bAbbrechen.addCallback("clicked", [this] { Close(false); });
  // Standard selects and applies the default colours but leaves the dialog open, so they can still
  // be cancelled.
  bStandart.addCallback("clicked", [this] {
    SelectChoices(kStandardFieldChoice, kStandardTitleChoice,
                  kStandardMenuChoice);
    FirstFocus().setFocus();
    redraw();
  });
}

void fFarben::ChooseOnToggle(Options& options, Chooser choose, int& chosen) {
  FollowChoice(options, chosen);
  for (std::size_t k = 0; k < options.size(); ++k) {
    ColourOptionButton& option = options[k];
    // The signal comes from the option that goes off as well as from the one that goes on; only
    // the checked one may apply its colour. k is captured by value because the loop variable is
    // gone when the callback runs.
    option.addCallback("toggled", [this, &option, choose, k] {
      if (option.isChecked())
        choose(colours_, static_cast<int>(k));
    });
  }
}

// Selecting applies the element even when it was selected already.
void fFarben::Select(Options& options, Chooser choose, int k, int& chosen) {
  // A stored choice outside the list, such as -1, falls back to the first option, which also keeps
  // the index usable for FirstFocus.
  if (k < 0 || k >= static_cast<int>(options.size()))
    k = 0;
  chosen = k;
  options[static_cast<std::size_t>(k)].setChecked();
  choose(colours_, k);
}

void fFarben::SelectChoices(int field, int title, int menu) {
  Select(oBildFarbe, ChooseFieldColour, field, field_chosen_);
  Select(oTitelFarbe, ChooseTitleColour, title, title_chosen_);
  Select(oMenueFarbe, ChooseMenuColour, menu, menu_chosen_);
}

finalcut::FWidget& fFarben::FirstFocus() {
  return oBildFarbe[static_cast<std::size_t>(field_chosen_)];
}

void fFarben::Close(bool confirmed) {
  // Set before hiding, because the command reads it once the modal run is over. It starts as
  // false, so a dialog that ends without Close counts as cancelled.
  confirmed_ = confirmed;
  if (confirmed) {
    colours_.FieldChoice = field_chosen_;
    colours_.TitleChoice = title_chosen_;
    colours_.MenuChoice = menu_chosen_;
  }
  hide();
}

}  // namespace zp
