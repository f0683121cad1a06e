#ifndef ZP_UI_SHELL_FSTZAHLEN_H_
#define ZP_UI_SHELL_FSTZAHLEN_H_

#include <chrono>
#include <deque>
#include <string>
#include <string_view>

#include <final/final.h>

#include "core/app_state_fwd.h"
#include "core/engine_host.h"
#include "ui/shell/number_field.h"
#include "ui/shell/result_panels.h"
#include "ui/widgets/always_open_window.h"
#include "ui/widgets/click_label.h"
#include "ui/widgets/hit_count_panel.h"

namespace zp {

class fStZahlen;
class ZpApp;

// The host for work started from the main window (loading, saving): it
// pumps no events (only an engine window does); help and progress texts go
// to the number-field window's status lines at once.
class StatusLineHost final : public EngineHost {
 public:
  explicit StatusLineHost(fStZahlen& window) : window_{window} {}

  void SetHelpLine(std::string_view text) override;
  void SetProgressText(std::string_view text) override;

 private:
  void ShowNow();

  fStZahlen& window_;
  std::chrono::steady_clock::time_point last_shown_{};
};

// The always-open number-field window below the menu bar: title line,
// number field, hit counts, the lower panels, four buttons, the progress
// line and the help line.
class fStZahlen final : public AlwaysOpenWindow {
 public:
  static constexpr int kLowerPanelLeft = 34;  // 1-based window columns
  static constexpr int kLowerPanelTop = 8;
  static constexpr int kLowerPanelWidth = 44;
  static constexpr int kLowerPanelHeight = 12;

  fStZahlen(AppState& state, ZpApp& app, finalcut::FWidget* parent);
  ~fStZahlen() override;

  // The evaluation refresh: repaints the number field from the mark state
  // (as RefreshNumberField does), reads it, clears the result panels,
  // scores the marked row, updates the status line and redraws every panel.
  // Run it after any change of the marked row, the range, the number range
  // or the store.
  void EvaluateMarkedRow();
  // Title line, help line and clipboard/memory line from the current state.
  void UpdateStatusLine();
  // Hit counts "...." and the pictures emptied.
  void ClearResultPanels();
  // The hit counts and the lower panels from the last scoring pass, as
  // EvaluateMarkedRow ends (without scoring again).
  void RedrawResultPanels();
  // Repaints the number field from AppState::MarkState, enables 1..N and
  // disables the rest (after a load, a new file or ApplyNumberRange).
  void RefreshNumberField();
  // The row an engine tests, in the number field; the marks stay.
  void ShowRowUnderTest(const NumberMask& row);
  // Field colours onto the field, the counts and the panels; theme colours
  // onto the status lines.
  void ApplyColours();

  // The help line (bzHilfe) and the progress line (bzFortschritt).
  void SetHelpLine(std::string_view text);
  // bzHilfe := the idle text of the last status line update.
  void RestoreHelpLine();
  void SetProgressText(std::string_view text);
  void RestoreProgressLine();
  // Writes what was drawn to the terminal now, for work that lets no
  // events run.
  void ShowOnTerminal() { forceTerminalUpdate(); }
  const std::string& IdleHelpText() const { return idle_help_; }
  // The host of loading and saving.
  EngineHost& status_host() { return status_host_; }

  // Mark states and the busy mark (Tag "SP" of bKombiNr).
  void ToggleNumber(int n);
  void ConfirmClearNumberField();
  bool IsBusy() const { return busy_; }
  void SetBusy(bool busy) { busy_ = busy; }

  HitResultPanels& Panels() { return panels_; }
  // The focus target of every click in the window.
  finalcut::FButton& KombiNrButton() { return bKombiNr; }

  void onKeyPress(finalcut::FKeyEvent* ev) override;
  void onTimer(finalcut::FTimerEvent* ev) override;

 protected:
  finalcut::FWidget& DefaultFocus() override { return bKombiNr; }

 private:
  void InitLayout();
  void InitCallbacks();
  // True when the key was one of the window's own.
  bool HandleFieldKey(finalcut::FKey key);
  // Digits typed while the field is busy wait and follow in order.
  void TypeDigit(int digit);
  void HandlePendingDigits();
  void HandleDigit(int digit);
  void StopKeyTimer();
  void KombiNrQuery();
  void SelectHitClassFromPanel(int code);

  AppState& state_;
  ZpApp& app_;
  StatusLineHost status_host_{*this};
  ClickLabel Bezeichnung1{this};
  NumberField bdZahlenFeld{this};
  HitCountPanel rTreffer0{this};
  finalcut::FWidget lower_area_{this};
  finalcut::FButton bLoeschen{"&Löschen", this};
  finalcut::FButton bGrafik{"&Grafik", this};
  finalcut::FButton bInfo{"&Info", this};
  finalcut::FButton bKombiNr{"&KombiNr", this};
  ClickLabel bzFortschritt{this};
  ClickLabel Bezeichnung2{this};
  ClickLabel bzHilfe{this};
  HitResultPanels panels_{lower_area_,
                          {kLowerPanelWidth, kLowerPanelHeight},
                          state_,
                          bGrafik,
                          bKombiNr};

  std::string idle_help_;
  std::string key_buffer_;  // NumberKeyBuffer: the first typed digit
  std::deque<int> pending_digits_;
  bool handling_digits_ = false;
  int zZeit = 0;  // the key timer Zeit; 0 while off
  bool busy_ = false;
};

}  // namespace zp

#endif  // ZP_UI_SHELL_FSTZAHLEN_H_
