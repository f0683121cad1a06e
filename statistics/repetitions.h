#ifndef ZP_STATISTICS_REPETITIONS_H_
#define ZP_STATISTICS_REPETITIONS_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/app_state_fwd.h"
#include "core/draw.h"
#include "core/engine_host.h"
#include "core/list_limit.h"
#include "statistics/repetition_counts.h"

namespace zp {

// The YearCode of the start-year box: the value of its last two characters,
// 00..49 meaning 2000..2049 ("55" -> 55, "05" -> 105).
int SearchStartYear(std::string_view text);

// What a search found: the lines in the order found, and the last subset
// it tested (none when it tested none), which the command marks.
struct RepetitionResult {
  std::vector<std::string> lines;
  std::optional<NumberMask> last_subset;
};

// The lines a search has listed so far go to host.ShowFindings.
using RepetitionHost = FindingsHost<std::vector<std::string>>;

// The searches of repetition_counts.h as a window runs them. Per candidate
// draw the progress text ("Prüfe 23/95 - 4") goes to host.SetProgressText,
// the last subset tested is shown in the number field (host.ShowRow), the
// lines so far go to host.ShowFindings and the host pumps; a search stops
// when the host says so then. At the end the counts of the last test go to
// host.ShowCounts and a full list is told with kListLimitMessage.

// Four-number sets found in exactly repeat_count draws (2 or 3), or in four
// and more for repeat_count 4. Ends with kListLimitMessage at 550 lines.
RepetitionResult SearchRepeatedFours(const AppState& state, int repeat_count,
                                     int start_year_code, RepetitionHost& host);
// Five-number sets found in at least two draws. Ends with kListLimitMessage
// after 275 qualifying subsets, repeats included.
RepetitionResult SearchRepeatedFives(const AppState& state, int start_year_code,
                                     RepetitionHost& host);

}  // namespace zp

#endif  // ZP_STATISTICS_REPETITIONS_H_
