#include <optional>

#include "ui/shell/zp_app.h"
#include "ui/widgets/run_modal.h"

// The keys and the mouse: what the toolkit does with them, and in addition
// the keys that wait while an engine runs (ui/README.md, "Pumps") and the
// input dropped while the terminal is too small.

namespace zp {
namespace {

using finalcut::FKey;

// Takes any user event: a probe that tells whether the toolkit still
// delivers events in this pass, which it does not once the running loop
// was told to end.
class DeliveryProbe final : public finalcut::FObject {
 public:
  bool event(finalcut::FEvent*) override { return true; }
};

bool LoopGoesOn() {
  static DeliveryProbe probe;
  finalcut::FUserEvent ev{finalcut::Event::User, 0};
  return finalcut::FApplication::sendEvent(&probe, &ev);
}

// The protocol of mouse input the keyboard read as key.
std::optional<finalcut::FMouse::MouseType> MouseTypeOf(FKey key) {
  switch (key) {
    case FKey::X11mouse:
      return finalcut::FMouse::MouseType::X11;
    case FKey::Extended_mouse:
      return finalcut::FMouse::MouseType::Sgr;
    case FKey::Urxvt_mouse:
      return finalcut::FMouse::MouseType::Urxvt;
    default:
      return std::nullopt;
  }
}

// Where the toolkit sends a key: the widget being moved or sized, else the
// focus, else the main widget.
finalcut::FWidget* KeyTarget() {
  if (finalcut::FWidget* moving = finalcut::FWidget::getMoveSizeWidget())
    return moving;
  if (finalcut::FWidget* focus = finalcut::FWidget::getFocusWidget())
    return focus;
  return finalcut::FWidget::getMainWidget();
}

}  // namespace

void ZpApp::OnKeyPressed() {
  Take({finalcut::FKeyboard::getInstance().getKey(), false});
}

void ZpApp::OnEscapePressed() {
  Take({FKey::Escape, true});
}

// Once no run is under way the keys that waited act, one per pass, in
// the order typed, as if typed now. Not in a pass whose loop is ending:
// the toolkit would drop the key.
void ZpApp::ReleaseWaitingKey() {
  if (Pumping() || RunUnderWay() || held_keys_.empty() || !LoopGoesOn())
    return;
  const HeldKey key = held_keys_.front();
  held_keys_.pop_front();
  Deliver(key, KeyTarget(), false);
}

// A key acts at once, but in a pump's pass only a key the pumping window
// takes; any other waits. While keys wait and no run is under way, a new
// key waits behind them, so that all act in the order typed. A modal
// window opened inside a run (a message box) takes its keys at once.
void ZpApp::Take(const HeldKey& key) {
  if (too_small_)
    return;
  if (InPumpPass()) {
    if (!Deliver(key, getKeyboardWidget(), true))
      held_keys_.push_back(key);
    return;
  }
  if (!held_keys_.empty() && !Pumping() && !RunUnderWay()) {
    held_keys_.push_back(key);
    return;
  }
  Deliver(key, getKeyboardWidget(), false);
}

// What the toolkit does with a key: Ctrl+L redraws the screen; the key
// goes to target, and one that target does not take is an accelerator of
// the active window, then of the whole program. With pump_window_only it
// goes no further than the pumping window; false then when that window
// did not take it. (The toolkit's own Alt+digit window switch is left out:
// every window of the program is modal.)
bool ZpApp::Deliver(const HeldKey& key, finalcut::FWidget* target,
                    bool pump_window_only) {
  if (!key.escape && key.key == FKey::Ctrl_l) {
    redraw();
    return true;
  }
  if (pump_window_only && !IsInside(target, pump_window_))
    return false;
  if (key.escape) {
    finalcut::FKeyEvent press{finalcut::Event::KeyPress, FKey::Escape};
    sendEvent(target, &press);
    return press.isAccepted() || !pump_window_only;
  }
  // Without a target (no focus, no main widget) only the accelerators
  // are left, as in the toolkit.
  finalcut::FKeyEvent down{finalcut::Event::KeyDown, key.key};
  sendEvent(target, &down);
  finalcut::FKeyEvent press{finalcut::Event::KeyPress, key.key};
  sendEvent(target, &press);
  if (down.isAccepted() || press.isAccepted() || getOpenMenu())
    return true;
  const finalcut::FWidget* window = getActiveWindow();
  if (pump_window_only)
    return window == pump_window_ && SendAccelerator(*window, key.key);
  if (window && SendAccelerator(*window, key.key))
    return true;
  if (const finalcut::FWidget* root = getRootWidget())
    SendAccelerator(*root, key.key);
  return true;
}

// What the toolkit does with mouse input, which it reads along with the
// keys; while the terminal is too small the input is dropped.
void ZpApp::OnMouseInput() {
  auto& mouse = finalcut::FMouseControl::getInstance();
  auto& keyboard = finalcut::FKeyboard::getInstance();
  const std::optional<finalcut::FMouse::MouseType> type =
      MouseTypeOf(keyboard.getKey());
  if (type)
    mouse.setRawData(*type, keyboard.getKeyBuffer());
  keyboard.hasUnprocessedInput() = mouse.hasUnprocessedInput();
  if (!mouse.hasData())
    return;
  if (too_small_) {
    // Left in the protocol's buffer, the input would be taken up by the
    // toolkit's next pass, small or not: a press and its release read
    // apart made a click.
    if (type) {
      finalcut::FKeyboard::keybuffer nothing{};
      mouse.setRawData(*type, nothing);
    }
    return;
  }
  mouse.processEvent(keyboard.getKeyPressedTime());
  keyboard.hasUnprocessedInput() = mouse.hasUnprocessedInput();
  mouse.clearEvent();
}

bool ZpApp::SendAccelerator(const finalcut::FWidget& owner, FKey key) {
  for (const auto& accelerator : owner.getAcceleratorList()) {
    if (accelerator.key != key)
      continue;
    if (finalcut::FWidget* moving = getMoveSizeWidget()) {
      getMoveSizeWidget() = nullptr;
      moving->redraw();
    }
    finalcut::FAccelEvent ev{finalcut::Event::Accelerator, getFocusWidget()};
    sendEvent(accelerator.object, &ev);
    return ev.isAccepted();
  }
  return false;
}

}  // namespace zp
