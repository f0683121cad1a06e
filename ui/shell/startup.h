#ifndef ZP_UI_SHELL_STARTUP_H_
#define ZP_UI_SHELL_STARTUP_H_

#include "core/app_state_fwd.h"

namespace zp {

class ZpApp;

// The start-up before the first screen: the window system's default
// colours, lookup tables, colour settings, the empty store "OHNENAME.ZP6"
// with N = 49 and the range 01/1950, and the first evaluation.
void InitialiseAtStartup(ZpApp& app);

// The about box for five seconds (or OK), with the run flag set so that
// help does nothing meanwhile.
void ShowAboutBoxAtStartup(ZpApp& app);

}  // namespace zp

#endif  // ZP_UI_SHELL_STARTUP_H_
