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

TEST_F(Runtime, FixedClockSeedsTheDrill) {
  runtime::setClockForTesting(runtime::LocalTime{10, 5, 7});
  const runtime::LocalTime now = runtime::localTime();
  EXPECT_EQ(now.hour, 10);
  EXPECT_EQ(now.minute, 5);
  EXPECT_EQ(now.second, 7);
  runtime::srand((now.minute + now.second) % 32767);
  EXPECT_EQ(drawsModulo75(1), std::vector<unsigned>{51});
}

TEST_F(Runtime, RealClockIsInRange) {
  const runtime::LocalTime now = runtime::localTime();
  EXPECT_GE(now.hour, 0);
  EXPECT_LE(now.hour, 23);
  EXPECT_GE(now.minute, 0);
  EXPECT_LE(now.minute, 59);
  EXPECT_GE(now.second, 0);
  EXPECT_LE(now.second, 61);
}
