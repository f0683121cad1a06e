/*
 * Turns clicks, keys and typed digits into marks in the shared AppState, scores the draws against
 * them and shows the results, panels and status lines. A typed digit goes into a queue, two digits
 * make a number, and that number takes the same path as a click on the field. The handlers that
 * change or query the marks hold busy_ while they work and drop calls that arrive meanwhile, but
 * digits stay queued. Each such handler therefore releases busy_ first and then works off the
 * queue.
 */
#include "ui/shell/fStZahlen.h"

#include "core/draw_store.h"
#include "core/hit_class.h"
#include "core/screen.h"
#include "core/system_info.h"
#include "core/text_width.h"
#include "output/clipboard.h"
#include "statistics/status_line.h"
#include "ui/determinations/fKombiEin.h"
#include "ui/shell/command_frame.h"
#include "ui/shell/zp_app.h"
#include "ui/widgets/key_kinds.h"
#include "ui/widgets/message_box.h"
#include "ui/widgets/wide_text.h"

namespace zp {
namespace {

using finalcut::FKey;

constexpr int kKeyTimeoutMs = 2000;
// The window fills the screen below the menu bar.
constexpr int kWindowRows = kScreenRows - 1;

// Clears the busy mark however the handler ends.
class BusyMark {
 public:
  explicit BusyMark(fStZahlen& window) : window_{window} {
    window_.SetBusy(true);
  }
  ~BusyMark() { window_.SetBusy(false); }
  // A copy would clear the mark at its own end while the handler was still running.
  BusyMark(const BusyMark&) = delete;
  BusyMark& operator=(const BusyMark&) = delete;

 private:
  fStZahlen& window_;
};

// Status labels are filled to their full width, so their colour spans the
// whole line.
finalcut::FString Filled(std::string_view text,
                         const finalcut::FWidget& label) {
  return Wide(PadRight(text, static_cast<int>(label.getWidth())));
}

}  // namespace

void StatusLineHost::SetHelpLine(std::string_view text) {
  window_.SetHelpLine(text);
  ShowNow();
}

void StatusLineHost::SetProgressText(std::string_view text) {
  window_.SetProgressText(text);
  ShowNow();
}

// Loading and saving let no events run, so their progress is written to the
// terminal here, at most every 50 ms: a slow medium still shows it, a fast
// one pays nothing.
void StatusLineHost::ShowNow() {
  const auto now = std::chrono::steady_clock::now();
  // The label has its new text already, so a skipped write only delays it: after a write at 0 ms,
  // a call at 20 ms is skipped and one at 60 ms writes the newest text. The steady clock keeps the
  // interval right when the system time is changed.
  if (now - last_shown_ < std::chrono::milliseconds(50))
    return;
  last_shown_ = now;
  window_.ShowOnTerminal();
}

fStZahlen::fStZahlen(AppState& state, ZpApp& app, finalcut::FWidget* parent)
    : AlwaysOpenWindow{parent}, state_{state}, app_{app} {
  InitLayout();
  InitCallbacks();
}

fStZahlen::~fStZahlen() {
  delOwnTimers();
}

void fStZahlen::InitLayout() {
  setGeometry({1, 1}, {kScreenColumns, kWindowRows}, false);
  Bezeichnung1.setGeometry({1, 1}, {kScreenColumns, 1}, false);
  bdZahlenFeld.setGeometry({4, 2}, {NumberField::kWidth, NumberField::kHeight},
                           false);
  rTreffer0.setGeometry({34, 2},
                        {HitCountPanel::kWidth, HitCountPanel::kHeight}, false);
  lower_area_.setGeometry({kLowerPanelLeft, kLowerPanelTop},
                          {kLowerPanelWidth, kLowerPanelHeight}, false);
  lower_area_.setFocusable(false);
  bLoeschen.setGeometry({34, 20}, {11, 3}, false);
  bGrafik.setGeometry({46, 20}, {10, 3}, false);
  bInfo.setGeometry({56, 20}, {10, 3}, false);
  bKombiNr.setGeometry({67, 20}, {11, 3}, false);
  for (finalcut::FButton* button : {&bLoeschen, &bGrafik, &bInfo, &bKombiNr})
    button->unsetShadow();
  // The two status lines end the window; the help line follows a gap.
  bzFortschritt.setGeometry({1, kWindowRows - 1}, {kScreenColumns, 1}, false);
  // Two blank cells in front of the help line; ApplyColours gives them its colours, so both read
  // as one bar. The help label starts at column 3 and is two cells narrower for them.
  Bezeichnung2.setGeometry({1, kWindowRows}, {2, 1}, false);
  bzHilfe.setGeometry({3, kWindowRows}, {kScreenColumns - 2, 1}, false);
  Bezeichnung2.setText("  ");
}

void fStZahlen::InitCallbacks() {
  bdZahlenFeld.SetClickHandler([this](int n) { ToggleNumber(n); });
  rTreffer0.SetClickHandler(
      [this](int code) { SelectHitClassFromPanel(code); });
  bLoeschen.addCallback("clicked", [this] { ConfirmClearNumberField(); });
  bGrafik.addCallback("clicked", [this] { panels_.ToggleGraphPanel(); });
  bInfo.addCallback("clicked", [this] { panels_.ShowInfoPanel(); });
  bKombiNr.addCallback("clicked", [this] { KombiNrQuery(); });
}

// Brings everything shown in line with the marks. The field is read and the counts are reset
// before ScoreDraws, so it works on the current row and fresh counts, and the old results are
// cleared before scoring starts. The status line and panels come last because they show the
// outcome.
void fStZahlen::EvaluateMarkedRow() {
  bdZahlenFeld.Refresh(state_);
  ReadNumberField(state_);
  ResetHitClassCounts(state_);
  ClearResultPanels();
  ScoreDraws(state_);
  UpdateStatusLine();
  RedrawResultPanels();
}

void fStZahlen::RedrawResultPanels() {
  rTreffer0.ShowCounts(state_.HitClassCounts, state_.Colours);
  panels_.Redraw();
}

void fStZahlen::UpdateStatusLine() {
  // The qualifier is needed because the member of the same name hides the free function. The text
  // is kept so that RestoreHelpLine can bring it back after a digit or a message was shown.
  idle_help_ = zp::IdleHelpText(state_);
  bzHilfe.setText(Filled(idle_help_, bzHilfe));
  RestoreProgressLine();
  Bezeichnung1.setText(Filled(TitleLineText(state_), Bezeichnung1));
  // Before the window is shown the labels only store their text; it appears with the first
  // drawing.
  if (isShown()) {
    bzHilfe.redraw();
    Bezeichnung1.redraw();
  }
}

void fStZahlen::ClearResultPanels() {
  rTreffer0.ShowDots(state_.Colours);
  panels_.Clear();
}

void fStZahlen::RefreshNumberField() {
  bdZahlenFeld.Refresh(state_);
}

void fStZahlen::ShowRowUnderTest(const NumberMask& row) {
  bdZahlenFeld.ShowRow(row, state_);
}

void fStZahlen::ApplyColours() {
  bdZahlenFeld.Repaint(state_);
  rTreffer0.ShowCounts(state_.HitClassCounts, state_.Colours);
  panels_.ApplyColours();
  // The labels take their colours from the theme as it is now, so a new theme must be set before
  // this call. The help line looks like the active menu, the progress and title lines like an
  // active title bar.
  const auto& theme = getColorTheme();
  for (ClickLabel* label : {&bzHilfe, &Bezeichnung2})
    label->SetColours(theme->menu_active_fg, theme->menu_active_bg);
  for (ClickLabel* label : {&bzFortschritt, &Bezeichnung1})
    label->SetColours(theme->titlebar_active_fg, theme->titlebar_active_bg);
}

void fStZahlen::SetHelpLine(std::string_view text) {
  bzHilfe.setText(Filled(text, bzHilfe));
  if (isShown())
    bzHilfe.redraw();
}

void fStZahlen::RestoreHelpLine() {
  SetHelpLine(idle_help_);
}

void fStZahlen::SetProgressText(std::string_view text) {
  bzFortschritt.setText(Filled(text, bzFortschritt));
  if (isShown())
    bzFortschritt.redraw();
}

void fStZahlen::RestoreProgressLine() {
  // At rest the progress line shows the clipboard state and the free memory, read anew at each
  // call.
  SetProgressText(ClipboardStatusText(state_, FreeMemoryBytes()));
}

void fStZahlen::ToggleNumber(int n) {
  if (busy_)
    return;
  {
    // The block ends the mark before HandlePendingDigits, whose loop does nothing while busy_ is
    // set.
    const BusyMark busy{*this};
    if (IsMarked(state_, n)) {
      UnmarkNumber(state_, n);
    } else {
      MarkNumber(state_, n);
    }
    bdZahlenFeld.RefreshNumber(state_, n);
    bKombiNr.setFocus();
    if (state_.AutoEvaluate) {
      EvaluateMarkedRow();
    } else {
      // Without automatic evaluation the shown results no longer belong to the marks, so they are
      // removed. The field is still read, so that the status line is built from the new row.
      ClearResultPanels();
      ReadNumberField(state_);
      UpdateStatusLine();
    }
    redraw();
  }
  HandlePendingDigits();
}

void fStZahlen::ConfirmClearNumberField() {
  if (busy_)
    return;
  {
    const BusyMark busy{*this};
    if (state_.MarkedCount == 0)
      return;
    if (ShowMessage(app_, "Zahlenfeld wirklich löschen?", MsgButtons::kOkCancel,
                    "Hinweis") == MsgAnswer::kOk) {
      ClearNumberField(state_);
    }
    // Runs after Cancel as well; the marks are then unchanged and simply scored again.
    EvaluateMarkedRow();
    bKombiNr.setFocus();
    redraw();
  }
  HandlePendingDigits();
}

void fStZahlen::KombiNrQuery() {
  if (busy_)
    return;
  {
    const BusyMark busy{*this};
    // The qualifier picks the free function, which this method's own name would otherwise hide.
    zp::KombiNrQuery(app_);
  }
  HandlePendingDigits();
}

void fStZahlen::SelectHitClassFromPanel(int code) {
  bKombiNr.setFocus();
  // The list comes back even when the choice is then refused.
  panels_.LeaveInfoPanel();
  // A negative element means the clicked code has no menu entry, and the click then changes no hit
  // class.
  const int element = MenuElementOfCode(code);
  if (element >= 0)
    app_.RunCommand(HitMenuCommand(element));
}

void fStZahlen::onKeyPress(finalcut::FKeyEvent* ev) {
  // Unhandled keys must stay unaccepted: Alt+letter and the menu
  // shortcuts are processed after the window saw the key.
  if (HandleFieldKey(ev->key()))
    ev->accept();
}

bool fStZahlen::HandleFieldKey(FKey key) {
  if (IsDigitKey(key)) {
    // Digit keys carry their character code, so '7' - '0' gives 7.
    TypeDigit(static_cast<int>(key) - '0');
    return true;
  }
  switch (key) {
    case FKey('L'):
    case FKey('l'):
    case FKey::Escape:
      ConfirmClearNumberField();
      return true;
    case FKey('G'):
    case FKey('g'):
    case FKey('R'):
    case FKey('r'):
      panels_.ToggleGraphPanel();
      return true;
    case FKey('I'):
    case FKey('i'):
      panels_.ShowInfoPanel();
      return true;
    case FKey('K'):
    case FKey('k'):
      KombiNrQuery();
      return true;
    case FKey::Page_up:
    case FKey::Page_down:
    case FKey::Home:
    case FKey::End:
      panels_.ScrollResultPanel(key);
      return true;
    default:
      return false;
  }
}

// Pasted or fast-typed digits arrive while the field is evaluated; each
// waits for its turn instead of being lost.
void fStZahlen::TypeDigit(int digit) {
  pending_digits_.push_back(digit);
  HandlePendingDigits();
}

void fStZahlen::HandlePendingDigits() {
  // A call from inside a digit's handling leaves the rest to the outer one.
  if (handling_digits_)
    return;
  // HandleDigit can reach this method again through ToggleNumber. The flag keeps one loop in
  // charge, so digits are taken in typing order and the calls do not nest deeper with each number.
  handling_digits_ = true;
  // busy_ is tested before each digit. When another handler holds it, the rest stays queued until
  // that handler calls here at its end; 1, 2, 0, 7 typed meanwhile then toggle 12 and 7.
  while (!busy_ && !pending_digits_.empty()) {
    const int digit = pending_digits_.front();
    pending_digits_.pop_front();
    HandleDigit(digit);
  }
  handling_digits_ = false;
}

// Numbers are typed with two digits within two seconds ("07" for 7).
void fStZahlen::HandleDigit(int digit) {
  // The first digit only waits: it is shown in the help line and the timer starts. The second one
  // completes the number.
  if (key_buffer_.empty()) {
    key_buffer_ = std::to_string(digit);
    SetHelpLine(key_buffer_);
    StopKeyTimer();
    zZeit = addTimer(kKeyTimeoutMs);
    return;
  }
  // 4 and 9 give 49, 0 and 7 give 7. 0 and 0 give 0, which fails the range test below and is
  // dropped, as is a number above the current range.
  const int n = (key_buffer_[0] - '0') * 10 + digit;
  // Buffer, timer and help line are reset before the number is used, so the next digit starts a
  // new number even when this one is refused.
  key_buffer_.clear();
  StopKeyTimer();
  RestoreHelpLine();
  if (n >= 1 && n <= state_.NumberRangeMax)
    ToggleNumber(n);
}

void fStZahlen::StopKeyTimer() {
  if (zZeit != 0)
    delTimer(zZeit);
  // Zero stands for no running timer, so a second stop does nothing.
  zZeit = 0;
}

void fStZahlen::onTimer(finalcut::FTimerEvent* ev) {
  // A late event of a timer already stopped must not discard the digit of a newer number.
  if (ev->getTimerId() != zZeit)
    return;
  // A digit left alone for the whole time is forgotten: 7 without a leading 0 marks nothing.
  key_buffer_.clear();
  StopKeyTimer();
  RestoreHelpLine();
}

}  // namespace zp
