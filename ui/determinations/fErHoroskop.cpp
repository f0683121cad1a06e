/*
 * Asks for a star sign and marks the numbers computed for it. The dialog only records a choice:
 * Choose copies selected_sign_ to chosen_ and hides the window, while cancelling hides it with
 * chosen_ still at -1. HoroscopeCommand does the work after the dialog has closed, from computing
 * the numbers to marking and evaluating them.
 */
#include "ui/determinations/fErHoroskop.h"

#include "core/draw_store.h"
#include "determinations/horoscope.h"
#include "ui/shell/command_frame.h"
#include "ui/shell/fStZahlen.h"
#include "ui/shell/zp_app.h"
#include "ui/widgets/default_button.h"
#include "ui/widgets/run_modal.h"
#include "ui/widgets/wide_text.h"

namespace zp {
namespace {

constexpr int kWidth = 46;
constexpr int kHeight = 13;
constexpr int kSignsPerColumn = 6;

}  // namespace

fErHoroskop::fErHoroskop(finalcut::FWidget* parent) : FDialog{parent} {
  InitLayout();
  InitCallbacks();
}

// The sign that InitLayout checks, so focus and selection start on the same option.
finalcut::FWidget& fErHoroskop::FirstFocus() {
  return oSternzeichen[kDefaultStarSign];
}

void fErHoroskop::InitLayout() {
  setText("Horoskop");
  setGeometry(CentredPosition(*getParentWidget(), kWidth, kHeight),
              {kWidth, kHeight}, false);
  Rahmen1.setGeometry({2, 1}, {30, 8}, false);
  for (int i = 0; i < 12; ++i) {
    // Fills the columns from top to bottom: sign 7 gives column 7 / 6 = 1 and row 7 % 6 = 1, so it
    // sits at x 15, y 2.
    oSternzeichen[i].setGeometry(
        {1 + 14 * (i / kSignsPerColumn), 1 + i % kSignsPerColumn}, {14, 1},
        false);
  }
  oSternzeichen[kDefaultStarSign].setChecked();
  bOK.setGeometry({33, 2}, {10, 1}, false);
  // A button clears the cell right of it: the border keeps its column.
  bAbbrechen.setGeometry({33, 5}, {11, 1}, false);
  for (finalcut::FButton* button : {&bOK, &bAbbrechen})
    button->unsetShadow();
}

void fErHoroskop::InitCallbacks() {
  bOK.addCallback("clicked", [this] { Choose(); });
  // Hides without touching chosen_, which is how the caller recognises a cancelled dialog.
  bAbbrechen.addCallback("clicked", [this] { hide(); });
  for (auto& sign : oSternzeichen)
    sign.SetStartHandler([this] { Choose(); });
  FollowChoice(oSternzeichen, selected_sign_);
}

// Enter chooses the selected sign, unless it is on "&Abbrechen".
void fErHoroskop::onKeyPress(finalcut::FKeyEvent* ev) {
  if (EnterRunsDefault(*ev, bAbbrechen.hasFocus(), [this] { Choose(); }))
    return;
  FDialog::onKeyPress(ev);
}

void fErHoroskop::Choose() {
  chosen_ = selected_sign_;
  hide();
}

void HoroscopeCommand(CommandId id, ZpApp& app) {
  const CommandFrame frame{app, id, "Prognostiziert persönliche Glückszahlen"};
  if (frame.Refused())
    return;
  // The choice is read inside the lambda, while the dialog is at hand; only the plain index leaves
  // it.
  const int sign =
      RunPerUseDialog<fErHoroskop>(app, [&app](fErHoroskop& dialog) {
        RunModal(app, dialog, &dialog.FirstFocus());
        return dialog.ChosenSign();
      });
  if (sign < 0)
    return;
  AppState& state = app.state();
  const auto determined =
      ComputeHoroscopeNumbers(state, SignNumberOf(sign), NullHost());
  // Without a result the marks stay as they were; the evaluation below runs in either case.
  if (determined)
    SetMarkedRow(state, determined->row);
  app.number_window().EvaluateMarkedRow();
}

}  // namespace zp
