#ifndef ZP_UI_SHELL_ZP_APP_H_
#define ZP_UI_SHELL_ZP_APP_H_

#include <array>
#include <chrono>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <final/final.h>

#include "core/app_state.h"
#include "core/colour_settings.h"
#include "core/screen.h"
#include "ui/shell/menu_tree.h"
#include "ui/widgets/run_modal.h"

namespace zp {

class fStZahlen;
class fZPMDI;

// Values of the run flag, EvaluationActive, which only the windows keep.
constexpr int kEvaluationIdle = 0;
constexpr int kEvaluationRunning = -1;
// While the random rows' timer ends the second of one row.
constexpr int kEvaluationTimerStep = 2;

// The application object: it owns the shared state and the main window
// with the number-field window, keeps the count of open modal windows and
// the run flag, and runs the pumps. Commands get it as their argument,
// windows through their constructors; nothing reaches it otherwise.
//
// Pump(window) lets pending input, timers and redraws run from inside an
// engine's run: one pass of the event loop, at most every 20 ms, because a
// pass costs a few milliseconds. The rules of pumps are in ui/README.md
// ("Pumps"); in short: only an engine's host pumps; while it does, input
// reaches only the pumping window and every other key waits, in order,
// until no run is under way; a pending termination signal stops the run.
class ZpApp final : public finalcut::FApplication, public ModalHost {
 public:
  // The toolkit parses its own options: argc is 1.
  ZpApp(const int& argc, char* argv[]);
  ~ZpApp() override;
  ZpApp(const ZpApp&) = delete;
  ZpApp& operator=(const ZpApp&) = delete;

  // The toolkit's start-up, whose resize handler is then replaced by one
  // that only notes (CatchResizeSignal): every pass hands a noted resize on
  // to the toolkit, which reads the size in its next pass.
  void initTerminal() override;

  AppState& state() { return state_; }
  // The window system's colour table as the program last set it; at
  // start-up it holds the defaults of StartupWindowColours.
  WindowColourTable& window_colours() { return window_colours_; }

  // The run flag: kEvaluationRunning while an engine window runs its
  // engine; an engine window's host is stopped once it is anything else.
  int EvaluationActive() const { return evaluation_active_; }
  void SetEvaluationActive(int value) { evaluation_active_ = value; }

  // Builds the main window over the whole screen; after initTerminal().
  fZPMDI& CreateMainWindow();
  bool HasMainWindow() const { return main_window_ != nullptr; }
  fZPMDI& main_window() { return *main_window_; }
  fStZahlen& number_window();
  // A program with a main window of its own (KOMBIMEISTER) hands it over
  // here instead of CreateMainWindow; its dialogs open in it.
  void AdoptMainWindow(std::unique_ptr<finalcut::FWidget> window);
  // Runs the command of a menu item as the menu does (fZPMDI::RunCommand).
  void RunCommand(CommandId id);

  // Modal windows now open: while any is, menu shortcuts do nothing.
  void OpenModalWindow() { ++modal_windows_; }
  void CloseModalWindow() { --modal_windows_; }
  bool ModalWindowOpen() const { return modal_windows_ > 0; }

  // ModalHost: a pump under way does not take a modal loop's passes for
  // its own.
  finalcut::FWidget& DialogParent() override;
  void BeginModalLoop(finalcut::FDialog& dialog) override;
  void EndModalLoop() override;
  // Ends every event loop at once. With a follow-up program ("./zpwerk"),
  // main hands the process over to it once the application object is gone.
  void EndProgram(const std::string& follow_up = "");
  const std::string& follow_up() const { return follow_up_; }

  // Set once the event loop runs; until then a pump does nothing.
  void SetEventLoopRunning(bool running) { event_loop_running_ = running; }
  bool EventLoopRunning() const { return event_loop_running_; }

  // One pass of the event loop for the engine window that runs (see
  // above). After a termination signal it runs no pass: it stops the run
  // (the run flag idle) and ends every loop.
  void Pump(const finalcut::FWidget& window);
  // True when Pump would run a pass now: a caller that draws before each
  // pass draws only then.
  bool PumpDue() const;
  bool Pumping() const { return pump_window_ != nullptr; }

  // Below 80 x 25 the terminal shows one centred line (TooSmallScreen) and
  // nothing else, and keys and mouse do nothing, until it is large enough
  // again; then the screen is drawn whole. Windows go on drawing into the
  // toolkit's screen meanwhile, which is never made smaller than 80 x 25.
  // Checked at start and at every resize.
  void CheckTerminalSize();
  bool TerminalTooSmall() const { return too_small_; }

 protected:
  void processExternalUserEvent() override;
  void onResize(finalcut::FResizeEvent* ev) override;

 private:
  struct HeldKey {
    finalcut::FKey key;
    bool escape;  // the lone Esc, which the toolkit only presses
  };

  void OnKeyPressed();
  void OnEscapePressed();
  void OnMouseInput();
  bool FitsNow() const;
  void ShowTooSmall();
  void Take(const HeldKey& key);
  void ReleaseWaitingKey();
  bool Deliver(const HeldKey& key, finalcut::FWidget* target,
               bool pump_window_only);
  bool SendAccelerator(const finalcut::FWidget& owner, finalcut::FKey key);
  bool InPumpPass() const;
  bool RunUnderWay() const;
  void StopOnTerminationSignal();

  AppState state_;
  WindowColourTable window_colours_ = StartupWindowColours();
  int evaluation_active_ = kEvaluationIdle;
  std::unique_ptr<fZPMDI> main_window_;
  std::unique_ptr<finalcut::FWidget> own_main_window_;
  int modal_windows_ = 0;
  std::vector<finalcut::FDialog*> modal_loops_;  // the innermost last
  bool event_loop_running_ = false;
  const finalcut::FWidget* pump_window_ = nullptr;
  std::size_t pump_loop_ = 0;  // modal_loops_.size() when the pump began
  std::chrono::steady_clock::time_point last_pump_{};
  std::deque<HeldKey> held_keys_;
  bool too_small_ = false;
  std::string follow_up_;
};

}  // namespace zp

#endif  // ZP_UI_SHELL_ZP_APP_H_
