#ifndef ZP_LAUNCHER_HAND_OVER_H_
#define ZP_LAUNCHER_HAND_OVER_H_

#include <string>
#include <string_view>

namespace zp {

// Looks a program named the DOS way ("ZPWERK.EXE") up in the current
// directory: first under that exact name, then as its lower-case name
// without the extension ("zpwerk"). A file counts when it is a regular file
// that can be opened for reading. Returns "./<name>" or "" when neither exists.
std::string FindProgram(std::string_view dos_name);

// The errno that would keep the program from being started (0 when it has
// its run bit), so a caller can report before it gives up its screen.
int StartProblem(const std::string& path);

// Replaces this process by the program, started without arguments. Returns
// only when that failed, with the errno of the failure.
int HandOver(const std::string& path);

// The report of a failed start on the terminal: the German error text, then
// "Beliebige Taste zum Fortfahren drücken"; waits for one key when standard
// input is a terminal.
void ReportFailedStart(const std::string& error_text);

}  // namespace zp

#endif  // ZP_LAUNCHER_HAND_OVER_H_
