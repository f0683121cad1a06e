#include "ui/startup.h"

#include <final/final.h>

#include "core/draw_store.h"
#include "core/lottery_file.h"
#include "ui/fInfo.h"
#include "ui/fStZahlen.h"
#include "ui/message_box.h"

namespace zp {
namespace {

std::function<void()>& ColourLoader() {
  static std::function<void()> loader;
  return loader;
}

// Access-key letters yellow, active title bar magenta, inactive title bar
// light grey on dark grey.
void ApplyDefaultWindowColours() {
  auto& theme = finalcut::FWidget::getColorTheme();
  theme->menu_hotkey_fg = finalcut::FColor::Yellow;
  theme->titlebar_active_bg = finalcut::FColor::Magenta;
  theme->titlebar_inactive_bg = finalcut::FColor::DarkGray;
  theme->titlebar_inactive_fg = finalcut::FColor::LightGray;
}

}  // namespace

void SetStartupColourLoader(std::function<void()> loader) {
  ColourLoader() = std::move(loader);
}

StartupColourRegistration::StartupColourRegistration(
    std::function<void()> loader) {
  SetStartupColourLoader(std::move(loader));
}

void InitialiseAtStartup(AppState& state, fStZahlen& number_window) {
  ApplyDefaultWindowColours();
  state.FileModified = false;
  BuildLookupTables(state);
  state.HelpTopic = "Inhalt";
  number_window.ApplyColours();
  if (ColourLoader())
    ColourLoader()();
  state.FileName = kDefaultFileName;
  state.NumberRangeMax = kHighestNumber;
  state.MarkedCount = 0;
  ApplyNumberRange(state);
  number_window.RefreshNumberField();
  SetEvaluationRange(state, kFirstRangePosition, kFirstRangePosition);
  state.StoreIsNew = true;
  ClearDrawStore(state);
  ApplyEvaluationRange(state);
  number_window.EvaluateMarkedRow();
}

void WarnIfTerminalTooSmall() {
  constexpr std::size_t kColumns = 80, kRows = 25;
  if (finalcut::FVTerm::getFOutput()->getColumnNumber() >= kColumns &&
      finalcut::FVTerm::getFOutput()->getLineNumber() >= kRows) {
    return;
  }
  ShowMessage(
      "Das Terminal ist kleiner als 80 x 25 Zeichen.\n"
      "Bitte vergrößern Sie das Fenster.",
      MsgButtons::kOk, "Hinweis");
}

void ShowAboutBoxAtStartup(AppState& state) {
  state.EvaluationActive = true;
  ShowInfoBox(kInfoStartupTimeoutMs);
  state.EvaluationActive = false;
}

}  // namespace zp
