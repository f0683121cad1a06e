#ifndef ZP_STATISTICS_STATISTIC_RULERS_H_
#define ZP_STATISTICS_STATISTIC_RULERS_H_

#include <array>
#include <string>

namespace zp {

// Ruler, axis and caption rows under a statistics chart; column j of the
// chart stands at text position j.
using RulerRows = std::array<std::string, 3>;

enum class RulerSet { kNumbers, kGroups, kGaps, kWeeks, kRuns, kYears };

// The fixed rows of a ruler set. kYears gives the rows for 1955..2014; other
// years come from YearRulerRows.
RulerRows FixedRulerRows(RulerSet set);
// The year ruler for the 60 years from first_year on: ticks at the years
// divisible by five, the first label and 2000 in full, the other labels by
// their last two digits.
RulerRows YearRulerRows(int first_year);

}  // namespace zp

#endif  // ZP_STATISTICS_STATISTIC_RULERS_H_
