#ifndef ZP_OUTPUT_SEARCH_REPORTS_H_
#define ZP_OUTPUT_SEARCH_REPORTS_H_

#include <string>
#include <string_view>
#include <vector>

#include "core/app_state_fwd.h"
#include "output/print_channel.h"

namespace zp {

// A printout of framed body lines over pages of 55, with the titles of its
// first head and of the heads of the following pages.
struct ListReport {
  ReportTitles first;
  ReportTitles continuation;
  std::vector<std::string> body;
};

// Head, every body line (a new page after every 55), foot and the job's
// page feeds.
void PrintListReport(PrintChannel& channel, const AppState& state,
                     const ListReport& report, const std::string& date_ddmmyy);

// The repeated fours ("3er Wiederholung", repeat_count 2..4) or fives
// (repeat_count 0: "Wiederholungen"), each line centred.
ListReport RepetitionReport(std::string_view caption, int repeat_count,
                            const std::vector<std::string>& lines);
// The KombiNr or sum search: "Endziffer:" and the pattern as typed,
// right-aligned in 12 characters, on the first head only.
ListReport CombinationSearchReport(std::string_view caption,
                                   std::string_view end_digits,
                                   const std::vector<std::string>& lines);
// The gap check ("3 gleiche Abstände") with the marked numbers in the head.
ListReport DrawGapReport(std::string_view caption, int equal_gaps,
                         const std::vector<std::string>& lines);
// The decomposition ("3er Zerlegung"): both lists side by side.
ListReport DecompositionReport(std::string_view caption, int subset_size,
                               const std::vector<std::string>& normal,
                               const std::vector<std::string>& sorted);

}  // namespace zp

#endif  // ZP_OUTPUT_SEARCH_REPORTS_H_
