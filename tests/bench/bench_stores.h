#ifndef ZP_TESTS_BENCH_BENCH_STORES_H_
#define ZP_TESTS_BENCH_BENCH_STORES_H_

#include <cstdint>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/score_kernel.h"
#include "output/system_file_evaluation.h"

// The inputs the benchmarks share: stores of draws and system files.
namespace zp::bench {

// A temporary folder, removed with its files when the program ends.
std::string BenchDirectory();

// The first `draws` (1..kMaxDraws) of a fixed sequence of random draws:
// six different numbers and a seventh as the Zusatzzahl, as a real draw
// has them, one a week from 01/1950 on (from the 5301st draw on the weeks
// come round a second time). The whole store is in the evaluation range
// and the row 3 11 19 25 38 45 is marked. Built once per size.
AppState& RandomStore(int draws);
// The largest of them.
inline AppState& FullStore() {
  return RandomStore(kMaxDraws);
}
// The shipped history, the whole of it in the evaluation range.
AppState& ShippedHistory();

// Every row of "6 aus 49" in KombiNr order.
const std::vector<PackedMask>& FullSystem();
// Writes the first `rows` rows of the full system into the bench folder as
// a KM3 file the first time it is asked for; returns the file's name.
std::string SystemFileOfRows(std::int64_t rows);
// "Datei auswerten..." of that file over the evaluation range, without a
// window; the outcome is kFinished unless something failed.
SystemFileResult EvaluateBenchSystemFile(const AppState& state,
                                         const std::string& name);

}  // namespace zp::bench

#endif  // ZP_TESTS_BENCH_BENCH_STORES_H_
