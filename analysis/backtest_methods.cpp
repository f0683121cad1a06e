#include "analysis/backtest_methods.h"

namespace zp {

BacktestMethod MakeBacktestMethod(const std::string& name,
                                  const MethodSettings& settings,
                                  std::string& problem) {
  const int k = settings.row_size;
  if (name == "haeufig")
    return [k](AppState& h, std::mt19937&) { return MostDrawnNumbers(h, k); };
  if (name == "selten")
    return [k](AppState& h, std::mt19937&) { return LeastDrawnNumbers(h, k); };
  if (name == "ueberfaellig")
    return
        [k](AppState& h, std::mt19937&) { return LongestAbsentNumbers(h, k); };
  if (name == "zufall")
    return [k](AppState& h, std::mt19937& random) {
      return RandomNumbers(h.NumberRangeMax, k, random);
    };
  problem = "Unbekannte Methode: " + name +
            " (prognose, glueck, pech, horoskop, haeufig, selten, "
            "ueberfaellig, zufall)";
  return {};
}

std::string MethodDescription(const std::string& name,
                              const MethodSettings& settings) {
  return name + ", " + std::to_string(settings.row_size) + " Zahlen";
}

}  // namespace zp
