/*
 * Keeps the generator state and the optional fixed time in two process-wide variables that later
 * calls read.
 */
#include "Runtime.h"

#include <ctime>

namespace runtime {
namespace {

std::uint32_t generatorState = 1;
std::optional<LocalTime> fixedClock;

}  // namespace

void srand(std::uint32_t seed) { generatorState = seed; }

unsigned int rand() {
  // Unsigned 32-bit arithmetic wraps modulo 2^32 by definition.
  generatorState = generatorState * 1103515245u + 12345u;
  // From state 1 the first draw makes the state 1103527590, which shifted right by 16 gives 16838.
  return (generatorState >> 16) & randMax;
}

LocalTime localTime() {
  if (fixedClock) return *fixedClock;
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  // A failed conversion reads as 00:00:00.
  if (!::localtime_r(&now, &parts)) return LocalTime{};
  return LocalTime{parts.tm_hour, parts.tm_min, parts.tm_sec};
}

void setClockForTesting(std::optional<LocalTime> fixedTime) { fixedClock = fixedTime; }

}  // namespace runtime
