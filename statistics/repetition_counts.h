#ifndef ZP_STATISTICS_REPETITION_COUNTS_H_
#define ZP_STATISTICS_REPETITION_COUNTS_H_

#include <functional>
#include <string>
#include <vector>

#include "core/app_state_fwd.h"
#include "core/draw.h"

namespace zp {

// The fours stop when their list holds this many lines.
inline constexpr int kFoursLineLimit = 550;
// The fives stop after this many qualifying subsets, listed or not.
inline constexpr int kFivesFoundLimit = 275;

// What a search reports before it tests a candidate draw: the candidate
// (its six numbers count as scored from here on) and what it found so far.
struct RepetitionStep {
  int word_index = 0;
  int week = 0;
  int year_code = 0;
  const std::vector<std::string>* lines = nullptr;
  // The last subset tested so far; none before the first.
  bool has_subset = false;
  NumberMask subset{};
};

// Called once per candidate draw; false stops the search there, before any
// subset of that candidate is tested.
using RepetitionStepper = std::function<bool(const RepetitionStep&)>;

struct RepetitionFindings {
  // In the order found, each set once: " 3 11 19 25  =  3 mal 4 Treffer".
  std::vector<std::string> lines;
  // The search ended at its limit (the caller shows kListLimitMessage).
  bool limit_reached = false;
  // The last subset tested, which stays marked, and its hit counts.
  bool has_subset = false;
  NumberMask subset{};
  HitCounts subset_counts{};
  // The counts of the search's last test, a candidate's six numbers or a
  // subset: the window shows them at the end. All 0 when nothing was tested.
  HitCounts last_counts{};
};

// Both searches take every draw of the range from the first draw of the
// start year on (a start year before the range start is raised to it) as a
// candidate and list those of its four- or five-number subsets that enough
// draws of the range contain, each set once. Every draw's subsets are
// counted once beforehand, so a candidate costs a few look-ups instead of a
// pass over the draws per subset; lines, order, limits and the last subset
// are those of testing each subset with a scoring pass.

// Four-number sets found in exactly repeat_count draws (2 or 3), or in four
// and more for repeat_count 4; at most 550 lines.
RepetitionFindings FindRepeatedFours(const AppState& state, int repeat_count,
                                     int start_year_code,
                                     const RepetitionStepper& step = {});
// Five-number sets found in at least two draws; ends after 275 qualifying
// subsets, repeats included.
RepetitionFindings FindRepeatedFives(const AppState& state, int start_year_code,
                                     const RepetitionStepper& step = {});

}  // namespace zp

#endif  // ZP_STATISTICS_REPETITION_COUNTS_H_
