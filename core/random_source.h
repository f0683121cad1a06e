#ifndef ZP_CORE_RANDOM_SOURCE_H_
#define ZP_CORE_RANDOM_SOURCE_H_

#include <random>

namespace zp {

// The program's one uniform generator. Engines take it as a parameter, so
// tests pass a generator with a fixed seed.
std::mt19937& ProgramRandom();

// Seeds the generator from the clock.
void SeedFromClock(std::mt19937& generator);

// A uniform value in [0, 1); never 1.
double UniformUnit(std::mt19937& generator);

}  // namespace zp

#endif  // ZP_CORE_RANDOM_SOURCE_H_
