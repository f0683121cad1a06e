#include "core/random_source.h"

#include <chrono>

namespace zp {

std::mt19937& ProgramRandom() {
  static std::mt19937 generator;
  return generator;
}

void SeedFromClock(std::mt19937& generator) {
  const auto ticks =
      std::chrono::high_resolution_clock::now().time_since_epoch().count();
  generator.seed(static_cast<std::mt19937::result_type>(ticks));
}

double UniformUnit(std::mt19937& generator) {
  // 32 random bits over 2^32: every value lies below 1.
  return static_cast<double>(generator()) / 4294967296.0;
}

}  // namespace zp
