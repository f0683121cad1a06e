#ifndef ZP_ANALYSIS_BACKTEST_METHODS_H_
#define ZP_ANALYSIS_BACKTEST_METHODS_H_

#include <string>

#include "analysis/backtest.h"

namespace zp {

struct MethodSettings {
  int row_size = 6;                      // --zahlen
  std::string prognosis = "ausbleiber";  // --art
  std::string star_sign = "Waage";       // --sternzeichen
};

// The method of a name of the command line, or an empty function and the
// German reason in problem.
BacktestMethod MakeBacktestMethod(const std::string& name,
                                  const MethodSettings& settings,
                                  std::string& problem);

// "haeufig, 6 Zahlen" for the report's heading.
std::string MethodDescription(const std::string& name,
                              const MethodSettings& settings);

}  // namespace zp

#endif  // ZP_ANALYSIS_BACKTEST_METHODS_H_
