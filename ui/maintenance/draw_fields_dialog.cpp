/*
 * Gives the dialogs derived from it their shared fields, their modal run and a way to check a
 * field after it was entered. A derived dialog reads the fields with ReadInput and passes the
 * outcome of storing to TakeOutcome, which either shows the refusal or records the draw and hides
 * the dialog. CheckOnEntry puts a check off to a timer tick, and in_message_ keeps focus changes
 * caused by a message box from starting another one.
 */
#include "ui/maintenance/draw_fields_dialog.h"

#include "ui/widgets/message_box.h"
#include "ui/widgets/wide_text.h"

namespace zp {
namespace {

using finalcut::FPoint;
using finalcut::FSize;

constexpr int kWidth = 30;
constexpr int kHeight = 17;
constexpr int kLabelColumn = 5;
constexpr int kFieldColumn = 16;
constexpr int kFieldWidth = 4;  // two characters inside the box's margin
constexpr int kButtonRow = 14;

// Client row of each field: week and year, the line, then the numbers.
int FieldRow(int i) {
  // Fields 0 and 1 land on rows 2 and 3, row 4 is left for the line, and fields 2 to 8 take rows 5
  // to 11.
  return i < 2 ? 2 + i : 3 + i;
}

}  // namespace

DrawFieldsDialog::DrawFieldsDialog(AppState& state, ModalHost& host,
                                   std::string_view caption,
                                   finalcut::FWidget* parent)
    : RedrawingDialog{parent}, state_{state}, host_{host} {
  InitLayout(caption);
}

void DrawFieldsDialog::InitLayout(std::string_view caption) {
  setText(Wide(caption));
  setGeometry(CentredPosition(*getParentWidget(), kWidth, kHeight),
              FSize{kWidth, kHeight}, false);
  rEin.setGeometry(FPoint{3, 1}, FSize{24, 12}, false);
  bdLinie.setGeometry(FPoint{4, 4}, FSize{22, 1}, false);
  bdLinie.setText(finalcut::FString(22, L'─'));
  for (int i = 0; i < kFieldCount; ++i) {
    auto& label = bzEin[static_cast<std::size_t>(i)];
    label.setGeometry(FPoint{kLabelColumn, FieldRow(i)}, FSize{10, 1}, false);
    label.setAccelWidget(&Field(i));
    Field(i).setGeometry(FPoint{kFieldColumn, FieldRow(i)},
                         FSize{kFieldWidth, 1}, false);
    Field(i).setText("00");
  }
  bOK.setGeometry(FPoint{3, kButtonRow}, FSize{10, 1}, false);
  bAbbrechen.setGeometry(FPoint{15, kButtonRow}, FSize{13, 1}, false);
  bOK.unsetShadow();
  bAbbrechen.unsetShadow();
}

std::string DrawFieldsDialog::FieldText(int i) const {
  return tEin[static_cast<std::size_t>(i)].getText().toString();
}

void DrawFieldsDialog::SetFieldText(int i, std::string_view text) {
  Field(i).setText(Wide(text));
  Field(i).redraw();
}

DrawInput DrawFieldsDialog::ReadInput() const {
  DrawInput input;
  const auto value = [this](int i) {
    return tEin[static_cast<std::size_t>(i)].Value(0);
  };
  input.week = value(kWeek);
  input.year = value(kYear);
  for (int i = 0; i < 6; ++i)
    input.numbers[static_cast<std::size_t>(i)] = value(kFirstNumber + i);
  input.zusatzzahl = value(kZusatzzahl);
  return input;
}

bool DrawFieldsDialog::TakeOutcome(StoreOutcome outcome,
                                   const DrawInput& input) {
  if (outcome != StoreOutcome::kStored) {
    Message(OutcomeMessage(outcome), OutcomeTitle(outcome));
    return false;
  }
  stored_ = true;
  // Kept only on success, so a refused entry never changes the date the caller reads.
  stored_input_ = input;
  hide();
  return true;
}

void DrawFieldsDialog::Message(std::string_view text, std::string_view title) {
  in_message_ = true;
  ShowMessage(host_, text, MsgButtons::kOk, title);
  in_message_ = false;
}

void DrawFieldsDialog::CheckOnEntry(int i, std::function<void()> check) {
  if (in_message_)
    return;
  // A newer entry replaces the waiting check while the timer keeps running: moving from field 2 to
  // field 3 before the tick checks field 3 alone.
  deferred_ = [this, i, check = std::move(check)] {
    if (Field(i).hasFocus())
      check();
  };
  if (timer_id_ == 0)
    timer_id_ = addTimer(1);
}

void DrawFieldsDialog::onTimer(finalcut::FTimerEvent* ev) {
  if (ev->getTimerId() != timer_id_)
    return;
  // The timer and deferred_ are reset before the action runs, since it may open a message box with
  // its own event loop or schedule a new check. Moving the action to a local keeps it alive if
  // deferred_ is set again meanwhile.
  delTimer(timer_id_);
  timer_id_ = 0;
  auto action = std::move(deferred_);
  deferred_ = nullptr;
  if (action && isShown())
    action();
}

void DrawFieldsDialog::RunDialog(finalcut::FWidget* first_focus) {
  // The dialog can be run again, so a draw stored last time must not count for this run.
  stored_ = false;
  RunModal(host_, *this, first_focus);
  // A check still waiting when the dialog closes is dropped, or it could fire in the next showing.
  if (timer_id_ != 0) {
    delTimer(timer_id_);
    timer_id_ = 0;
  }
  deferred_ = nullptr;
}

}  // namespace zp
