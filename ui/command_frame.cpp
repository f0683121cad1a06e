#include "ui/command_frame.h"

#include <array>
#include <chrono>

#include "core/draw_store.h"
#include "core/hit_class.h"
#include "ui/fStZahlen.h"
#include "ui/fZPMDI.h"
#include "ui/message_box.h"
#include "ui/zp_app.h"

namespace zp {
namespace {

using Registry = std::array<std::function<void()>, kCommandCount>;

// Function-local so that registrations from other files' static
// initialisers find it constructed.
Registry& Commands() {
  static Registry registry;
  return registry;
}

bool IsCommand(CommandId id) {
  return CommandIndex(id) >= 0 && CommandIndex(id) < kCommandCount;
}

// The menu entry of a command; null for kNoCommand.
MenuEntry* EntryOf(CommandId id) {
  if (!IsCommand(id))
    return nullptr;
  return &App().Menu(id);
}
constexpr std::string_view kNoDrawsMessage = "Ohne Datensatz nicht möglich!";

}  // namespace

void RegisterCommand(CommandId id, std::function<void()> handler) {
  if (IsCommand(id))
    Commands()[static_cast<std::size_t>(CommandIndex(id))] = std::move(handler);
}

CommandRegistration::CommandRegistration(CommandId id,
                                         std::function<void()> handler) {
  RegisterCommand(id, std::move(handler));
}

void RunCommand(CommandId id) {
  if (!IsCommand(id))
    return;
  const bool is_help = id == CommandId::kHilfeInhalt;
  ZpApp& app = App();
  const bool blocked = app.ModalWindowOpen() ||
                       (app.HasMainWindow() && app.NumberWindow().IsBusy());
  if (blocked && !is_help)
    return;
  // A copy: the command may register another one meanwhile.
  const std::function<void()> handler =
      Commands()[static_cast<std::size_t>(CommandIndex(id))];
  if (handler)
    handler();
}

finalcut::FMenuItem* MenuItem(CommandId id) {
  const MenuEntry* entry = EntryOf(id);
  return entry ? entry->item : nullptr;
}

void SetMenuChecked(CommandId id, bool checked) {
  finalcut::FMenuItem* item = MenuItem(id);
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

void ShowMenuState(const AppState& state) {
  SetMenuChecked(CommandId::kAutoAuswerten, state.AutoEvaluate);
  for (int i = 0; i < kHitMenuElements; ++i) {
    const CommandId id = HitMenuCommand(i);
    if (id != kNoCommand)
      SetMenuChecked(id, i == state.ChosenHitElement);
  }
  if (finalcut::FMenuItem* evaluate = MenuItem(CommandId::kAuswerten)) {
    if (state.AutoEvaluate)
      evaluate->setDisable();
    else
      evaluate->setEnable();
    evaluate->redraw();
  }
}

std::string MenuCaption(CommandId id) {
  const MenuEntry* entry = EntryOf(id);
  return entry ? entry->caption : std::string{};
}

int ChosenHitClassItem() {
  return State().ChosenHitElement;
}

std::string StripAccessKey(std::string_view caption) {
  std::string text{caption};
  const std::size_t amp = text.find('&');
  if (amp != std::string::npos)
    text.erase(amp, 1);
  return text;
}

CommandFrame::CommandFrame(CommandId id, std::string_view help_line,
                           NeedsDraws needs_draws) {
  App().OpenModalWindow();
  if (!help_line.empty())
    SetHelpLine(help_line);
  if (needs_draws == NeedsDraws::kYes && !RequireDraws()) {
    refused_ = true;
    return;
  }
  State().HelpTopic = StripAccessKey(MenuCaption(id));
}

CommandFrame::~CommandFrame() {
  RestoreHelpLine();
  RestoreProgressLine();
  State().HelpTopic = "Inhalt";
  App().CloseModalWindow();
}

bool RequireDraws() {
  if (DrawStoreEnd(State()) != 0)
    return true;
  ShowMessage(kNoDrawsMessage);
  RestoreHelpLine();
  return false;
}

AppState& State() {
  return App().State();
}
finalcut::FWidget& MainWidget() {
  return App().MainWindow();
}
fStZahlen& NumberWindow() {
  return App().NumberWindow();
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
  void SetHelpLine(std::string_view text) override {
    zp::SetHelpLine(text);
    ShowNow();
  }
  void SetProgressText(std::string_view text) override {
    zp::SetProgressText(text);
    ShowNow();
  }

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

void SetMenuItem(CommandId id, finalcut::FMenuItem* item,
                 std::string_view caption) {
  MenuEntry* entry = EntryOf(id);
  if (entry)
    *entry = {item, std::string{caption}};
}

}  // namespace zp
