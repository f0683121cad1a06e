#ifndef ZP_UI_ZP_APP_H_
#define ZP_UI_ZP_APP_H_

#include <array>
#include <chrono>
#include <memory>
#include <string>

#include <final/final.h>

#include "core/app_state.h"
#include "core/screen.h"
#include "ui/menu_tree.h"

namespace zp {

class fStZahlen;
class fZPMDI;

// A menu item as the menu bar built it, with its caption from the table.
struct MenuEntry {
  finalcut::FMenuItem* item = nullptr;
  std::string caption;
};

// The application object, the one object of the process that code
// anywhere can reach (App()): it owns the shared state, the main window
// with the number-field window, the menu items and the count of open modal
// windows. Windows and commands reach them through the accessors of
// ui/command_frame.h.
//
// DoEvents lets pending input, timers and redraws run from inside a long
// computation: one pass of the event loop, at most every 20 ms, because a
// pass costs a few milliseconds.
class ZpApp final : public finalcut::FApplication {
 public:
  // The toolkit parses its own options: argc is 1.
  ZpApp(const int& argc, char* argv[]);
  ~ZpApp() override;
  ZpApp(const ZpApp&) = delete;
  ZpApp& operator=(const ZpApp&) = delete;

  AppState& State() { return state_; }

  // Builds the main window over the whole screen; after initTerminal().
  fZPMDI& CreateMainWindow();
  bool HasMainWindow() const { return main_window_ != nullptr; }
  fZPMDI& MainWindow() { return *main_window_; }
  fStZahlen& NumberWindow();

  MenuEntry& Menu(CommandId id);
  // Modal windows now open: while any is, menu shortcuts do nothing.
  void OpenModalWindow() { ++modal_windows_; }
  void CloseModalWindow() { --modal_windows_; }
  bool ModalWindowOpen() const { return modal_windows_ > 0; }
  // Set once the event loop runs; until then DoEvents does nothing.
  void SetEventLoopRunning(bool running) { event_loop_running_ = running; }
  bool EventLoopRunning() const { return event_loop_running_; }

  void DoEvents();
  // True when DoEvents would run a pass now: a caller that draws before
  // each pass draws only then.
  bool PumpDue() const;

 protected:
  void processExternalUserEvent() override;

 private:
  AppState state_;
  std::unique_ptr<fZPMDI> main_window_;
  std::array<MenuEntry, kCommandCount> menu_{};
  int modal_windows_ = 0;
  bool event_loop_running_ = false;
  bool pumping_ = false;
  std::chrono::steady_clock::time_point last_pump_{};
};

// The application object of the process, while it exists.
ZpApp& App();

}  // namespace zp

#endif  // ZP_UI_ZP_APP_H_
