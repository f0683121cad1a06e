// ZPDOS: the main program.
#include <cstdio>

#include <final/final.h>

#include "core/process_setup.h"
#include "ui/shell/fZPMDI.h"
#include "ui/shell/startup.h"
#include "ui/shell/window_program.h"
#include "ui/shell/zp_app.h"

int main(int /*argc*/, char* argv[]) {
  // The check comes before RunWindowProgram, so that a start without a terminal creates no main
  // window: it writes the reason to stderr and ends with exit status 1.
  if (!zp::HasTerminal()) {
    std::fprintf(stderr, "%s\n", zp::kNoTerminalText);
    return 1;
  }
  return zp::RunWindowProgram(argv, [](zp::ZpApp& app) {
    zp::fZPMDI& main_window = app.CreateMainWindow();
    zp::InitialiseAtStartup(app);
    finalcut::FWidget::setMainWidget(&main_window);
    main_window.show();
    main_window.ActivateNumberWindow();
  });
}
