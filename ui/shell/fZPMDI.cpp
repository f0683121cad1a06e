/*
 * Builds the menu bar from the MainMenuTree table and passes each chosen item through RunCommand,
 * which decides whether its handler may run now. Construction fills menu_entries_, draws the check
 * marks from the application state and starts a timer; the first tick that finds a large enough
 * terminal runs the start-up, first the about box and then the open command. menu_entries_ links a
 * CommandId to its item and caption, so lookups by id find nothing until BuildMenu has run.
 */
#include "ui/shell/fZPMDI.h"

#include <cstdint>
#include <string>

#include "core/hit_class.h"
#include "core/text_width.h"
#include "ui/shell/command_frame.h"
#include "ui/shell/command_table.h"
#include "ui/shell/startup.h"
#include "ui/shell/zp_app.h"
#include "ui/widgets/wide_text.h"

namespace zp {
namespace {

using finalcut::FKey;

// The Bearbeiten menu shows its two shortcuts inside the caption,
// right-aligned to this width.
constexpr int kPaddedCaptionWidth = 35;

constexpr std::uint64_t kReadBlockingMicroseconds = 10'000;

// FKey::None stands for "no accelerator"; AddItem tests for it before it registers a key.
FKey KeyOf(MenuShortcut shortcut) {
  switch (shortcut) {
    case MenuShortcut::kCtrlH:
      return FKey::Ctrl_h;
    case MenuShortcut::kCtrlZ:
      return FKey::Ctrl_z;
    case MenuShortcut::kCtrlA:
      return FKey::Ctrl_a;
    case MenuShortcut::kCtrlB:
      return FKey::Ctrl_b;
    case MenuShortcut::kF1:
      return FKey::F1;
    case MenuShortcut::kF2:
      return FKey::F2;
    case MenuShortcut::kF4:
      return FKey::F4;
    case MenuShortcut::kF9:
      return FKey::F9;
    case MenuShortcut::kNone:
      break;
  }
  return FKey::None;
}

// Meant for kCtrlH and kCtrlZ alone: any other shortcut would come out as "Ctrl+Z".
const char* ShortcutText(MenuShortcut shortcut) {
  return shortcut == MenuShortcut::kCtrlH ? "Ctrl+H" : "Ctrl+Z";
}

}  // namespace

fZPMDI::fZPMDI(AppState& state, ZpApp& app, finalcut::FWidget* parent)
    : FWidget{parent}, state_{state}, app_{app}, fStZahlen_{state, app, this} {
  // Mouse input waits until the keyboard read gives up; its default of
  // 100 ms was a visible delay between a click and the redraw.
  finalcut::FKeyboard::setReadBlockingTime(kReadBlockingMicroseconds);
  // The items must exist before ShowMenuState, which silently passes over a command whose item it
  // cannot find.
  BuildMenu();
  ShowMenuState();
  startup_timer_ = addTimer(10);
}

fZPMDI::~fZPMDI() {
  delOwnTimers();
}

void fZPMDI::BuildMenu() {
  finalcut::FMenu* menu = nullptr;
  for (const MenuLine& line : MainMenuTree()) {
    if (line.kind == MenuKind::kMenu) {
      // The pointer stays valid while further menus are added, because a deque does not move its
      // elements when it grows at the end.
      menu = &menus_.emplace_back(Wide(line.caption), &menu_bar_);
      continue;
    }
    if (menu)
      AddItem(line, *menu);
  }
}

finalcut::FMenuItem* fZPMDI::AddItem(const MenuLine& line,
                                     finalcut::FMenu& menu) {
  finalcut::FMenuItem* item = nullptr;
  const FKey key = KeyOf(line.shortcut);
  if (line.kind == MenuKind::kSeparator) {
    item = &items_.emplace_back(&menu);
    item->setSeparator();
  } else if (line.kind == MenuKind::kCheck) {
    item = &check_items_.emplace_back(Wide(line.caption), &menu);
    if (key != FKey::None)
      item->addAccelerator(key);
  } else if (line.shortcut == MenuShortcut::kCtrlH ||
             line.shortcut == MenuShortcut::kCtrlZ) {
    item = &items_.emplace_back(Wide(line.caption), &menu);
    AddPaddedShortcut(*item, line, key);
  } else if (key != FKey::None) {
    item = &items_.emplace_back(key, Wide(line.caption), &menu);
  } else {
    item = &items_.emplace_back(Wide(line.caption), &menu);
  }
  // A separator carries kNoCommand, whose index is kCommandCount, one past the end of
  // menu_entries_, so it has to leave before the entry is written.
  if (line.kind == MenuKind::kSeparator)
    return item;
  const CommandId id = line.command;
  menu_entries_[static_cast<std::size_t>(CommandIndex(id))] = {item,
                                                               line.caption};
  const bool is_check = line.kind == MenuKind::kCheck;
  item->addCallback("clicked", [this, id, is_check] {
    RunCommand(id);
    // A check item has toggled itself; its marks show the state again.
    if (is_check)
      ShowMenuState();
  });
  return item;
}

// The toolkit names Ctrl+H "Backspace" (same key code), so both shortcuts
// of this menu are written into their captions and registered directly.
void fZPMDI::AddPaddedShortcut(finalcut::FMenuItem& item, const MenuLine& line,
                               FKey key) {
  const std::string caption = line.caption;
  const std::string shortcut = ShortcutText(line.shortcut);
  const int visible = TextWidth(StripAccessKey(caption));
  // The gap is counted in visible columns, without the "&": "Ziehung hinzufügen..." takes 21 and
  // "Ctrl+H" 6, so 35 - 21 - 6 leaves 8 blanks. A caption here may show at most 29 columns, since
  // a negative gap would turn into a huge unsigned length.
  const int gap = kPaddedCaptionWidth - visible - TextWidth(shortcut);
  item.setText(Wide(caption + std::string(static_cast<std::size_t>(gap), ' ') +
                    shortcut));
  getRootWidget()->setAcceleratorList().push_back({key, &item});
}

void fZPMDI::RunCommand(CommandId id) {
  const CommandHandler handler = HandlerOf(id);
  if (!handler)
    return;
  const bool is_help = id == CommandId::kHilfeInhalt;
  const bool blocked = app_.ModalWindowOpen() || fStZahlen_.IsBusy();
  if (blocked && !is_help)
    return;
  handler(id, app_);
}

finalcut::FMenuItem* fZPMDI::MenuItem(CommandId id) {
  if (id == kNoCommand)
    return nullptr;
  return menu_entries_[static_cast<std::size_t>(CommandIndex(id))].item;
}

std::string fZPMDI::MenuCaption(CommandId id) const {
  if (id == kNoCommand)
    return {};
  return menu_entries_[static_cast<std::size_t>(CommandIndex(id))].caption;
}

void fZPMDI::SetMenuChecked(CommandId id, bool checked) {
  finalcut::FMenuItem* item = MenuItem(id);
  if (!item)
    return;
  if (checked) {
    item->setCheckable();
    item->setChecked();
  } else {
    // The item stops being checkable as well, otherwise the toolkit would draw its dot for the
    // missing mark.
    item->unsetChecked();
    item->unsetCheckable();
  }
  item->redraw();
}

void fZPMDI::ShowMenuState() {
  SetMenuChecked(CommandId::kAutoAuswerten, state_.AutoEvaluate);
  // The hit classes behave as a choice of one: with ChosenHitElement 4 only kTreffer4 is marked
  // and the others lose their mark. Elements 3 and 10 are separators and are skipped.
  for (int i = 0; i < kHitMenuElements; ++i) {
    const CommandId id = HitMenuCommand(i);
    if (id != kNoCommand)
      SetMenuChecked(id, i == state_.ChosenHitElement);
  }
  if (finalcut::FMenuItem* evaluate = MenuItem(CommandId::kAuswerten)) {
    // While automatic evaluation is on, the item for evaluating by hand is disabled.
    if (state_.AutoEvaluate)
      evaluate->setDisable();
    else
      evaluate->setEnable();
    evaluate->redraw();
  }
}

void fZPMDI::ActivateNumberWindow() {
  finalcut::FWindow::setActiveWindow(&fStZahlen_);
  fStZahlen_.KombiNrButton().setFocus();
  fStZahlen_.redraw();
}

void fZPMDI::ShowWorkingMessage() {
  if (!fMeldung_)
    fMeldung_.emplace(this);
  fMeldung_->show();
  fMeldung_->redraw();
  // Sends the drawing out at once instead of leaving it to the event loop, which may not get a
  // turn during long work.
  fMeldung_->updateTerminal();
  fMeldung_->flush();
}

void fZPMDI::onTimer(finalcut::FTimerEvent* ev) {
  if (ev->getTimerId() != startup_timer_)
    return;
  // The start waits, with the timer running, for a terminal large enough.
  if (app_.TerminalTooSmall())
    return;
  // The timer has to go before RunStartup: modal windows opened there process events themselves,
  // and another tick would begin the start-up a second time.
  delTimer(startup_timer_);
  startup_timer_ = 0;
  RunStartup();
}

// Runs inside the event loop, so the modal windows can open.
void fZPMDI::RunStartup() {
  app_.SetEventLoopRunning(true);
  ActivateNumberWindow();
  ShowAboutBoxAtStartup(app_);
  RunCommand(CommandId::kDateiOeffnen);
}

}  // namespace zp
