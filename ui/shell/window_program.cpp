#include "ui/shell/window_program.h"

#include <string>

#include <final/final.h>

#include "core/file_access.h"
#include "core/process_setup.h"
#include "ui/shell/program_end.h"
#include "ui/shell/zp_app.h"

namespace zp {
namespace {

struct LoopEnd {
  int status = 0;
  std::string follow_up;  // the program to hand over to, if any
};

// The application object is gone when it returns.
LoopEnd RunEventLoop(char* argv[],
                     const std::function<void(ZpApp&)>& show_main_window) {
  // The toolkit parses its own options; the windows take none.
  const int one = 1;
  finalcut::FStartOptions::getInstance().color_change = false;
  ZpApp app{one, argv};
  app.initTerminal();
  // After the toolkit's own handlers, which would abort the program.
  CatchTerminationSignals();
  show_main_window(app);
  app.CheckTerminalSize();
  const int status = app.exec();
  return {status, app.follow_up()};
}

}  // namespace

int RunWindowProgram(char* argv[],
                     const std::function<void(ZpApp&)>& show_main_window) {
  UseUtf8Locale();
  IgnoreFileSizeSignal();
  const LoopEnd end = RunEventLoop(argv, show_main_window);
  if (const int signal_number = TerminationSignal())
    return ExitStatusOfSignal(signal_number);
  // The terminal is restored: the program that follows gets it as it was.
  const int follow_up_status = RunFollowUpProgram(end.follow_up);
  return follow_up_status != 0 ? follow_up_status : end.status;
}

}  // namespace zp
