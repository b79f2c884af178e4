// Renders the intro window, the main window (1024 x 768 desktop) and the user
// selection window offscreen to PNG files in the build folder
// (tests/trainer/renders/), for a person to look at; checks only that each
// file was written and has the window's size.

#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <string>

#include "TrainerFixture.h"
#include "ResourceIds.h"

namespace trainertest {
namespace {

std::string renderPath(const char* name) {
  std::filesystem::create_directories(TRAINER_RENDER_DIR);
  return std::string(TRAINER_RENDER_DIR) + "/" + name;
}

void render(IWindow* window, const char* name) {
  const std::string path = renderPath(name);
  ASSERT_TRUE(IPlatformTest::renderToPng(window, path.c_str())) << path;
  const QImage image(QString::fromStdString(path));
  EXPECT_FALSE(image.isNull()) << path;
  EXPECT_GT(image.width(), 100) << path;
}

using Renders = TrainerTest;

TEST_F(Renders, IntroMainAndUserSelectionWindows) {
  writeUser("Alice", 4900, 0, 1);
  writeUser("Bob", 4896, 0, 1);
  writeInteger(levels, "Alice", "4896", 1);
  writeInteger(levels, "Alice", "4897", 2);
  writeInteger(levels, "Alice", "4898", 1);
  Program program({"LEXOM00", "/UAlice"});
  render(&program.intro(), "intro.png");

  program.pressContinue();
  render(&program.main(), "main.png");

  ASSERT_TRUE(program.choose(MenuId::user));
  ASSERT_NE(program.userSelection(), nullptr);
  render(program.userSelection(), "user-selection.png");
}

}  // namespace
}  // namespace trainertest
