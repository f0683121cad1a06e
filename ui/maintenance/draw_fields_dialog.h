#ifndef ZP_UI_MAINTENANCE_DRAW_FIELDS_DIALOG_H_
#define ZP_UI_MAINTENANCE_DRAW_FIELDS_DIALOG_H_

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include <final/final.h>

#include "maintenance/draw_entry.h"
#include "ui/widgets/count_box.h"
#include "ui/widgets/draw_field.h"
#include "ui/widgets/frame_box.h"
#include "ui/widgets/label.h"
#include "ui/widgets/run_modal.h"

namespace zp {

// What the add and the correction dialog share: week, year, six numbers
// and the Zusatzzahl in a frame, "&OK" and "&Abbrechen". Whether the
// dialog stored a draw is its result.
class DrawFieldsDialog : public RedrawingDialog {
 public:
  DrawFieldsDialog(AppState& state, ModalHost& host, std::string_view caption,
                   finalcut::FWidget* parent);

  bool Stored() const { return stored_; }
  // The date of the stored draw (two-digit year).
  int StoredWeek() const { return stored_input_.week; }
  int StoredYear() const { return stored_input_.year; }

 protected:
  static constexpr int kWeek = 0;
  static constexpr int kYear = 1;
  static constexpr int kFirstNumber = 2;
  static constexpr int kZusatzzahl = 8;
  static constexpr int kFieldCount = 9;

  AppState& state() const { return state_; }
  ModalHost& host() const { return host_; }
  DrawField& Field(int i) { return tEin[static_cast<std::size_t>(i)]; }
  std::string FieldText(int i) const;
  void SetFieldText(int i, std::string_view text);
  DrawInput ReadInput() const;
  // Shows the refusal of a store; true when the draw was stored, and then
  // the dialog is hidden.
  bool TakeOutcome(StoreOutcome outcome, const DrawInput& input);
  // A message box over the dialog. The focus it gives back to a field does
  // not count as entering that field, so a message shown on entry never
  // repeats by itself.
  void Message(std::string_view text, std::string_view title = "");
  // Runs check once the focus change that entered field i is over, and only
  // when the field still has the focus then: a message box never opens
  // inside a focus change.
  void CheckOnEntry(int i, std::function<void()> check);
  // Shows the dialog modally with the focus on first_focus.
  void RunDialog(finalcut::FWidget* first_focus);

  void onTimer(finalcut::FTimerEvent* ev) override;

  finalcut::FButton bOK{"&OK", this};
  finalcut::FButton bAbbrechen{"&Abbrechen", this};

 private:
  void InitLayout(std::string_view caption);

  AppState& state_;
  ModalHost& host_;
  FrameBox rEin{"", this};
  Label bdLinie{this};
  std::array<Label, 9> bzEin{
      Label{"&Woche   :", this}, Label{"&Jahr    :", this},
      Label{"&1. Zahl :", this}, Label{"&2. Zahl :", this},
      Label{"&3. Zahl :", this}, Label{"&4. Zahl :", this},
      Label{"&5. Zahl :", this}, Label{"&6. Zahl :", this},
      Label{"&Zu-Zahl :", this}};
  std::array<DrawField, 9> tEin{
      DrawField{this}, DrawField{this}, DrawField{this},
      DrawField{this}, DrawField{this}, DrawField{this},
      DrawField{this}, DrawField{this}, DrawField{this}};

  bool stored_ = false;
  DrawInput stored_input_;
  bool in_message_ = false;
  std::function<void()> deferred_;
  int timer_id_ = 0;
};

}  // namespace zp

#endif  // ZP_UI_MAINTENANCE_DRAW_FIELDS_DIALOG_H_
