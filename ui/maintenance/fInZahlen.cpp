#include "ui/maintenance/fInZahlen.h"

#include "core/draw_store.h"
#include "core/number_format.h"
#include "maintenance/draw_entry.h"
#include "ui/shell/command_frame.h"
#include "ui/shell/fStZahlen.h"
#include "ui/shell/zp_app.h"
#include "ui/widgets/key_kinds.h"
#include "ui/widgets/message_box.h"
#include "ui/widgets/run_modal.h"

namespace zp {

fInZahlen::fInZahlen(AppState& state, ModalHost& host,
                     finalcut::FWidget* parent)
    : DrawFieldsDialog{state, host, "Reihe hinzufügen", parent} {
  InitCallbacks();
}

void fInZahlen::InitCallbacks() {
  Field(kWeek).SetLeaveHandler([this] { cb_tWocheLeft(); });
  Field(kZusatzzahl).SetEnterHandler([this] { cb_tZusatzzahlEntered(); });
  bOK.addCallback("clicked", [this] { cb_bOKClicked(); });
  bAbbrechen.addCallback("clicked", [this] { hide(); });
}

bool fInZahlen::Add(const WeekYear& proposed, const Row& numbers) {
  proposed_ = proposed;
  for (int i = 0; i < kFieldCount; ++i)
    Field(i).setDisable();
  const bool week_open = proposed.week == kWeeksPerYear;
  if (week_open)
    Field(kWeek).setEnable();
  Field(kZusatzzahl).setEnable();
  SetFieldText(kWeek, FormatNumber2(proposed.week));
  SetFieldText(kYear, FormatYear2(proposed.year_code));
  for (int i = 0; i < 6; ++i)
    SetFieldText(kFirstNumber + i, FormatNumber2(numbers[i]));
  SetFieldText(kZusatzzahl, "");
  SetFocusTargets();
  RunDialog(week_open ? &Field(kWeek) : &Field(kZusatzzahl));
  return Stored();
}

void fInZahlen::SetFocusTargets() {
  DrawField& week = Field(kWeek);
  DrawField& zusatz = Field(kZusatzzahl);
  const bool week_open = week.isEnabled();
  week.SetFocusTargets(&bAbbrechen, &zusatz);
  zusatz.SetFocusTargets(
      week_open ? static_cast<finalcut::FWidget*>(&week) : &bAbbrechen, &bOK);
}

// After a refusal the date must change: the week field when it can, else
// "&Abbrechen", never the Zusatzzahl field that would ask again.
finalcut::FWidget* fInZahlen::RefusalFocus() {
  DrawField& week = Field(kWeek);
  return week.isEnabled() ? static_cast<finalcut::FWidget*>(&week)
                          : &bAbbrechen;
}

void fInZahlen::cb_tWocheLeft() {
  const int year_code = YearCodeAfterWeekEntry(PaddedOnLeave(FieldText(kWeek)),
                                               proposed_.year_code);
  SetFieldText(kYear, FormatYear2(year_code));
}

void fInZahlen::cb_tZusatzzahlEntered() {
  CheckOnEntry(kZusatzzahl, [this] {
    const DrawInput input = ReadInput();
    if (!FindDraw(state(), input.week, input.year).found)
      return;
    Message(kOnlyNewDrawsMessage);
    MoveFocusTo(&Field(kZusatzzahl), RefusalFocus());
  });
}

void fInZahlen::cb_bOKClicked() {
  // The year follows the week also when OK is chosen from the week field.
  if (Field(kWeek).isEnabled())
    cb_tWocheLeft();
  const DrawInput input = ReadInput();
  const StoreOutcome outcome = AddNewDraw(state(), input);
  if (!TakeOutcome(outcome, input) && outcome == StoreOutcome::kDrawExists)
    MoveFocusTo(&bOK, RefusalFocus());
}

void AddDrawCommand(CommandId id, ZpApp& app) {
  const CommandFrame frame{app, id, "Aufnehmen einer Ziehung", NeedsDraws::kNo};
  AppState& state = app.state();
  ReadNumberField(state);
  if (state.MarkedCount != 6) {
    ShowMessage(app, kSixNumbersMessage);
    return;
  }
  if (!CanAddAfterRangeEnd(state)) {
    ShowMessage(app, kLastWeekMessage, MsgButtons::kOk, kEntryErrorTitle);
    return;
  }
  fInZahlen& dialog = KeptDialog<fInZahlen>(app, state, app);
  if (!dialog.Add(ProposedAddDate(state), MarkedRow(state)))
    return;
  ApplyAddedDraw(state, dialog.StoredWeek(), dialog.StoredYear());
  app.number_window().EvaluateMarkedRow();
}

}  // namespace zp
