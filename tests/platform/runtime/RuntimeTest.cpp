#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime.h"

namespace {

std::vector<unsigned> drawsModulo75(int count) {
  std::vector<unsigned> draws;
  for (int i = 0; i < count; ++i) draws.push_back(runtime::rand() % 75);
  return draws;
}

class Runtime : public ::testing::Test {
protected:
  void TearDown() override { runtime::setClockForTesting(std::nullopt); }
};

}  // namespace

TEST_F(Runtime, GeneratorGivesTheDrillSequences) {
  runtime::srand(12);
  EXPECT_EQ(drawsModulo75(6), (std::vector<unsigned>{51, 13, 22, 35, 7, 28}));
  runtime::srand(0);
  EXPECT_EQ(drawsModulo75(5), (std::vector<unsigned>{0, 18, 13, 67, 48}));
}

TEST_F(Runtime, GeneratorStateWrapsAndYieldsFifteenBits) {
  // state 0xFFFFFFFF: 0xFFFFFFFF * 1103515245 + 12345 mod 2^32 = 0xBE39E1CC
  runtime::srand(0xFFFFFFFFu);
  EXPECT_EQ(runtime::rand(), (0xBE39E1CCu >> 16) & 32767u);
  runtime::srand(1);
  const unsigned first = runtime::rand();
  EXPECT_EQ(first, 16838u);  // (1103527590 >> 16) & 32767
  runtime::srand(1);
  EXPECT_EQ(runtime::rand(), first) << "reseeding restarts the sequence";
}

namespace {

// The local time of day, worked out here from the seconds since the epoch
// in a zone 5 h 30 min east of UTC without summer time.
runtime::LocalTime expectedLocalTime(std::time_t now) {
  const long long ofDay = ((static_cast<long long>(now) + 5 * 3600 + 30 * 60) % 86400 + 86400) % 86400;
  return runtime::LocalTime{static_cast<int>(ofDay / 3600), static_cast<int>(ofDay / 60 % 60),
                            static_cast<int>(ofDay % 60)};
}

bool operator==(const runtime::LocalTime& a, const runtime::LocalTime& b) {
  return a.hour == b.hour && a.minute == b.minute && a.second == b.second;
}

// The real clock: the hour, minute and second of the local zone, each in its
// place. Read between two readings of the epoch seconds that agree, so that
// a second boundary cannot fall in between.
runtime::LocalTime realClockMatches(runtime::LocalTime* shown) {
  for (int attempt = 0; attempt < 5; ++attempt) {
    const std::time_t before = std::time(nullptr);
    *shown = runtime::localTime();
    if (std::time(nullptr) == before) return expectedLocalTime(before);
  }
  ADD_FAILURE() << "the clock kept moving between readings";
  return {};
}

class LocalZone {
public:
  LocalZone() {
    if (const char* tz = std::getenv("TZ")) previous_ = tz;
    ::setenv("TZ", "LXM-05:30", 1);
    ::tzset();
  }
  ~LocalZone() {
    if (previous_) ::setenv("TZ", previous_->c_str(), 1);
    else ::unsetenv("TZ");
    ::tzset();
  }

private:
  std::optional<std::string> previous_;
};

}  // namespace

TEST_F(Runtime, RealClockGivesTheLocalTimeOfDay) {
  LocalZone zone;
  runtime::LocalTime shown;
  const runtime::LocalTime expected = realClockMatches(&shown);
  EXPECT_TRUE(shown == expected) << shown.hour << ":" << shown.minute << ":" << shown.second << " for "
                                 << expected.hour << ":" << expected.minute << ":" << expected.second;
}

// A fixed time stands in for the clock until it is released; then the real
// clock is back.
TEST_F(Runtime, FixedClockStandsInUntilReleased) {
  LocalZone zone;
  runtime::LocalTime now;
  const runtime::LocalTime real = realClockMatches(&now);
  const runtime::LocalTime fixed{(real.hour + 12) % 24, (real.minute + 30) % 60, 7};
  runtime::setClockForTesting(fixed);
  EXPECT_TRUE(runtime::localTime() == fixed);
  EXPECT_TRUE(runtime::localTime() == fixed) << "it stays fixed";
  runtime::setClockForTesting(std::nullopt);
  runtime::LocalTime shown;
  const runtime::LocalTime expected = realClockMatches(&shown);
  EXPECT_TRUE(shown == expected);
}
