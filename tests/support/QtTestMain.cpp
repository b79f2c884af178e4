// Runs the window layer's tests on one QApplication, headless; a message box
// shown without an answer given in advance fails the running test.

#include <gtest/gtest.h>

#include "IPlatformTest.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  IPlatformTest::initialize(argc, argv);
  IPlatformTest::setFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
  return RUN_ALL_TESTS();
}
