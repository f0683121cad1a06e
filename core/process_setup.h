#ifndef ZP_CORE_PROCESS_SETUP_H_
#define ZP_CORE_PROCESS_SETUP_H_

#include <csignal>
#include <string>

namespace zp {

inline constexpr const char* kNoTerminalText =
    "ZAHLENPILOT braucht ein Terminal.";

// True when standard input and output are terminals: the screen program
// cannot run otherwise.
bool HasTerminal();

// The program's texts are UTF-8 whatever the user's locale. Keeps the
// user's locale when its character set is UTF-8; otherwise LC_ALL becomes
// the system's C.UTF-8, in the process and in the environment, where the
// window system reads the locale again when it starts. Returns the name of
// the character-type locale now in force.
std::string UseUtf8Locale();

// From now on SIGTERM, SIGINT, SIGQUIT and SIGHUP are only noted, so that
// the event loop can end the program and the terminal is restored. A
// second one while the first is still being handled ends the process at
// once.
void CatchTerminationSignals();
// The noted signal; 0 while none came.
int TerminationSignal();
// For a helper thread: those signals go to the other threads, so that the
// event loop's thread notes them.
void BlockTerminationSignals();

// From now on SIGWINCH is only noted; the event loop takes it with
// TakeResizeSignal() and hands it on. The window system's own handler
// takes a lock that its loop holds many times a pass (a resize that came
// while it was held hung the program for good), and it counted every
// signal as a resize of its own: after a burst the loop worked off one
// per pass and read no keys meanwhile.
void CatchResizeSignal();
// True when a resize signal came since the last call. Signals that come
// before a take make one resize: the size is read after it.
bool TakeResizeSignal();

// Holds resize signals back while it lives, in this thread; one that came
// meanwhile is delivered when it ends.
class ResizeSignalsHeld {
 public:
  ResizeSignalsHeld();
  ~ResizeSignalsHeld();
  ResizeSignalsHeld(const ResizeSignalsHeld&) = delete;
  ResizeSignalsHeld& operator=(const ResizeSignalsHeld&) = delete;

 private:
  sigset_t before_;
};
// The exit status of a program ended by a signal.
inline int ExitStatusOfSignal(int signal_number) {
  return 128 + signal_number;
}

}  // namespace zp

#endif  // ZP_CORE_PROCESS_SETUP_H_
