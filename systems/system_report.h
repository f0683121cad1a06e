#ifndef ZP_SYSTEMS_SYSTEM_REPORT_H_
#define ZP_SYSTEMS_SYSTEM_REPORT_H_

#include <cstdint>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "output/print_channel.h"
#include "systems/system_builder.h"

namespace zp {

// What is said about a built system, one line each: title, guarantee,
// rows, lower bound, proof line, stake, how it was built, note, and how
// the search ended when it did not finish.
std::vector<std::string> SystemSummaryLines(const SystemResult& system,
                                            std::int64_t cents_per_row);

// Why no system came: a stop or the time before the first complete one,
// else a system that failed its proof.
std::string SystemFailureText(const SystemResult& system);

// The rows of a system one at a time, held or made as they come.
bool ForEachSystemRow(const SystemResult& system, const RowVisitor& visit);

// The printout of a system: the head, the summary lines, then the rows,
// three to a line, over as many pages as they need.
void PrintSystemReport(PrintChannel& channel, const AppState& state,
                       const SystemResult& system, std::int64_t cents_per_row,
                       const std::string& date_ddmmyy);

}  // namespace zp

#endif  // ZP_SYSTEMS_SYSTEM_REPORT_H_
