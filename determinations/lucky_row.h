#ifndef ZP_DETERMINATIONS_LUCKY_ROW_H_
#define ZP_DETERMINATIONS_LUCKY_ROW_H_

#include <random>

#include "core/app_state_fwd.h"
#include "core/engine_host.h"
#include "determinations/hit_score.h"
#include "determinations/row_drawing.h"

namespace zp {

// Where the greedy growth of a lucky or unlucky row starts.
enum class RowStart {
  kRandomTriple = 1,   // three random numbers with a given triple count
  kMarkedNumbers = 2,  // the numbers marked now
};

// How often the lucky start triple must have been drawn in full: 3 over a
// range of 1000 draws or more, 2 from 500, 1 from 200, else 0.
int LuckyTripleTarget(int draws_in_range);

// Grows a row of size numbers one number at a time, each time taking the
// candidate with the highest (lucky) or lowest (unlucky) HitScore; a later
// candidate wins a tie. kMarkedNumbers starts from the marks of the field.
// Every candidate is scored and shown through the host. The classes are
// read at every score, so the caller may change them during the run.
// Returns the row grown, not completed when the host stopped the run. When
// no three numbers were drawn together as often as the random start needs,
// it returns the marked row with a refusal saying so.
DeterminedRow DetermineLuckyRow(const AppState& state, std::mt19937& generator,
                                int size, RowStart start,
                                const ConsideredClasses& considered,
                                EngineHost& host);
DeterminedRow DetermineUnluckyRow(const AppState& state,
                                  std::mt19937& generator, int size,
                                  RowStart start,
                                  const ConsideredClasses& considered,
                                  EngineHost& host);

}  // namespace zp

#endif  // ZP_DETERMINATIONS_LUCKY_ROW_H_
