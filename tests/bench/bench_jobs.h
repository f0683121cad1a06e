#ifndef ZP_TESTS_BENCH_BENCH_JOBS_H_
#define ZP_TESTS_BENCH_BENCH_JOBS_H_

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/backtest.h"
#include "core/app_state.h"
#include "core/engine_host.h"
#include "determinations/decomposition.h"
#include "determinations/draw_gaps.h"
#include "determinations/hit_score.h"
#include "determinations/row_drawing.h"
#include "statistics/frequency_statistics.h"
#include "tests/bench/bench_hosts.h"

// The engines with the inputs the benchmarks give them: what the google
// benchmarks and the cost-growth table both run. Random draws start from a
// fixed seed at every call, so every call does the same work.
namespace zp::bench {

using ListHost = FindingsHost<std::vector<std::string>>;

// Statistic number `index` (0..11) of the menu with the inputs that make
// the most work: "K" with pairs of neighbours scores 48 masks.
StatisticResult RunStatistic(const AppState& state, int index,
                             EngineHost& host);
// "A Wie oft gezogen".
std::string StatisticLabel(int index);

// "3 x" from the first year of the store.
std::vector<std::string> SearchFoursOfStore(const AppState& state,
                                            ListHost& host);
std::vector<std::string> SearchFivesOfStore(const AppState& state,
                                            ListHost& host);
// KombiNr 1..100000, any end digit.
std::vector<std::string> SearchLowKombiNr(const AppState& state,
                                          ListHost& host);
// The sum 150, the most frequent one.
std::vector<std::string> SearchMiddleSum(const AppState& state, ListHost& host);
// The marked row: draws agreeing at two of its gaps, and its triples.
std::optional<DrawGapResult> CheckMarkedGaps(const AppState& state,
                                             DrawGapHost& host);
std::optional<DecompositionResult> DecomposeMarkedRow(const AppState& state,
                                                      DecompositionHost& host);

// `rows` whole lucky or unlucky determinations of six numbers from a
// random start triple, one after the other.
void DetermineLuckRows(const AppState& state, LuckMode mode, int rows,
                       ThrottledHost& host);
// Rows of six against bounds no row can meet (9999 draws without a hit),
// until the host has stopped the search after `attempts` pumps.
void TryUnreachableBounds(const AppState& state, long long attempts,
                          ThrottledHost& host);
// Random rows of six until `rows` rows are drawn (one pump per number).
void ShuffleRows(const AppState& state, long long rows, ThrottledHost& host);
// "Ausbleiberprognose", the default of the prognosis window.
DeterminedRow RarePrognosis(const AppState& state, EngineHost& host);
// The horoscope of the sign the window selects first (Waage).
std::optional<DeterminedRow> DefaultHoroscope(const AppState& state,
                                              EngineHost& host);

// The methods of "zpanalyse backtest --methode".
inline constexpr std::array<std::string_view, 8> kBacktestMethods = {
    "prognose", "glueck",       "pech",   "horoskop",
    "haeufig",  "ueberfaellig", "selten", "zufall"};
// The walk of "zpanalyse backtest --methode METHOD" with its defaults (six
// numbers, "ausbleiber", "Waage", two threads) from store index first_draw
// on. Throws std::invalid_argument for an unknown method.
BacktestResult RunBacktestMethod(const AppState& state, std::string_view method,
                                 int first_draw);
// The store index of the first draw of the second year, where the tool's
// walk starts without --ab.
int FirstDrawOfSecondYear(const AppState& state);

}  // namespace zp::bench

#endif  // ZP_TESTS_BENCH_BENCH_JOBS_H_
