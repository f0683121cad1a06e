#ifndef ZP_CORE_ENGINE_HOST_H_
#define ZP_CORE_ENGINE_HOST_H_

#include <string_view>

#include "core/draw.h"

namespace zp {

// What an engine may do to the screen while it runs, and how it learns that
// it should stop. The window that starts an engine implements it; tests pass
// a fake, the command-line tools a plain one. Every call has a no-op
// default. A window only records what these calls deliver; it redraws at
// most once per pump, so an engine may call them at every step.
class EngineHost {
 public:
  virtual ~EngineHost() = default;
  // Lets pending window events run (throttled by the window side). An
  // engine that runs its work in steps calls it once per step.
  virtual void DoEvents() {}
  // True once the run was asked to stop (the window's abort, a termination
  // signal). The engine asks after each pump and returns what it has.
  virtual bool Stopped() const { return false; }
  // The help line (bzHilfe) of the number-field window.
  virtual void SetHelpLine(std::string_view /*text*/) {}
  // The progress label (bzFortschritt) of the running window, as text.
  virtual void SetProgressText(std::string_view /*text*/) {}
  // The progress label as a bar of "▓": nearest(done / total * width)
  // characters, the width being the one the window gives its bar.
  virtual void SetProgress(long long /*done*/, long long /*total*/) {}
  // The nine hit-class counts of the row under test, for windows that show
  // them.
  virtual void ShowCounts(const NumberMask& /*row*/,
                          const HitCounts& /*counts*/) {}
  // The row under test, shown in the number field while the engine runs;
  // the marks of the state stay as they are.
  virtual void ShowRow(const NumberMask& /*row*/) {}
  // A German message box with an OK button; an empty title shows none.
  virtual void Message(std::string_view /*text*/, std::string_view /*title*/) {}
};

// The host of an engine whose window lists what it found while it runs.
// The engine hands its findings so far before each pump and before each
// message; they stay valid until the engine's next step.
template <class Findings>
class FindingsHost : public EngineHost {
 public:
  virtual void ShowFindings(const Findings& /*so_far*/) {}
};

// A host that shows nothing and never stops.
inline EngineHost& NullHost() {
  static EngineHost host;
  return host;
}

}  // namespace zp

#endif  // ZP_CORE_ENGINE_HOST_H_
