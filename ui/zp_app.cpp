#include "ui/zp_app.h"

namespace zp {

namespace {
ZpApp* the_app = nullptr;
}  // namespace

ZpApp& App() {
  return *the_app;
}
void SetApp(ZpApp* app) {
  the_app = app;
}

namespace {
constexpr std::chrono::milliseconds kPumpInterval{20};
}  // namespace

bool ZpApp::PumpDue() const {
  return std::chrono::steady_clock::now() - last_pump_ >= kPumpInterval;
}

void ZpApp::DoEvents() {
  const auto now = std::chrono::steady_clock::now();
  if (now - last_pump_ < kPumpInterval)
    return;
  last_pump_ = now;
  pumping_ = true;
  // The idle loop waits up to 10 ms for a key; a pump only looks.
  const auto blocking = finalcut::FKeyboard::getReadBlockingTime();
  finalcut::FKeyboard::setReadBlockingTime(0);
  enterLoop();
  finalcut::FKeyboard::setReadBlockingTime(blocking);
}

void ZpApp::processExternalUserEvent() {
  if (!pumping_)
    return;
  pumping_ = false;
  exitLoop();
}

}  // namespace zp
