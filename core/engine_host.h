#ifndef ZP_CORE_ENGINE_HOST_H_
#define ZP_CORE_ENGINE_HOST_H_

#include <string_view>

namespace zp {

// What an engine may do to the screen while it runs. The window that starts
// an engine implements it; tests pass a fake. Every call has a no-op default.
class EngineHost {
 public:
  virtual ~EngineHost() = default;
  // Lets pending window events run (throttled by the window side); the
  // engine checks AppState::EvaluationActive afterwards where it can abort.
  virtual void DoEvents() {}
  // The help line (bzHilfe) of the number-field window.
  virtual void SetHelpLine(std::string_view /*text*/) {}
  // The progress label (bzFortschritt).
  virtual void SetProgressText(std::string_view /*text*/) {}
  // The mark states of the number field changed.
  virtual void NumberFieldChanged() {}
};

// A host that shows nothing.
inline EngineHost& NullHost() {
  static EngineHost host;
  return host;
}

}  // namespace zp

#endif  // ZP_CORE_ENGINE_HOST_H_
