#include "ui/command_frame.h"

#include <chrono>
#include <map>

#include "core/draw_store.h"
#include "core/hit_class.h"
#include "ui/fStZahlen.h"
#include "ui/message_box.h"
#include "ui/zp_app.h"

namespace zp {
namespace {

struct MenuEntry {
  finalcut::FMenuItem* item = nullptr;
  std::string caption;
};

struct Shell {
  AppState* state = nullptr;
  finalcut::FWidget* main_widget = nullptr;
  fStZahlen* number_window = nullptr;
  int modal_windows = 0;
  bool event_loop_running = false;
  std::map<std::string, MenuEntry, std::less<>> menu;
};

Shell& TheShell() {
  static Shell shell;
  return shell;
}

// Function-local so that registrations from other files' static
// initialisers find it constructed.
std::map<std::string, std::function<void()>, std::less<>>& Registry() {
  static std::map<std::string, std::function<void()>, std::less<>> registry;
  return registry;
}

constexpr std::string_view kHelpCommand = "mHilfeInhalt";
constexpr std::string_view kNoDrawsMessage = "Ohne Datensatz nicht möglich!";

}  // namespace

void RegisterCommand(std::string_view menu_name,
                     std::function<void()> handler) {
  Registry()[std::string{menu_name}] = std::move(handler);
}

CommandRegistration::CommandRegistration(std::string_view menu_name,
                                         std::function<void()> handler) {
  RegisterCommand(menu_name, std::move(handler));
}

void RunCommand(std::string_view menu_name) {
  const bool is_help = menu_name == kHelpCommand;
  Shell& shell = TheShell();
  const bool blocked = shell.modal_windows > 0 ||
                       (shell.number_window && shell.number_window->IsBusy());
  if (blocked && !is_help)
    return;
  const auto it = Registry().find(menu_name);
  if (it == Registry().end() || !it->second)
    return;
  it->second();
}

finalcut::FMenuItem* MenuItem(std::string_view menu_name) {
  const auto& menu = TheShell().menu;
  const auto it = menu.find(menu_name);
  return it == menu.end() ? nullptr : it->second.item;
}

void SetMenuChecked(std::string_view menu_name, bool checked) {
  finalcut::FMenuItem* item = MenuItem(menu_name);
  if (!item)
    return;
  if (checked) {
    item->setCheckable();
    item->setChecked();
  } else {
    item->unsetChecked();
    item->unsetCheckable();
  }
  item->redraw();
}

bool IsMenuChecked(std::string_view menu_name) {
  const finalcut::FMenuItem* item = MenuItem(menu_name);
  return item && item->isChecked();
}

std::string MenuCaption(std::string_view menu_name) {
  const auto& menu = TheShell().menu;
  const auto it = menu.find(menu_name);
  return it == menu.end() ? std::string{} : it->second.caption;
}

std::string HitMenuItemName(int element) {
  return "mTreffer(" + std::to_string(element) + ")";
}

int ChosenHitClassItem() {
  for (int i = 0; i < kHitMenuElements; ++i) {
    const auto* item = MenuItem(HitMenuItemName(i));
    if (item && item->isChecked())
      return i;
  }
  return 0;
}

std::string StripAccessKey(std::string_view caption) {
  std::string text{caption};
  const std::size_t amp = text.find('&');
  if (amp != std::string::npos)
    text.erase(amp, 1);
  return text;
}

CommandFrame::CommandFrame(std::string_view menu_name,
                           std::string_view help_line, NeedsDraws needs_draws) {
  ++TheShell().modal_windows;
  if (!help_line.empty())
    SetHelpLine(help_line);
  if (needs_draws == NeedsDraws::kYes && !RequireDraws()) {
    refused_ = true;
    return;
  }
  State().HelpTopic = StripAccessKey(MenuCaption(menu_name));
}

CommandFrame::~CommandFrame() {
  RestoreHelpLine();
  RestoreProgressLine();
  State().HelpTopic = "Inhalt";
  --TheShell().modal_windows;
}

ModalWindowScope::ModalWindowScope() {
  ++TheShell().modal_windows;
}
ModalWindowScope::~ModalWindowScope() {
  --TheShell().modal_windows;
}

bool RequireDraws() {
  if (DrawStoreEnd(State()) != 0)
    return true;
  ShowMessage(kNoDrawsMessage);
  RestoreHelpLine();
  return false;
}

AppState& State() {
  return *TheShell().state;
}
finalcut::FWidget& MainWidget() {
  return *TheShell().main_widget;
}
fStZahlen& NumberWindow() {
  return *TheShell().number_window;
}

void EvaluateMarkedRow() {
  NumberWindow().EvaluateMarkedRow();
}
void UpdateStatusLine() {
  NumberWindow().UpdateStatusLine();
}
void RefreshNumberField() {
  NumberWindow().RefreshNumberField();
}
void SetHelpLine(std::string_view text) {
  NumberWindow().SetHelpLine(text);
}
void RestoreHelpLine() {
  NumberWindow().RestoreHelpLine();
}
void SetProgressText(std::string_view text) {
  NumberWindow().SetProgressText(text);
}
void RestoreProgressLine() {
  NumberWindow().RestoreProgressLine();
}

namespace {

class ShellHost final : public EngineHost {
 public:
  void DoEvents() override {
    if (TheShell().event_loop_running)
      App().DoEvents();
  }
  void SetHelpLine(std::string_view text) override {
    zp::SetHelpLine(text);
    ShowNow();
  }
  void SetProgressText(std::string_view text) override {
    zp::SetProgressText(text);
    ShowNow();
  }
  void NumberFieldChanged() override { RefreshNumberField(); }

 private:
  // Loading and saving let no events run, so their progress is written to
  // the terminal here, at most every 50 ms: a slow medium still shows it,
  // a fast one pays nothing.
  void ShowNow() {
    const auto now = std::chrono::steady_clock::now();
    if (now - last_shown_ < std::chrono::milliseconds(50))
      return;
    last_shown_ = now;
    NumberWindow().ShowOnTerminal();
  }

  std::chrono::steady_clock::time_point last_shown_{};
};

}  // namespace

EngineHost& WindowHost() {
  static ShellHost host;
  return host;
}

void SetEventLoopRunning(bool running) {
  TheShell().event_loop_running = running;
}

void SetShellWindows(AppState& state, finalcut::FWidget& main_widget,
                     fStZahlen& number_window) {
  Shell& shell = TheShell();
  shell.state = &state;
  shell.main_widget = &main_widget;
  shell.number_window = &number_window;
}

void SetMenuItem(std::string_view menu_name, finalcut::FMenuItem* item,
                 std::string_view caption) {
  TheShell().menu[std::string{menu_name}] = {item, std::string{caption}};
}

}  // namespace zp
