#ifndef ZP_TESTS_BENCH_GROWTH_TABLE_H_
#define ZP_TESTS_BENCH_GROWTH_TABLE_H_

// The cost-growth table of engine_bench:
//
//   engine_bench --growth [--quick] [--only TEXT]
//
// times every engine over random stores of 1000 to 10 000 draws and prints
// a Markdown table, one row per job and one column per store size, and the
// exponent b of the fit time ~ draws^b. --quick takes small stores and
// systems and one run per cell (a smoke test); --only keeps the jobs whose
// name holds TEXT. Exit status 1 when a job failed.
namespace zp::bench {

bool GrowthRequested(int argc, char** argv);
int RunGrowthTable(int argc, char** argv);

}  // namespace zp::bench

#endif  // ZP_TESTS_BENCH_GROWTH_TABLE_H_
