// ZPDOS: the main program.
#include <cstdio>
#include <string>

#include <final/final.h>

#include "core/file_access.h"
#include "core/process_setup.h"
#include "ui/shell/fZPMDI.h"
#include "ui/shell/program_end.h"
#include "ui/shell/startup.h"
#include "ui/shell/zp_app.h"

namespace {

struct ZpdosEnd {
  int status = 0;
  std::string follow_up;  // the program to hand over to, if any
};

// The whole program; the application object is gone when it returns.
ZpdosEnd RunZpdos(char* argv[]) {
  // The toolkit parses its own options; the program takes none.
  const int one = 1;
  finalcut::FStartOptions::getInstance().color_change = false;
  zp::ZpApp app{one, argv};
  app.initTerminal();
  // After the toolkit's own handlers, which would abort the program.
  zp::CatchTerminationSignals();
  zp::fZPMDI& main_window = app.CreateMainWindow();
  zp::InitialiseAtStartup(app);
  finalcut::FWidget::setMainWidget(&main_window);
  main_window.show();
  main_window.ActivateNumberWindow();
  app.CheckTerminalSize();
  const int status = app.exec();
  return {status, app.follow_up()};
}

}  // namespace

int main(int /*argc*/, char* argv[]) {
  if (!zp::HasTerminal()) {
    std::fprintf(stderr, "%s\n", zp::kNoTerminalText);
    return 1;
  }
  zp::UseUtf8Locale();
  zp::IgnoreFileSizeSignal();
  const ZpdosEnd end = RunZpdos(argv);
  if (const int signal_number = zp::TerminationSignal())
    return zp::ExitStatusOfSignal(signal_number);
  // The terminal is restored: the program that follows gets it as it was.
  const int follow_up_status = zp::RunFollowUpProgram(end.follow_up);
  return follow_up_status != 0 ? follow_up_status : end.status;
}
