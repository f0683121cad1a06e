#include "ui/maintenance/fEdZahlen.h"

#include "core/number_format.h"
#include "maintenance/draw_entry.h"
#include "ui/shell/command_frame.h"
#include "ui/shell/fStZahlen.h"
#include "ui/shell/zp_app.h"
#include "ui/widgets/run_modal.h"

namespace zp {

fEdZahlen::fEdZahlen(AppState& state, ModalHost& host,
                     finalcut::FWidget* parent)
    : DrawFieldsDialog{state, host, "Reihe editieren", parent} {
  InitCallbacks();
}

void fEdZahlen::InitCallbacks() {
  for (int i = 0; i < kFieldCount; ++i) {
    finalcut::FWidget* up =
        i == 0 ? static_cast<finalcut::FWidget*>(&bAbbrechen) : &Field(i - 1);
    finalcut::FWidget* down = i == kFieldCount - 1
                                  ? static_cast<finalcut::FWidget*>(&bOK)
                                  : &Field(i + 1);
    Field(i).SetFocusTargets(up, down);
    if (i >= kFirstNumber)
      Field(i).SetEnterHandler([this, i] { cb_tZahlEntered(i); });
  }
  Field(kWeek).SetChangeHandler([this] { cb_tDatumChanged(); });
  Field(kYear).SetChangeHandler([this] { cb_tDatumChanged(); });
  bOK.addCallback("clicked", [this] { cb_bOKClicked(); });
  bAbbrechen.addCallback("clicked", [this] { hide(); });
}

bool fEdZahlen::Correct(const WeekYear& proposed) {
  SetFieldText(kWeek, WeekFieldText(proposed.week));
  SetFieldText(kYear, FormatYear2(proposed.year_code));
  cb_tDatumChanged();
  RunDialog(&Field(kWeek));
  return Stored();
}

void fEdZahlen::cb_tDatumChanged() {
  const FoundDraw draw =
      FindDraw(state(), Field(kWeek).Value(0), Field(kYear).Value(0));
  for (int i = 0; i < 6; ++i)
    SetFieldText(kFirstNumber + i, NumberFieldText(draw.numbers[i]));
  SetFieldText(kZusatzzahl, ZusatzzahlFieldText(draw.zusatzzahl));
}

void fEdZahlen::cb_tZahlEntered(int field) {
  CheckOnEntry(field, [this] {
    if (FieldText(kFirstNumber).empty())
      Message(kOnlyExistingDrawsMessage);
  });
}

void fEdZahlen::cb_bOKClicked() {
  const DrawInput input = ReadInput();
  TakeOutcome(CorrectDraw(state(), input), input);
}

void CorrectDrawCommand(CommandId id, ZpApp& app) {
  const CommandFrame frame{app, id, "Berichtigen einer Ziehung",
                           NeedsDraws::kNo};
  AppState& state = app.state();
  const bool stored = RunPerUseDialog<fEdZahlen>(
      app,
      [&state](fEdZahlen& dialog) {
        return dialog.Correct(ProposedEditDate(state));
      },
      state, app);
  if (stored)
    ApplyCorrectedDraw(state);
  app.number_window().EvaluateMarkedRow();
}

}  // namespace zp
