// Runs the trainer's window tests headless on one QApplication with the
// program's resources. A message box without an answer given in advance,
// and an exit of the program that a test did not expect, fail the running
// test instead of stopping the process.

#include <gtest/gtest.h>

#include "IPlatformTest.h"
#include "ResourceTables.h"
#include "TrainerFixture.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  IPlatformTest::initialize(argc, argv);
  IPlatformTest::setFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
  trainertest::installUnexpectedExitHandler();
  resources::registerResources();
  return RUN_ALL_TESTS();
}
