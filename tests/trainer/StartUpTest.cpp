// The start of the program: the command line's user option, the choice of
// the user, the intro window with Continue and Quit Program, and the first
// start without profile files.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "IFrameWindow.h"
#include "IInfoArea.h"
#include "IPushButton.h"
#include "IStaticText.h"
#include "IComboBox.h"
#include "IMenuBar.h"
#include "TrainerFixture.h"
#include "UserRecords.h"
#include "ResourceIds.h"

namespace trainertest {
namespace {

using StartUp = TrainerTest;

TEST_F(StartUp, UserOptionIsTheFirstArgumentOnly) {
  const struct {
    std::vector<std::string> arguments;
    const char* argument;  // what main() hands to the main window
    const char* user;      // the user the main window starts with
  } cases[] = {
      {{"LEXOM00"}, "", "Dora"},
      {{"LEXOM00", "/UAlice"}, "/UAlice", "Alice"},
      {{"LEXOM00", "-ubob"}, "-ubob", "bob"},
      {{"LEXOM00", "/uCarl"}, "/uCarl", "Carl"},
      {{"LEXOM00", "-UEve", "/UBob"}, "-UEve", "Eve"},
      {{"LEXOM00", "Alice"}, "", "Dora"},
      {{"LEXOM00", "/XAlice"}, "", "Dora"},
      {{"LEXOM00", "UAlice"}, "", "Dora"},
      {{"LEXOM00", "Alice", "/UBob"}, "", "Dora"},
      {{"LEXOM00", "/"}, "", "Dora"},
      {{"LEXOM00", ""}, "", "Dora"},
      {{"LEXOM00", "/U"}, "/U", ""},
  };
  writeLastUser("Dora");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.back());
    Program program(c.arguments);
    EXPECT_EQ(program.argument(), c.argument);
    EXPECT_EQ(program.main().userName, c.user);
  }
}

TEST_F(StartUp, WithoutUserOptionOrLastUserTheUserIsUser1) {
  Program program({"LEXOM00", "Alice"});
  EXPECT_EQ(program.main().userName, "User1");
}

TEST_F(StartUp, IntroWindowShowsItselfOverTheDesktopWithFocusOnContinue) {
  Program program;
  IntroWindow& intro = program.intro();
  EXPECT_TRUE(intro.isVisible());
  EXPECT_EQ(intro.title(), "");
  EXPECT_TRUE(intro.isInWindowList());
  EXPECT_EQ(intro.rect(), IRectangle(IPoint(80, 80), ISize(864, 608)));
  EXPECT_EQ(findChild<IStaticText>(&intro, WindowId::introTitle)->text(), "Lexomire");
  EXPECT_EQ(findChild<IStaticText>(&intro, WindowId::introVersion)->text(), "for OS/2, Version 1.03");
  EXPECT_FALSE(findChild<IStaticText>(&intro, WindowId::introNotice)->text().isEmpty());
  auto* continueButton = findChild<IPushButton>(&intro, ButtonId::introContinue);
  ASSERT_NE(continueButton, nullptr);
  EXPECT_EQ(continueButton->text(), "Continue");
  EXPECT_EQ(findChild<IPushButton>(&intro, ButtonId::introQuitProgram)->text(), "~Quit Program");
  EXPECT_TRUE(continueButton->hasFocus());
  // The main window is built hidden and not set up.
  EXPECT_FALSE(program.main().isVisible());
  EXPECT_EQ(program.main().menuBar, nullptr);
  EXPECT_EQ(program.main().rangeContainer.objectCount(), 0u);
}

TEST_F(StartUp, ContinueSetsUpAndShowsTheMainWindowAndHidesTheIntro) {
  Program program({"LEXOM00", "/UAlice"});
  program.pressContinue();
  MainWindow& main = program.main();
  EXPECT_FALSE(program.intro().isVisible());
  EXPECT_FALSE(program.intro().isInWindowList());
  EXPECT_TRUE(program.intro().isValid());

  EXPECT_TRUE(main.isVisible());
  EXPECT_EQ(main.title(), "Lexomire");
  EXPECT_EQ(main.rect(), IRectangle(IPoint(0, 0), ISize(1024, 768)));
  EXPECT_EQ(main.statusLine->text(), "Current User: Alice");
  EXPECT_EQ(main.infoArea->text(), "  4 steps: 1. Select a word range, 2. Word-List, 3. Drill, 4. Test");
  EXPECT_TRUE(main.menuBar->isItemChecked(MenuId::tabulateResults));
  EXPECT_FALSE(main.menuBar->isItemChecked(MenuId::cheatMode));
  EXPECT_TRUE(main.menuBar->menuItem(MenuId::cheatMode).isNoDismiss());
  EXPECT_TRUE(main.menuBar->menuItem(MenuId::tabulateResults).isNoDismiss());
  for (unsigned long item :
       {MenuId::exit, MenuId::wordList, MenuId::drill, MenuId::test, MenuId::user, MenuId::scores,
        MenuId::mistakes, MenuId::options, MenuId::help}) {
    EXPECT_TRUE(main.menuBar->isItemEnabled(item)) << item;
  }

  ASSERT_EQ(main.rangeContainer.objectCount(), 53u);
  EXPECT_TRUE(main.rangeContainer.isFlowedNameView());
  EXPECT_EQ(program.range(0)->iconText(), "abase - adage");
  EXPECT_EQ(program.range(0)->rangeId, 4896u);
  EXPECT_EQ(program.range(52)->iconText(), "vindicate - zephyr");
  EXPECT_EQ(program.range(52)->rangeId, 4948u);
  EXPECT_EQ(program.cursoredRange(), program.range(0));
  EXPECT_EQ(program.icons(), allIcons(PointerId::level0));

  // Alice had no entries: her five start-up keys, without "LastRange".
  EXPECT_EQ(program.userSelection(), nullptr);
  EXPECT_EQ(keysOf(scores, "Alice"),
            (std::vector<std::string>{"Tests", "Correct", "Answered", "Cheat", "Tabulate"}));
  EXPECT_EQ(integerOf(scores, "Alice", "Tests"), 0);
  EXPECT_EQ(integerOf(scores, "Alice", "Correct"), 0);
  EXPECT_EQ(integerOf(scores, "Alice", "Answered"), 0);
  EXPECT_EQ(integerOf(scores, "Alice", "Cheat"), 0);
  EXPECT_EQ(integerOf(scores, "Alice", "Tabulate"), 1);
  EXPECT_EQ(lastUserOf(), std::nullopt);
}

TEST_F(StartUp, LowerCaseOptionKeepsTheNamesCaseAndUser1IsNotuser1) {
  writeUser("User1", 4896, 0, 1);
  Program program({"LEXOM00", "-uuser1"});
  program.pressContinue();
  EXPECT_EQ(program.main().statusLine->text(), "Current User: user1");
  EXPECT_EQ(program.userSelection(), nullptr);
  EXPECT_EQ(keysOf(scores, "user1").size(), 5u);
}

TEST_F(StartUp, FirstStartWithoutProfileFilesAsksForTheUser) {
  Program program;
  program.pressContinue();
  MainWindow& main = program.main();
  EXPECT_EQ(main.userName, "User1");
  EXPECT_TRUE(main.isVisible());
  EXPECT_EQ(program.icons(), allIcons(PointerId::level0));
  EXPECT_EQ(program.cursoredRange(), program.range(0));

  UserSelectionWindow* selection = program.userSelection();
  ASSERT_NE(selection, nullptr);
  EXPECT_TRUE(selection->isVisible());
  EXPECT_EQ(selection->title(), "User Selection & Maintenance");
  EXPECT_EQ(selection->owner(), &main);
  auto* nameBox = findChild<IComboBox>(selection, WindowId::userNameBox);
  ASSERT_NE(nameBox, nullptr);
  EXPECT_EQ(nameBox->text(), "User1");
  EXPECT_EQ(nameBox->count(), 0u);
  // Nothing is written before the learner answers.
  EXPECT_TRUE(applicationsOf(scores).empty());
  EXPECT_FALSE(folder.holds(levels) && !applicationsOf(levels).empty());

  // Ok on "User1" gives it its six keys; every range at level 0, cursor on
  // the first range.
  ASSERT_TRUE(IPlatformTest::clickButton(selection, ButtonId::userOk));
  IPlatformTest::processPostedRequests();
  EXPECT_EQ(program.userSelection(), nullptr);
  EXPECT_EQ(keysOf(scores, "User1"), sixScoreKeys);
  EXPECT_EQ(integerOf(scores, "User1", "LastRange"), 4896);
  EXPECT_EQ(program.icons(), allIcons(PointerId::level0));
  EXPECT_EQ(program.cursoredRange(), program.range(0));
}

TEST_F(StartUp, UserSelectionWindowTakesTheRectangleAskedFor) {
  Program program;
  program.pressContinue();
  ASSERT_NE(program.userSelection(), nullptr);
  EXPECT_EQ(program.userSelection()->rect(), IRectangle(IPoint(200, 200), ISize(275, 200)));
}

TEST_F(StartUp, EnterOnTheFocusedContinueButtonPressesIt) {
  for (IKeyboardEvent::VirtualKey key : {IKeyboardEvent::newLine, IKeyboardEvent::enter}) {
    SCOPED_TRACE(key);
    WorkingFolder own;
    Program program;
    auto* continueButton = findChild<IPushButton>(&program.intro(), ButtonId::introContinue);
    ASSERT_TRUE(continueButton && continueButton->hasFocus());
    IPlatformTest::sendKey(continueButton, key);
    IPlatformTest::processPostedRequests();
    EXPECT_TRUE(program.main().isVisible());
    EXPECT_FALSE(program.intro().isVisible());
  }
}

TEST_F(StartUp, LastUserChoosesTheUserAndItsLastRange) {
  writeUser("Dora", 4920, 1, 0);
  writeLastUser("Dora");
  Program program;
  program.pressContinue();
  EXPECT_EQ(program.main().statusLine->text(), "Current User: Dora");
  EXPECT_EQ(program.cursoredRange(), program.range(24));
  EXPECT_EQ(program.cursoredRange()->iconText(), "global - hegemony");
  EXPECT_EQ(program.userSelection(), nullptr);
  // The set-up starts with its own check marks; the stored options are the
  // user selection window's to apply.
  EXPECT_FALSE(program.main().menuBar->isItemChecked(MenuId::cheatMode));
  EXPECT_TRUE(program.main().menuBar->isItemChecked(MenuId::tabulateResults));
  EXPECT_EQ(keysOf(scores, "Dora"), sixScoreKeys);
}

TEST_F(StartUp, LastUserWithoutEntriesGetsThemAndUser1WithoutEntriesIsAsked) {
  writeLastUser("Gone");
  {
    Program program;
    program.pressContinue();
    EXPECT_EQ(program.main().userName, "Gone");
    EXPECT_EQ(program.userSelection(), nullptr);
    EXPECT_EQ(keysOf(scores, "Gone").size(), 5u);
  }
  writeLastUser("User1");
  Program program;
  program.pressContinue();
  EXPECT_NE(program.userSelection(), nullptr);
  EXPECT_FALSE(IProfile(scores).containsApplication("User1"));
}

TEST_F(StartUp, StoredLastRangeThatIsNoRangeLeavesNoCursor) {
  writeUser("Alice", 5000, 0, 1);
  Program program({"LEXOM00", "/UAlice"});
  program.pressContinue();
  EXPECT_EQ(program.cursoredRange(), nullptr);
}

TEST_F(StartUp, QuitProgramEndsAtOnceWithCodeZeroAndWritesNothing) {
  int exitCode = -1;
  int exits = 0;
  IPlatformTest::setExitHandler([&](int code) {
    exitCode = code;
    ++exits;
  });
  Program program({"LEXOM00", "/UAlice"});
  ASSERT_TRUE(IPlatformTest::clickButton(&program.intro(), ButtonId::introQuitProgram));
  IPlatformTest::processPostedRequests();
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(exitCode, 0);
  EXPECT_FALSE(program.main().isVisible());
  EXPECT_EQ(program.main().menuBar, nullptr);
  // Reading "Last User" at the start may create an empty scores file; nothing
  // is written into any file.
  EXPECT_TRUE(applicationsOf(scores).empty());
  EXPECT_FALSE(folder.holds(levels));
  EXPECT_FALSE(folder.holds(missed));
}

TEST_F(StartUp, CloseRequestToTheIntroBeforeContinueEndsLikeQuitProgram) {
  std::vector<int> codes;
  IPlatformTest::setExitHandler([&](int code) { codes.push_back(code); });
  Program program;
  program.intro().close();
  IPlatformTest::processPostedRequests();
  EXPECT_EQ(codes, std::vector<int>{0});
  EXPECT_FALSE(program.main().isVisible());
  EXPECT_TRUE(applicationsOf(scores).empty());
}

TEST_F(StartUp, CommandOtherThanTheButtonsChangesNothing) {
  Program program;
  // The help window's About id means nothing to the intro window.
  ICommandEvent event(&program.intro(), MenuId::about, ICommandEvent::menu);
  EXPECT_FALSE(program.intro().dispatch(event));
  EXPECT_TRUE(program.intro().isVisible());
  EXPECT_FALSE(program.main().isVisible());
}

}  // namespace
}  // namespace trainertest

namespace trainertest {
namespace {

std::string fileBytes(const char* file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A value that is no 4-byte integer where the program reads one would stop
// the set-up half way, with the intro window hidden and the main window never
// shown; the start checks the files first and reports it.
TEST_F(StartUp, ValueThatIsNoIntegerIsReportedBeforeAnyWindowOpens) {
  const struct {
    const char* file;
    const char* application;
    const char* key;
  } cases[] = {
      {levels, "Alice", "4896"},
      {levels, "Alice", "4948"},
      {scores, "Alice", "LastRange"},
      {scores, "Alice", "Tests"},
      {scores, "Bob", "Cheat"},
      {missed, "Alice", "abase"},
      {scores, "Last User", "Tests"},  // a user named "Last User"
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + c.key);
    WorkingFolder own;
    writeUser("Alice", 4900, 0, 1);
    writeLastUser("Alice");
    writeInteger(levels, "Alice", "4897", 1);
    EXPECT_NO_THROW(UserRecords::checkProfileFiles());
    IProfile(c.file).addOrReplaceElementWithKey(c.key, IString("xy"), c.application);
    const std::string before = fileBytes(c.file);
    try {
      UserRecords::checkProfileFiles();
      ADD_FAILURE() << "no error reported";
    } catch (const IProfileError& error) {
      const std::string text = error.text();
      EXPECT_NE(text.find(c.file), std::string::npos) << text;
      EXPECT_NE(text.find(c.key), std::string::npos) << text;
    }
    EXPECT_EQ(fileBytes(c.file), before);
  }
}

// Values under keys that the program never reads as integers (a note another
// tool added, a level key outside the ranges, the last user's name) are no
// reason to stop the start.
TEST_F(StartUp, ValuesThatAreNeverReadAsIntegersAreLeftAlone) {
  const struct {
    const char* file;
    const char* application;
    const char* key;
  } cases[] = {
      {scores, "Alice", "Note"},     {scores, "Alice", "tests"},   {levels, "Alice", "4895"},
      {levels, "Alice", "4949"},     {levels, "Alice", "04896"},   {levels, "Alice", "Note"},
      {scores, "Last User", "Last User"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + c.key);
    WorkingFolder own;
    writeUser("Alice", 4900, 0, 1);
    IProfile(c.file).addOrReplaceElementWithKey(c.key, IString("a note"), c.application);
    const std::string before = fileBytes(c.file);
    EXPECT_NO_THROW(UserRecords::checkProfileFiles());
    EXPECT_EQ(fileBytes(c.file), before);
  }
}

// A profile file of 0 bytes (a touch, an interrupted copy) holds nothing: the
// program starts as without it. A file that is no regular file is reported by
// name and never read, so that a FIFO cannot stall the start.
TEST_F(StartUp, EmptyFilesStartAndOddFilesAreReported) {
  for (const char* file : {scores, levels, missed}) std::ofstream{file};
  EXPECT_NO_THROW(UserRecords::checkProfileFiles());
  {
    Program program({"LEXOM00", "/UAlice"});
    program.pressContinue();
    EXPECT_TRUE(program.main().isVisible());
  }
  for (const char* file : {scores, levels, missed}) {
    SCOPED_TRACE(file);
    WorkingFolder own;
    ASSERT_EQ(::mkfifo(file, 0644), 0);
    ::alarm(20);  // a hang ends the run instead of stalling it
    try {
      UserRecords::checkProfileFiles();
      ADD_FAILURE() << "no error reported";
    } catch (const IProfileError& error) {
      EXPECT_EQ(error.fileName(), file);
      const std::string text = error.text();
      EXPECT_NE(text.find("FIFO"), std::string::npos) << text;
    }
    ::alarm(0);
  }
  WorkingFolder own;
  ASSERT_EQ(::symlink(scores, scores), 0);
  EXPECT_THROW(UserRecords::checkProfileFiles(), IProfileError);
}

TEST_F(StartUp, CheckOfMissingFilesCreatesNone) {
  EXPECT_NO_THROW(UserRecords::checkProfileFiles());
  EXPECT_FALSE(folder.holds(scores));
  EXPECT_FALSE(folder.holds(levels));
  EXPECT_FALSE(folder.holds(missed));
}

}  // namespace
}  // namespace trainertest
