#include "ui/shell/zp_app.h"

#include <cstdio>

#include "core/process_setup.h"
#include "core/small_terminal.h"
#include "ui/shell/fZPMDI.h"

namespace zp {
namespace {

constexpr std::chrono::milliseconds kPumpInterval{20};

}  // namespace

// Every key goes through OnKeyPressed, which does what the toolkit does
// with a key and in addition holds the keys that must wait.
ZpApp::ZpApp(const int& argc, char* argv[]) : FApplication{argc, argv} {
  auto& keyboard = finalcut::FKeyboard::getInstance();
  keyboard.setPressCommand(
      finalcut::FKeyboardCommand{[this] { OnKeyPressed(); }});
  keyboard.setEscPressedCommand(
      finalcut::FKeyboardCommand{[this] { OnEscapePressed(); }});
  keyboard.setMouseTrackingCommand(
      finalcut::FKeyboardCommand{[this] { OnMouseInput(); }});
}

// The main window goes before the toolkit's application object.
ZpApp::~ZpApp() {
  main_window_.reset();
  own_main_window_.reset();
}

// A resize that comes while the toolkit sets its handler up waits for ours.
void ZpApp::initTerminal() {
  const ResizeSignalsHeld held;
  FApplication::initTerminal();
  CatchResizeSignal();
}

fZPMDI& ZpApp::CreateMainWindow() {
  main_window_ = std::make_unique<fZPMDI>(state_, *this, this);
  main_window_->setGeometry({1, 1}, {kScreenColumns, kScreenRows - 1}, false);
  return *main_window_;
}

void ZpApp::AdoptMainWindow(std::unique_ptr<finalcut::FWidget> window) {
  own_main_window_ = std::move(window);
}

fStZahlen& ZpApp::number_window() {
  return main_window_->number_window();
}

void ZpApp::RunCommand(CommandId id) {
  main_window_->RunCommand(id);
}

finalcut::FWidget& ZpApp::DialogParent() {
  if (!main_window_)
    return *own_main_window_;
  return *main_window_;
}

void ZpApp::EndProgram(const std::string& follow_up) {
  follow_up_ = follow_up;
  quit();
}

bool ZpApp::PumpDue() const {
  return std::chrono::steady_clock::now() - last_pump_ >= kPumpInterval;
}

void ZpApp::Pump(const finalcut::FWidget& window) {
  if (!event_loop_running_ || Pumping())
    return;
  if (TerminationSignal() != 0) {
    StopOnTerminationSignal();
    return;
  }
  if (!PumpDue())
    return;
  last_pump_ = std::chrono::steady_clock::now();
  pump_window_ = &window;
  pump_loop_ = modal_loops_.size();
  // The idle loop waits up to 10 ms for a key; a pump only looks.
  const auto blocking = finalcut::FKeyboard::getReadBlockingTime();
  finalcut::FKeyboard::setReadBlockingTime(0);
  enterLoop();
  finalcut::FKeyboard::setReadBlockingTime(blocking);
  pump_window_ = nullptr;
}

bool ZpApp::InPumpPass() const {
  return pump_window_ != nullptr && modal_loops_.size() == pump_loop_;
}

void ZpApp::BeginModalLoop(finalcut::FDialog& dialog) {
  OpenModalWindow();
  if (!modal_loops_.empty())
    modal_loops_.back()->unsetModal();
  modal_loops_.push_back(&dialog);
}

void ZpApp::EndModalLoop() {
  modal_loops_.pop_back();
  if (!modal_loops_.empty())
    modal_loops_.back()->setModal();
  CloseModalWindow();
}

bool ZpApp::RunUnderWay() const {
  return evaluation_active_ != kEvaluationIdle;
}

// Every pass of every loop hands a noted resize on, and ends at once
// after a termination signal, so loops opened while the program winds
// down end too.
void ZpApp::processExternalUserEvent() {
  if (TakeResizeSignal())
    finalcut::FTermData::getInstance().setTermResized(true);
  if (TerminationSignal() != 0) {
    StopOnTerminationSignal();
    return;
  }
  if (InPumpPass()) {
    exitLoop();
    return;
  }
  ReleaseWaitingKey();
}

// The run stops at its next step, nothing waits any more, and every loop
// ends; the terminal is restored when the application object goes.
void ZpApp::StopOnTerminationSignal() {
  evaluation_active_ = kEvaluationIdle;
  held_keys_.clear();
  quit();
}

bool ZpApp::FitsNow() const {
  const auto& output = getFOutput();
  return !zp::TerminalTooSmall(static_cast<int>(output->getColumnNumber()),
                               static_cast<int>(output->getLineNumber()));
}

// The line is written past the toolkit, whose drawing is stopped
// meanwhile. What the toolkit still holds back goes out first: written
// later, it drew over the line.
void ZpApp::ShowTooSmall() {
  if (!too_small_) {
    too_small_ = true;
    setTerminalUpdates(TerminalUpdate::Stop);
  }
  forceTerminalUpdate();
  const auto& output = getFOutput();
  const std::string screen =
      TooSmallScreen(static_cast<int>(output->getColumnNumber()),
                     static_cast<int>(output->getLineNumber()));
  std::fputs(screen.c_str(), stdout);
  std::fflush(stdout);
}

void ZpApp::CheckTerminalSize() {
  if (!FitsNow())
    ShowTooSmall();
}

// The toolkit's own resize would shrink every window to the terminal,
// which it does not survive at a few cells; below 80 x 25 it never runs.
void ZpApp::onResize(finalcut::FResizeEvent* ev) {
  if (!FitsNow()) {
    ShowTooSmall();
    ev->accept();
    return;
  }
  if (!too_small_) {
    FApplication::onResize(ev);
    return;
  }
  too_small_ = false;
  setTerminalUpdates(TerminalUpdate::Start);
  getFOutput()->clearTerm();
  FApplication::onResize(ev);
  putVTerm();  // every cell anew: the terminal holds only the line
}

}  // namespace zp
