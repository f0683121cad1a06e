#ifndef ZP_UI_FSTZAHLEN_H_
#define ZP_UI_FSTZAHLEN_H_

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <final/final.h>

#include "core/app_state.h"
#include "ui/click_label.h"
#include "ui/hit_count_panel.h"
#include "ui/number_field.h"

namespace zp {

class fStZahlen;

// The three lower panels (hit rows, week graph, information) share one
// place of the window. Their own file builds them inside `area` and hands
// this object to the window, which calls it at the moments below.
class ResultPanels {
 public:
  virtual ~ResultPanels() = default;
  // Empties the three pictures.
  virtual void Clear() = 0;
  // After a scoring pass: hit-list scroll bar to 0, row info, hit rows,
  // week graph.
  virtual void Redraw() = 0;
  // "&Grafik"/"&Reihen" and the keys G and R.
  virtual void ToggleGraphPanel() {}
  // "&Info" and the key I.
  virtual void ShowInfoPanel() {}
  // Back to the hit-row list when the information panel is shown.
  virtual void LeaveInfoPanel() {}
  // The Zeigen menu chose the class of this text ("drei Treffer").
  virtual void SetClassText(std::string_view /*class_text*/) {}
  // Page Up, Page Down, Home and End typed on the window's buttons.
  virtual void ScrollResultPanel(finalcut::FKey /*key*/) {}
  // The field colours changed.
  virtual void ApplyColours() {}
};

using ResultPanelFactory = std::function<std::unique_ptr<ResultPanels>(
    fStZahlen& window, finalcut::FWidget& area)>;
// Set once, at static initialisation or before the window is built.
void SetResultPanelFactory(ResultPanelFactory factory);
struct ResultPanelRegistration {
  explicit ResultPanelRegistration(ResultPanelFactory factory);
};

// "&KombiNr" and the key K; runs with the busy mark set.
void SetKombiNrQuery(std::function<void()> query);

// The always-open number-field window below the menu bar: title line,
// number field, hit counts, the lower panels, four buttons, the progress
// line and the help line.
class fStZahlen final : public finalcut::FWindow {
 public:
  static constexpr int kLowerPanelLeft = 34;  // 1-based window columns
  static constexpr int kLowerPanelTop = 8;
  static constexpr int kLowerPanelWidth = 44;
  static constexpr int kLowerPanelHeight = 12;

  fStZahlen(AppState& state, finalcut::FWidget* parent);
  ~fStZahlen() override;

  // The evaluation refresh (see command_frame.h).
  void EvaluateMarkedRow();
  void UpdateStatusLine();
  // Hit counts "...." and the pictures emptied.
  void ClearResultPanels();
  // The hit counts and the lower panels from the last scoring pass, as
  // EvaluateMarkedRow ends (without scoring again).
  void RedrawResultPanels();
  void RefreshNumberField();
  // Field colours onto the field, the counts and the panels; theme colours
  // onto the status lines.
  void ApplyColours();

  void SetHelpLine(std::string_view text);
  // bzHilfe := the idle text of the last status line update.
  void RestoreHelpLine();
  void SetProgressText(std::string_view text);
  void RestoreProgressLine();
  // Writes what was drawn to the terminal now, for work that lets no
  // events run.
  void ShowOnTerminal() { forceTerminalUpdate(); }
  const std::string& IdleHelpText() const { return idle_help_; }

  // Mark states and the busy mark (Tag "SP" of bKombiNr).
  void ToggleNumber(int n);
  void ConfirmClearNumberField();
  bool IsBusy() const { return busy_; }
  void SetBusy(bool busy) { busy_ = busy; }

  finalcut::FWidget& LowerPanelArea() { return lower_area_; }
  ResultPanels* Panels() { return panels_.get(); }
  finalcut::FButton& GraphButton() { return bGrafik; }
  // The focus target of every click in the window.
  finalcut::FButton& KombiNrButton() { return bKombiNr; }
  // Builds the lower panels from the registered factory.
  void CreateResultPanels();

  void onKeyPress(finalcut::FKeyEvent* ev) override;
  void onTimer(finalcut::FTimerEvent* ev) override;
  void onWindowActive(finalcut::FEvent* ev) override;
  void onWindowInactive(finalcut::FEvent* ev) override;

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
  std::unique_ptr<ResultPanels> panels_;

  std::string idle_help_;
  std::string key_buffer_;  // NumberKeyBuffer: the first typed digit
  std::deque<int> pending_digits_;
  bool handling_digits_ = false;
  int zeit_timer_ = 0;  // Zeit; 0 while off
  bool busy_ = false;
};

}  // namespace zp

#endif  // ZP_UI_FSTZAHLEN_H_
