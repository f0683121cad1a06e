#include "tests/bench/growth_table.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/draw_store.h"
#include "core/system_info.h"
#include "determinations/kombi_nr.h"
#include "statistics/statistic_table.h"
#include "tests/bench/bench_hosts.h"
#include "tests/bench/bench_jobs.h"
#include "tests/bench/bench_stores.h"

namespace zp::bench {
namespace {

using Clock = std::chrono::steady_clock;

struct Job {
  std::string name;
  // The time shown is per unit: per row determined, per attempt.
  double units = 1;
  // What has to exist before the first timing (a system file).
  std::function<void()> prepare;
  // One run over the store; false when the engine did not do its job.
  std::function<bool(const AppState&)> run;
};

struct Settings {
  bool quick = false;
  std::string only;
  std::vector<int> draws;
  std::vector<std::int64_t> system_rows;
};

constexpr int kLuckRows = 3;
constexpr long long kAttempts = 2000;
constexpr long long kRandomRows = 5000;

void AddStatistics(std::vector<Job>& jobs) {
  for (int i = 0; i < static_cast<int>(kStatistics.size()); ++i) {
    jobs.push_back(
        {"Statistik " + StatisticLabel(i), 1, {}, [i](const AppState& state) {
           RecordingHost host;
           return RunStatistic(state, i, host).completed;
         }});
  }
}

bool CompletedSearch(const std::vector<std::string>&) {
  return true;
}
template <class Result>
bool CompletedSearch(const std::optional<Result>& result) {
  return result.has_value();
}

// A search through a window's host.
template <class Findings, class Search>
Job SearchJob(std::string name, Search search) {
  return {std::move(name), 1, {}, [search](const AppState& state) {
            WindowLikeHost<Findings> host;
            return CompletedSearch(search(state, host));
          }};
}

void AddSearches(std::vector<Job>& jobs) {
  using Lines = std::vector<std::string>;
  jobs.push_back(
      SearchJob<Lines>("Viererwiederholungen, 3 x", SearchFoursOfStore));
  jobs.push_back(SearchJob<Lines>("Fünferwiederholungen", SearchFivesOfStore));
  jobs.push_back(SearchJob<Lines>("Kombinationssuche, KombiNr 1-100000",
                                  SearchLowKombiNr));
  jobs.push_back(SearchJob<Lines>("Summenzahlen, Summe 150", SearchMiddleSum));
  jobs.push_back(
      SearchJob<DrawGapResult>("Ziehungsabstand, 2 gleiche", CheckMarkedGaps));
  jobs.push_back(SearchJob<DecompositionResult>("Zerlegung in Dreier",
                                                DecomposeMarkedRow));
}

void AddDeterminations(std::vector<Job>& jobs) {
  for (const LuckMode mode : {LuckMode::kLucky, LuckMode::kUnlucky}) {
    jobs.push_back({mode == LuckMode::kLucky ? "Glückszahlen, je Reihe"
                                             : "Pechzahlen, je Reihe",
                    kLuckRows,
                    {},
                    [mode](const AppState& state) {
                      ThrottledHost host;
                      DetermineLuckRows(state, mode, kLuckRows, host);
                      return !host.Stopped();
                    }});
  }
  jobs.push_back(
      {"Gewinnzahlen, je Versuch", kAttempts, {}, [](const AppState& state) {
         ThrottledHost host;
         TryUnreachableBounds(state, kAttempts, host);
         return host.Stopped();
       }});
  jobs.push_back(
      {"Zufallszahlen, je Reihe", kRandomRows, {}, [](const AppState& state) {
         ThrottledHost host;
         ShuffleRows(state, kRandomRows, host);
         return host.Stopped();
       }});
  jobs.push_back({"Prognose (Ausbleiber)", 1, {}, [](const AppState& state) {
                    RecordingHost host;
                    return RarePrognosis(state, host).completed;
                  }});
  jobs.push_back({"Horoskop (Waage)", 1, {}, [](const AppState& state) {
                    RecordingHost host;
                    return DefaultHoroscope(state, host).has_value();
                  }});
}

std::string RowsText(std::int64_t rows) {
  std::string digits = std::to_string(rows);
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
    digits.insert(static_cast<std::size_t>(at), " ");
  return digits;
}

void AddSystemFiles(std::vector<Job>& jobs, const Settings& settings) {
  for (const std::int64_t rows : settings.system_rows) {
    const auto name = std::make_shared<std::string>();
    jobs.push_back({"Systemdatei KM3, " + RowsText(rows) + " Reihen", 1,
                    [name, rows] { *name = SystemFileOfRows(rows); },
                    [name, rows](const AppState& state) {
                      const SystemFileResult result =
                          EvaluateBenchSystemFile(state, *name);
                      return result.outcome == SystemFileOutcome::kFinished &&
                             result.rows == rows;
                    }});
  }
}

void AddBacktests(std::vector<Job>& jobs) {
  for (const std::string_view method : kBacktestMethods) {
    jobs.push_back({"zpanalyse backtest " + std::string(method),
                    1,
                    {},
                    [method](const AppState& state) {
                      const int first = FirstDrawOfSecondYear(state);
                      return RunBacktestMethod(state, method, first).draws ==
                             DrawCount(state) - first;
                    }});
  }
}

std::vector<Job> AllJobs(const Settings& settings) {
  std::vector<Job> jobs;
  AddStatistics(jobs);
  AddSearches(jobs);
  AddDeterminations(jobs);
  AddSystemFiles(jobs, settings);
  AddBacktests(jobs);
  return jobs;
}

double SecondsOf(const Job& job, const AppState& state, bool& ok) {
  const Clock::time_point start = Clock::now();
  ok = job.run(state) && ok;
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The median of a few runs: up to seven while they take less than 0.3 s
// together, at least three for a job under half a second, one for longer
// ones and in the quick mode.
double MedianSeconds(const Job& job, const AppState& state, bool quick,
                     bool& ok) {
  std::vector<double> runs = {SecondsOf(job, state, ok)};
  double spent = runs.front();
  const bool repeat = !quick && runs.front() < 0.5;
  while (repeat && runs.size() < 7 && (spent < 0.3 || runs.size() < 3)) {
    runs.push_back(SecondsOf(job, state, ok));
    spent += runs.back();
  }
  std::sort(runs.begin(), runs.end());
  return runs[runs.size() / 2];
}

std::string DurationText(double seconds) {
  char text[32];
  if (seconds < 1e-3)
    std::snprintf(text, sizeof text, "%.3g µs", seconds * 1e6);
  else if (seconds < 1)
    std::snprintf(text, sizeof text, "%.3g ms", seconds * 1e3);
  else
    std::snprintf(text, sizeof text, "%.3g s", seconds);
  return text;
}

// The slope of log(time) over log(draws), least squares.
double GrowthExponent(const std::vector<int>& draws,
                      const std::vector<double>& seconds) {
  const double n = static_cast<double>(draws.size());
  double sx = 0, sy = 0, sxx = 0, sxy = 0;
  for (std::size_t i = 0; i < draws.size(); ++i) {
    const double x = std::log(draws[i]);
    const double y = std::log(std::max(seconds[i], 1e-9));
    sx += x;
    sy += y;
    sxx += x * x;
    sxy += x * y;
  }
  const double denominator = n * sxx - sx * sx;
  return denominator > 0 ? (n * sxy - sx * sy) / denominator : 0;
}

void PrintHeading(const Settings& settings) {
  std::printf(
      "Draws in the store; median of up to 7 runs; %d usable cores.\n\n",
      UsableCores());
  std::printf("| job |");
  for (int draws : settings.draws)
    std::printf(" %d |", draws);
  std::printf(" b |\n|---|");
  for (std::size_t i = 0; i < settings.draws.size(); ++i)
    std::printf("---:|");
  std::printf("---:|\n");
}

// A cell that took longer is the last one of its row that is measured.
constexpr double kLongestCell = 20;

// Prints the job's row; false when a run failed.
bool PrintRow(const Job& job, const Settings& settings) {
  if (job.prepare)
    job.prepare();
  bool ok = true;
  bool too_long = false;
  std::vector<int> measured_draws;
  std::vector<double> seconds;
  std::printf("| %s |", job.name.c_str());
  std::fflush(stdout);
  for (int draws : settings.draws) {
    const AppState& state = RandomStore(draws);
    if (too_long) {
      std::printf(" not run |");
    } else {
      const double median = MedianSeconds(job, state, settings.quick, ok);
      too_long = median > kLongestCell;
      measured_draws.push_back(draws);
      seconds.push_back(median / job.units);
      std::printf(" %s |", DurationText(seconds.back()).c_str());
    }
    std::fflush(stdout);
  }
  if (measured_draws.size() >= 2)
    std::printf(" %.2f |", GrowthExponent(measured_draws, seconds));
  else
    std::printf(" |");
  std::printf("%s\n", ok ? "" : " FAILED");
  return ok;
}

bool ReadSettings(int argc, char** argv, Settings& settings) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--growth") == 0)
      continue;
    if (std::strcmp(argv[i], "--quick") == 0) {
      settings.quick = true;
    } else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc) {
      settings.only = argv[++i];
    } else {
      std::fprintf(stderr,
                   "usage: engine_bench --growth [--quick] [--only TEXT]\n");
      return false;
    }
  }
  if (settings.quick) {
    settings.draws = {200, 400};
    settings.system_rows = {1000, 10000};
  } else {
    settings.draws = {1000, 2000, 4000, 8000, 10000};
    settings.system_rows = {10000, 1000000, MaxKombiNr(kHighestNumber)};
  }
  return true;
}

}  // namespace

bool GrowthRequested(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--growth") == 0)
      return true;
  }
  return false;
}

int RunGrowthTable(int argc, char** argv) {
  Settings settings;
  if (!ReadSettings(argc, argv, settings))
    return 2;
  PrintHeading(settings);
  bool ok = true;
  for (const Job& job : AllJobs(settings)) {
    if (job.name.find(settings.only) != std::string::npos)
      ok = PrintRow(job, settings) && ok;
  }
  return ok ? 0 : 1;
}

}  // namespace zp::bench
