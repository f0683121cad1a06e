// KOMBIMEISTER: builds lottery systems with a proven guarantee. Without
// options it shows its windows; with options it is the command line
//
//   kombimst --zahlen 1,5,9,... [--bank 5,9] (--voll | --garantie T:M)
//            [--seed S] [--schritte N] [--sekunden S] [--preis 1,20]
//            (--km3 OUT | --asc OUT)
//
// where Ctrl+C stops the search and the smallest proven system so far is
// saved; a second Ctrl+C ends the program.
#include <chrono>
#include <csignal>
#include <iostream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include <final/final.h>

#include "core/engine_host.h"
#include "core/file_access.h"
#include "core/process_setup.h"
#include "systems/kombimst_cli.h"
#include "ui/kombimst/fKombiMDI.h"
#include "ui/kombimst/kombimst_commands.h"
#include "ui/shell/window_colours.h"
#include "ui/shell/window_program.h"
#include "ui/shell/zp_app.h"

namespace {

volatile std::sig_atomic_t interrupted = 0;

// The first Ctrl+C stops the search; a second one ends the program.
void OnInterrupt(int) {
  interrupted = 1;
  std::signal(SIGINT, SIG_DFL);
}

// Progress on a terminal's error stream, twice a second at most.
class TerminalHost final : public zp::EngineHost {
 public:
  explicit TerminalHost(bool show) : show_(show) {}

  void SetProgressText(std::string_view text) override {
    text_ = text;
    if (text_.empty())
      EndLine();
  }
  void DoEvents() override {
    if (!show_)
      return;
    const auto now = std::chrono::steady_clock::now();
    if (now - shown_ < std::chrono::milliseconds(500))
      return;
    shown_ = now;
    std::cerr << "\r" << text_ << "\033[K" << std::flush;
    written_ = true;
  }
  bool Stopped() const override { return interrupted != 0; }
  void EndLine() {
    if (written_)
      std::cerr << "\r\033[K" << std::flush;
    written_ = false;
  }

 private:
  bool show_;
  bool written_ = false;
  std::string text_;
  std::chrono::steady_clock::time_point shown_{};
};

int RunCommandLine(int argc, char** argv) {
  zp::IgnoreFileSizeSignal();
  std::signal(SIGINT, OnInterrupt);
  TerminalHost host(::isatty(STDERR_FILENO) != 0);
  const int status = zp::RunKombimst(argc, argv, host);
  host.EndLine();
  return status;
}

void ShowMainWindow(zp::ZpApp& app) {
  zp::ApplyThemeColours(app.window_colours());
  app.state().HelpTopic = zp::kKombimeisterHelpTopic;
  auto owned = std::make_unique<zp::fKombiMDI>(app.state(), app, &app);
  zp::fKombiMDI& main_window = *owned;
  app.AdoptMainWindow(std::move(owned));
  main_window.setGeometry({1, 1}, {zp::kScreenColumns, zp::kScreenRows - 1},
                          false);
  finalcut::FWidget::setMainWidget(&main_window);
  main_window.show();
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc > 1)
    return RunCommandLine(argc, argv);
  // Without a terminal the windows cannot run: a script learns the call.
  if (!zp::HasTerminal()) {
    std::cerr << zp::KombimstUsage();
    return zp::kExitUsage;
  }
  return zp::RunWindowProgram(argv, ShowMainWindow);
}
