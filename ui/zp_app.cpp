#include "ui/zp_app.h"

#include "core/process_setup.h"
#include "ui/fZPMDI.h"

namespace zp {
namespace {

constexpr std::chrono::milliseconds kPumpInterval{20};

ZpApp* the_app = nullptr;

}  // namespace

ZpApp& App() {
  return *the_app;
}

ZpApp::ZpApp(const int& argc, char* argv[]) : FApplication{argc, argv} {
  the_app = this;
}

// The main window goes before the toolkit's application object.
ZpApp::~ZpApp() {
  main_window_.reset();
  the_app = nullptr;
}

fZPMDI& ZpApp::CreateMainWindow() {
  main_window_ = std::make_unique<fZPMDI>(state_, this);
  main_window_->setGeometry({1, 1}, {kScreenColumns, kScreenRows - 1}, false);
  return *main_window_;
}

fStZahlen& ZpApp::NumberWindow() {
  return main_window_->NumberWindow();
}

MenuEntry& ZpApp::Menu(CommandId id) {
  return menu_[static_cast<std::size_t>(CommandIndex(id))];
}

bool ZpApp::PumpDue() const {
  return std::chrono::steady_clock::now() - last_pump_ >= kPumpInterval;
}

void ZpApp::DoEvents() {
  if (!PumpDue())
    return;
  last_pump_ = std::chrono::steady_clock::now();
  pumping_ = true;
  // The idle loop waits up to 10 ms for a key; a pump only looks.
  const auto blocking = finalcut::FKeyboard::getReadBlockingTime();
  finalcut::FKeyboard::setReadBlockingTime(0);
  enterLoop();
  finalcut::FKeyboard::setReadBlockingTime(blocking);
}

// Every pass of every loop ends at once after a termination signal, so
// loops opened while the program winds down end too.
void ZpApp::processExternalUserEvent() {
  if (TerminationSignal() != 0) {
    pumping_ = false;
    quit();
    return;
  }
  if (!pumping_)
    return;
  pumping_ = false;
  exitLoop();
}

}  // namespace zp
