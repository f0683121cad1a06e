#include "ui/kombimst/fKombiMDI.h"

#include "ui/help/fHilfe.h"
#include "ui/kombimst/kombimst_commands.h"
#include "ui/shell/zp_app.h"
#include "ui/widgets/wide_text.h"

namespace zp {
namespace {

using finalcut::FKey;

constexpr std::uint64_t kReadBlockingMicroseconds = 10'000;

}  // namespace

fKombiMDI::fKombiMDI(AppState& state, ZpApp& app, finalcut::FWidget* parent)
    : FWidget{parent}, state_{state}, app_{app}, fKombiZahlen_{state, this} {
  // As in ZPDOS: the default of 100 ms delayed every click.
  finalcut::FKeyboard::setReadBlockingTime(kReadBlockingMicroseconds);
  BuildMenu();
  fKombiZahlen_.SetJobHandlers(
      [this] { BuildSystemCommand(app_, fKombiZahlen_); },
      [this] { CheckSystemCommand(app_, fKombiZahlen_); });
  startup_timer_ = addTimer(10);
}

fKombiMDI::~fKombiMDI() {
  delOwnTimers();
  for (finalcut::FMenu* menu : menus_)
    delete menu;
}

void fKombiMDI::BuildMenu() {
  AddMenu("&Datei", {{"System &bilden...", FKey::None, false,
                      [this] { BuildSystemCommand(app_, fKombiZahlen_); }},
                     {"System &prüfen...", FKey::None, false,
                      [this] { CheckSystemCommand(app_, fKombiZahlen_); }},
                     {"Zahlen &löschen", FKey::None, false,
                      [this] { fKombiZahlen_.ClearNumbers(); }},
                     {nullptr, FKey::None, false, {}},
                     {"&Zurück zu ZAHLENPILOT", FKey::None, false,
                      [this] { BackToZahlenpilotCommand(app_); }},
                     {"KOMBIMEISTER b&eenden...", FKey::None, false,
                      [this] { QuitKombimeisterCommand(app_); }}});
  AddMenu("&Hilfe",
          {{"Hilfe &Index", FKey::None, true,
            [this] { HelpIndexCommand(CommandId::kHilfeIndex, app_); }},
           {"Hilfe &Inhalt", FKey::F1, true, [this] { ShowHelp(); }}});
}

// A command without caption is a separator.
void fKombiMDI::AddMenu(const char* caption,
                        const std::vector<MenuCommand>& commands) {
  auto* menu = new finalcut::FMenu{Wide(caption), &menu_bar_};
  menus_.push_back(menu);
  for (const MenuCommand& command : commands) {
    if (!command.caption) {
      (new finalcut::FMenuItem{menu})->setSeparator();
      continue;
    }
    finalcut::FMenuItem* item =
        command.key == FKey::None
            ? new finalcut::FMenuItem{Wide(command.caption), menu}
            : new finalcut::FMenuItem{command.key, Wide(command.caption), menu};
    item->addCallback("clicked", [this, command] { Run(command); });
  }
}

// Nothing but help while a window is open.
void fKombiMDI::Run(const MenuCommand& command) {
  if (app_.ModalWindowOpen() && !command.is_help)
    return;
  command.run();
}

void fKombiMDI::ShowHelp() {
  if (app_.EvaluationActive() == kEvaluationRunning)
    return;
  ShowHelpTopic(app_, state_.HelpTopic);
}

void fKombiMDI::onTimer(finalcut::FTimerEvent* ev) {
  if (ev->getTimerId() != startup_timer_ || app_.TerminalTooSmall())
    return;
  delTimer(startup_timer_);
  startup_timer_ = 0;
  // From now on the engine windows may pump.
  app_.SetEventLoopRunning(true);
  fKombiZahlen_.Activate();
}

}  // namespace zp
