#ifndef ZP_UI_ZP_APP_H_
#define ZP_UI_ZP_APP_H_

#include <chrono>

#include <final/final.h>

namespace zp {

// The application object. DoEvents lets pending input, timers and redraws
// run from inside a long computation: one pass of the event loop, at most
// every 20 ms, because a pass costs a few milliseconds.
class ZpApp : public finalcut::FApplication {
 public:
  using FApplication::FApplication;

  void DoEvents();
  // True when DoEvents would run a pass now: a caller that draws before
  // each pass draws only then.
  bool PumpDue() const;

 protected:
  void processExternalUserEvent() override;

 private:
  bool pumping_ = false;
  std::chrono::steady_clock::time_point last_pump_{};
};

// The one application object of the process (set by its constructor's
// caller in main), for code that must pump events.
ZpApp& App();
void SetApp(ZpApp* app);

}  // namespace zp

#endif  // ZP_UI_ZP_APP_H_
