#ifndef ZP_DETERMINATIONS_COMBINATION_SEARCH_H_
#define ZP_DETERMINATIONS_COMBINATION_SEARCH_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/app_state_fwd.h"
#include "core/draw.h"
#include "core/engine_host.h"
#include "core/list_limit.h"

namespace zp {

// The search stops when it has listed this many draws.
inline constexpr int kCombinationListLimit = 275;

// The bounds and the end-digit pattern as typed; the pattern is trimmed of
// blanks by the search.
struct CombinationSearchRequest {
  std::int32_t from = 0;
  std::int32_t to = 0;
  std::string_view end_digits;
};

// True when the decimal digits of |value| end in the pattern, read from the
// right, "?" standing for any digit. An empty pattern always matches; one
// longer than the digits never does.
bool EndDigitsMatch(std::string_view pattern, long long value);

// "KombiNr   4.085.567 :   3 11 19 25 38 45 / 12 - 23/95": the KombiNr
// ending in column 19, then the row, the Zusatzzahl (" .." for none), week
// and year.
std::string KombiNrSearchLine(const DecodedDraw& draw, std::int32_t kombi_nr);
// "Summe  141 :   3 11 ...": the sum ending in column 10.
std::string SumSearchLine(const DecodedDraw& draw, int sum);
// The count label of the window: "Anzahl =  12", "" while nothing is
// listed.
std::string CombinationCountText(int listed);

// The lines listed so far go to host.ShowFindings.
using CombinationSearchHost = FindingsHost<std::vector<std::string>>;

// Both searches walk the draws of the range and list, sorted as text, every
// draw whose value lies in from..to and passes the end-digit test: its
// KombiNr (for the current number range), or the sum of its six numbers.
// The progress bar counts the draws of the range (host.SetProgress) and is
// emptied at the end; a pump before every draw lets the abort be seen. The
// 275th listed draw ends the walk with " Maximale Anzahl der Listeneinträge
// erreicht !". Both return the lines listed.
std::vector<std::string> SearchByKombiNr(
    const AppState& state, const CombinationSearchRequest& request,
    CombinationSearchHost& host);
std::vector<std::string> SearchBySum(const AppState& state,
                                     const CombinationSearchRequest& request,
                                     CombinationSearchHost& host);

// Blanks removed on both sides.
std::string_view TrimBlanks(std::string_view text);

}  // namespace zp

#endif  // ZP_DETERMINATIONS_COMBINATION_SEARCH_H_
