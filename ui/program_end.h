#ifndef ZP_UI_PROGRAM_END_H_
#define ZP_UI_PROGRAM_END_H_

#include <string>

namespace zp {

// Ends every event loop at once. With a follow-up program ("./zpwerk"),
// main hands the process over to it once the application object is gone.
void EndProgram(const std::string& follow_up = "");

// For main, after the application object was destroyed: replaces the
// process by the follow-up program when one was named. Returns the exit
// status: 0 without a follow-up program, 1 after a failed start (reported
// on the terminal).
int RunFollowUpProgram();

}  // namespace zp

#endif  // ZP_UI_PROGRAM_END_H_
