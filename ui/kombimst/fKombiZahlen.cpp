#include "ui/kombimst/fKombiZahlen.h"

#include "core/draw_store.h"
#include "core/screen.h"
#include "core/text_width.h"
#include "ui/widgets/message_box.h"
#include "ui/widgets/wide_text.h"

namespace zp {
namespace {

constexpr int kWindowRows = kScreenRows - 1;
constexpr int kRightColumn = 34;
constexpr int kRightWidth = 44;
constexpr const char* kTitle = "KOMBIMEISTER";
constexpr const char* kNumbersRefused = "Nur Zahlen von 1 bis 49, jede einmal!";
constexpr const char* kIdleHelp =
    "Zahlen anklicken oder eingeben, dann System bilden   F1 Hilfe";

finalcut::FString Filled(std::string_view text, const finalcut::FWidget& w) {
  return Wide(PadRight(text, static_cast<int>(w.getWidth())));
}

std::string CountText(int count) {
  return "Gewählt: " + std::to_string(count) +
         (count == 1 ? " Zahl" : " Zahlen") + " (7 bis 49)";
}

std::string KeysText(const std::vector<int>& keys) {
  return "Bankzahlen: " +
         (keys.empty() ? std::string("keine") : NumberText(keys));
}

}  // namespace

fKombiZahlen::fKombiZahlen(AppState& state, finalcut::FWidget* parent)
    : AlwaysOpenWindow{parent}, state_{state} {
  InitLayout();
  InitCallbacks();
}

void fKombiZahlen::InitLayout() {
  setGeometry({1, 1}, {kScreenColumns, kWindowRows}, false);
  Bezeichnung1.setGeometry({1, 1}, {kScreenColumns, 1}, false);
  const int title_gap = (kScreenColumns - TextWidth(kTitle)) / 2;
  Bezeichnung1.setText(
      Filled(std::string(static_cast<std::size_t>(title_gap), ' ') + kTitle,
             Bezeichnung1));
  bdZahlenFeld.setGeometry({4, 2}, {NumberField::kWidth, NumberField::kHeight},
                           false);
  bzZahlen.setGeometry({kRightColumn, 3}, {kRightWidth, 1}, false);
  tZahlen.setGeometry({kRightColumn, 4}, {kRightWidth, 1}, false);
  bzZahlen.setAccelWidget(&tZahlen);
  bzAnzahl.setGeometry({kRightColumn, 6}, {kRightWidth, 1}, false);
  bzBank.setGeometry({kRightColumn, 7}, {kRightWidth, 1}, false);
  bzHinweis.setGeometry({kRightColumn, 9}, {kRightWidth, 5}, false);
  bzHinweis.setText(
      "Ein System spielt mehr als sechs Zahlen in\n"
      "Reihen zu je sechs: ein Vollsystem alle\n"
      "Reihen, ein verkürztes System weniger, mit\n"
      "einer geprüften Garantie. Bankzahlen\n"
      "stehen in jeder Reihe.");
  cBank.setGeometry({kRightColumn, 15}, {kRightWidth, 1}, false);
  bSystem.setGeometry({kRightColumn, 17}, {20, 1}, false);
  bPruefen.setGeometry({kRightColumn + 22, 17}, {20, 1}, false);
  bLoeschen.setGeometry({kRightColumn, 19}, {20, 1}, false);
  for (finalcut::FButton* button : {&bSystem, &bPruefen, &bLoeschen})
    button->unsetShadow();
  bzHilfe.setGeometry({3, kWindowRows}, {kScreenColumns - 2, 1}, false);
  const auto& theme = getColorTheme();
  bzHilfe.SetColours(theme->menu_active_fg, theme->menu_active_bg);
  Bezeichnung1.SetColours(theme->titlebar_active_fg, theme->titlebar_active_bg);
  RestoreHelpLine();
  bdZahlenFeld.Repaint(state_);
  ShowPick();
}

void fKombiZahlen::InitCallbacks() {
  bdZahlenFeld.SetClickHandler([this](int n) { cb_bdZahlenFeldClicked(n); });
  tZahlen.SetLeaveHandler([this] { cb_tZahlenLeft(); });
  bSystem.addCallback("clicked", [this] {
    if (on_build_)
      on_build_();
  });
  bPruefen.addCallback("clicked", [this] {
    if (on_check_)
      on_check_();
  });
  bLoeschen.addCallback("clicked", [this] { ClearNumbers(); });
}

void fKombiZahlen::SetJobHandlers(std::function<void()> build,
                                  std::function<void()> check) {
  on_build_ = std::move(build);
  on_check_ = std::move(check);
}

void fKombiZahlen::ClearNumbers() {
  pick_.Clear();
  ShowPick();
}

// The field, the box, the count and the keys from the pick.
void fKombiZahlen::ShowPick() {
  NumberMask picked{};
  for (int n : pick_.Numbers())
    AddToMask(picked, n);
  NumberMask keys{};
  for (int n : pick_.Keys())
    AddToMask(keys, n);
  bdZahlenFeld.ShowPick(picked, keys, state_);
  tZahlen.setText(Wide(NumberText(pick_.Numbers())));
  bzAnzahl.setText(Wide(CountText(pick_.Count())));
  bzBank.setText(Wide(PadRight(KeysText(pick_.Keys()), kRightWidth)));
  if (isShown()) {
    tZahlen.redraw();
    bzAnzahl.redraw();
    bzBank.redraw();
  }
}

void fKombiZahlen::SetKeys(const std::vector<int>& keys) {
  pick_.SetKeys(keys);
  ShowPick();
}

void fKombiZahlen::cb_bdZahlenFeldClicked(int n) {
  if (cBank.isChecked())
    pick_.ToggleKey(n);
  else
    pick_.Toggle(n);
  ShowPick();
}

// A typed list replaces the pick; a wrong one is refused and the pick
// shown again.
void fKombiZahlen::cb_tZahlenLeft() {
  const auto numbers = ParseNumberText(tZahlen.getText().toString());
  if (!numbers) {
    Beep();
    bzAnzahl.setText(Wide(PadRight(kNumbersRefused, kRightWidth)));
    bzAnzahl.redraw();
    tZahlen.setText(Wide(NumberText(pick_.Numbers())));
    tZahlen.redraw();
    return;
  }
  pick_.Set(*numbers);
  ShowPick();
}

void fKombiZahlen::SetHelpLine(std::string_view text) {
  bzHilfe.setText(Filled(text, bzHilfe));
  if (isShown())
    bzHilfe.redraw();
}

void fKombiZahlen::RestoreHelpLine() {
  SetHelpLine(kIdleHelp);
}

void fKombiZahlen::Activate() {
  // The toolkit may have forgotten the active window while this one still
  // counts itself active: then setActiveWindow alone does nothing.
  if (getActiveWindow() != this)
    deactivateWindow();
  finalcut::FWindow::setActiveWindow(this);
  bSystem.setFocus();
  redraw();
}

}  // namespace zp
