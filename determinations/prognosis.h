#ifndef ZP_DETERMINATIONS_PROGNOSIS_H_
#define ZP_DETERMINATIONS_PROGNOSIS_H_

#include <array>
#include <string>
#include <vector>

#include "core/app_state_fwd.h"
#include "core/draw.h"
#include "core/engine_host.h"
#include "determinations/row_drawing.h"

namespace zp {

enum class PrognosisKind {
  kFrequent = 1,  // Häufigkeitsprognose
  kRare = 2,      // Ausbleiberprognose
  kBalanced = 3,  // Ausgleichsprognose
};

// Width of the prognosis window's progress bar, in characters.
inline constexpr int kPrognosisBarWidth = 40;

// table[x][y]: pairs of consecutive draws with x in the first and y in the
// second. base holds the second draw of the last pair counted (all 0 when
// none was), the draw the forecast starts from.
struct FollowTable {
  std::array<std::array<int, kHighestNumber + 2>, kHighestNumber + 2> table{};
  Row base{};
  int pairs = 0;
};

// Counts every pair (draw k, draw k + 1) whose first draw lies in the range;
// events run before each step. total is the number of draws in the range,
// for the progress bar. False when the host stopped the count.
bool CountFollowers(const AppState& state, EngineHost& host, int total,
                    FollowTable& follow);

// "  7 3": a rating by FormatCount3 and the number by FormatNumber2; sorted
// as text, the entries run by rating, then by number.
std::string RankingEntry(int rating, int number);

// The numbers to mark for a kind, ascending and without repeats.
std::vector<int> PrognosisNumbers(const FollowTable& follow, int n,
                                  PrognosisKind kind);

// Shows the empty row, counts the followers over the range and returns the
// forecast of the kind, scored. The command empties the field and
// evaluates it before, so the field stays empty while the count runs. A
// stopped count returns the empty row, not completed.
DeterminedRow ComputePrognosis(const AppState& state, PrognosisKind kind,
                               EngineHost& host);

}  // namespace zp

#endif  // ZP_DETERMINATIONS_PROGNOSIS_H_
