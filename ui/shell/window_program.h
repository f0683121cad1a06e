#ifndef ZP_UI_SHELL_WINDOW_PROGRAM_H_
#define ZP_UI_SHELL_WINDOW_PROGRAM_H_

#include <functional>

namespace zp {

class ZpApp;

// The life of a window program after main found a terminal: the
// application object on the terminal, its signal handlers, show_main_window
// making and showing the main window, the event loop. Then, with the
// application object gone: the exit status of a termination signal, or the
// program the application ended with handed over to.
int RunWindowProgram(char* argv[],
                     const std::function<void(ZpApp&)>& show_main_window);

}  // namespace zp

#endif  // ZP_UI_SHELL_WINDOW_PROGRAM_H_
