#ifndef ZP_SYSTEMS_KOMBIMST_CLI_H_
#define ZP_SYSTEMS_KOMBIMST_CLI_H_

#include <ostream>
#include <string>
#include <vector>

#include "core/command_line.h"
#include "core/engine_host.h"

namespace zp {

// The name, call and help of kombimst, as --help prints them.
extern const ToolInfo kKombimstTool;

// The usage and help text of kombimst, as --help prints it.
std::string KombimstUsage();

// The job of kombimst's command line without the program name:
//   --zahlen 1,5,9,... [--bank 5,9] (--voll | --garantie T:M) [--seed S]
//   [--schritte N] [--sekunden S] [--preis 1,20] (--km3 OUT | --asc OUT)
// builds, proves and saves the system and prints rows, bound and proof to
// out; returns kExitDone. A wrong call or bad input throws UsageError, a
// failed job JobFailed (a file error with the file's name). The host gets
// the progress and may stop the search (the best proven system so far is
// then saved).
int RunKombimstJob(const std::vector<std::string>& args, std::ostream& out,
                   EngineHost& host);

// The whole command line as every tool runs it (RunTool): --help,
// --version, the error line on standard error and the exit status.
int RunKombimst(int argc, char** argv, EngineHost& host);

}  // namespace zp

#endif  // ZP_SYSTEMS_KOMBIMST_CLI_H_
