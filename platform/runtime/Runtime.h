#pragma once
// The runtime's pseudo-random generator and clock, as the trainer uses them.
//
// The generator is one 32-bit state for the whole process (the drill reseeds
// it each time it opens). Seeding with s sets the state to s; each draw sets
// state := state * 1103515245 + 12345 (mod 2^32) and yields bits 16 to 30 of
// the new state, 0 to 32767. The C library's own rand() draws other numbers,
// so this one is ours. Before any seeding the state is 1.
//
// The clock gives the local time of day; tests fix it through
// setClockForTesting.

#include <cstdint>
#include <optional>

namespace runtime {

inline constexpr unsigned int randMax = 32767;

void srand(std::uint32_t seed);
unsigned int rand();

struct LocalTime {
  int hour = 0;    // 0 to 23
  int minute = 0;  // 0 to 59
  int second = 0;  // 0 to 61 (leap seconds)
};

// The current local time, or the fixed time while one is set for testing.
LocalTime localTime();

// Fixes the time that localTime() returns; std::nullopt gives the real clock
// back.
void setClockForTesting(std::optional<LocalTime> fixedTime);

}  // namespace runtime
