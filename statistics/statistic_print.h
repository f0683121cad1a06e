#ifndef ZP_STATISTICS_STATISTIC_PRINT_H_
#define ZP_STATISTICS_STATISTIC_PRINT_H_

#include <string>
#include <string_view>
#include <vector>

#include "core/app_state.h"
#include "output/print_channel.h"
#include "statistics/statistic_table.h"

namespace zp {

// The qualifier of a statistics printout's title: " Zahl  7" or
// " Zahlen  7 12" for the shown number fields (their texts as shown), then
// " ohne Zusatzzahl", " mit ..." or " nur ..." when the options are shown.
std::string StatisticSubtitle(const StatisticSpec& spec,
                              std::string_view first_field,
                              std::string_view second_field,
                              int zusatzzahl_mode);

// Both lists side by side, line i of the normal list beside line i of the
// sorted one, under the report head (title, subtitle), 55 lines a page;
// then the foot and the end of the job. Errors throw FileError.
void PrintStatisticList(PrintChannel& channel, const AppState& state,
                        std::string_view title, std::string_view subtitle,
                        const std::vector<std::string>& normal_lines,
                        const std::vector<std::string>& sorted_lines,
                        const std::string& date_ddmmyy);

}  // namespace zp

#endif  // ZP_STATISTICS_STATISTIC_PRINT_H_
