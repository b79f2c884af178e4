// The main window's commands: Exit and the close road, the option toggles,
// the range pop-up menu, word lists and help, and the level icons.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include <filesystem>

#include "HelpViewer.h"
#include "IMenuBar.h"
#include "IMessageBox.h"
#include "LibraryProcedure.h"
#include "ModuleDirectoryCopy.h"
#include "RealMessageBoxes.h"
#include "ResourceTables.h"
#include "TrainerFixture.h"
#include "ResourceIds.h"

namespace trainertest {
namespace {

using CloseRoad = TrainerTest;

TEST_F(CloseRoad, ExitWithCancelChangesNothingButClosesAWordList) {
  Program program({"LEXOM00", "/UAlice"});
  // Continue in the intro window brings up the main window, so the cursor and the menu can be used
  // only after it.
  program.pressContinue();
  program.putCursorOn(3);
  ASSERT_TRUE(program.choose(MenuId::wordList));
  // Rebuilding the help may delete the viewer. The QPointer then turns null instead of dangling,
  // which is why the check after the command accepts either a viewer that is gone or one that is
  // hidden.
  QPointer<HelpViewer> wordList = program.main().helpWindow->viewer();
  ASSERT_TRUE(wordList && wordList->isVisible());

  // The answer has to be waiting before the command is chosen, because the question opens and is
  // answered while choose is still running.
  IPlatformTest::answerNextMessageBox(IMessageBox::cancel);
  ASSERT_TRUE(program.choose(MenuId::exit));
  const auto* box = lastMessageBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text, "Exit Lexomire?");
  EXPECT_EQ(box->title, "Lexomire");
  EXPECT_EQ(box->severity, 1u);
  EXPECT_TRUE(program.main().isVisible());
  EXPECT_TRUE(program.intro().isValid());
  EXPECT_FALSE(wordList && wordList->isVisible());
  // Cancel does not bring the word list back: the command has already closed it and reset the flag
  // by the time the learner answers.
  EXPECT_EQ(program.main().wordListShown, 0);
  // No value at all, rather than an old one: Alice starts without entries here, so a store made
  // before the question was answered would show up.
  EXPECT_EQ(integerOf(scores, "Alice", "LastRange"), std::nullopt);
  EXPECT_EQ(lastUserOf(), std::nullopt);
}

TEST_F(CloseRoad, ExitWithEnterStoresLastRangeAndUserAndClosesBothWindows) {
  Program program({"LEXOM00", "/UAlice"});
  program.pressContinue();
  program.putCursorOn(52);
  IPlatformTest::answerNextMessageBox(IMessageBox::enter);
  ASSERT_TRUE(program.choose(MenuId::exit));
  ASSERT_EQ(IPlatformTest::messageBoxes().size(), 1u);
  EXPECT_EQ(lastMessageBox()->text, "Exit Lexomire?");
  EXPECT_FALSE(program.main().isValid());
  EXPECT_FALSE(program.intro().isValid());
  EXPECT_EQ(ICurrentApplication::current().ownerlessFrameCount(), 0u);
  // LastRange holds the range's id, not its index. Ids start at 4896, so range 52 is stored as
  // 4896 + 52 = 4948.
  EXPECT_EQ(integerOf(scores, "Alice", "LastRange"), 4948);
  EXPECT_EQ(lastUserOf(), "Alice");
  // The next start takes both up again.
  Program next;
  // This program was started without a user argument, so both the name and the cursor can only
  // come from what the first one stored: "Alice" as the last user, and 4948, which leads back to
  // index 52.
  next.pressContinue();
  EXPECT_EQ(next.main().userName, "Alice");
  EXPECT_EQ(next.cursoredRange(), next.range(52));
}

TEST_F(CloseRoad, SystemMenuCloseStoresTheSameWithoutTheQuestion) {
  Program program;  // "User1", first start
  program.pressContinue();
  // Closing the window directly goes past the Exit command, so no answer is queued, and the
  // message box list must stay empty. Part of the closing is left to posted requests, so they are
  // run before anything is checked.
  program.main().close();
  IPlatformTest::processPostedRequests();
  EXPECT_TRUE(IPlatformTest::messageBoxes().empty());
  EXPECT_FALSE(program.main().isValid());
  EXPECT_FALSE(program.intro().isValid());
  // The user selection window went first, with the main window whole.
  EXPECT_EQ(program.userSelection(), nullptr);
  EXPECT_EQ(keysOf(scores, "User1"), std::vector<std::string>{"LastRange"});
  // A first start leaves the cursor on range 0, whose id is 4896. It is stored although the
  // learner never chose a range.
  EXPECT_EQ(integerOf(scores, "User1", "LastRange"), 4896);
  EXPECT_EQ(lastUserOf(), "User1");
}

TEST_F(CloseRoad, WithoutACursoredRangeNothingIsStored) {
  // Range ids run from 4896 to 4948, so 7777 names no range and the start finds nothing to put the
  // cursor on. An odd number also makes it easy to see that closing leaves the old entry alone.
  writeUser("Alice", 7777, 0, 1);
  Program program({"LEXOM00", "/UAlice"});
  program.pressContinue();
  ASSERT_EQ(program.cursoredRange(), nullptr);
  program.main().close();
  IPlatformTest::processPostedRequests();
  EXPECT_FALSE(program.intro().isValid());
  EXPECT_EQ(integerOf(scores, "Alice", "LastRange"), 7777);
  // The last user is tied to the same condition as the range: without a cursor neither is written.
  EXPECT_EQ(lastUserOf(), std::nullopt);
}

TEST_F(CloseRoad, MessageLoopEndsWhenTheIntroWindowGoes) {
  Program program({"LEXOM00", "/UAlice"});
  ICurrentApplication& application = ICurrentApplication::current();
  // run() does not return until the loop ends, so the whole session is posted beforehand and plays
  // inside the loop. The lambda may hold references to locals because run() returns before they go
  // out of scope.
  application.postRequest([&] {
    program.pressContinue();
    IPlatformTest::answerNextMessageBox(IMessageBox::enter);
    IPlatformTest::chooseMenuItem(program.main().menuBar, MenuId::exit);
  });
  application.run();
  EXPECT_FALSE(application.isRunning());
  EXPECT_FALSE(program.main().isValid());
  EXPECT_FALSE(program.intro().isValid());
  EXPECT_EQ(lastUserOf(), "Alice");
}

// The Exit question in a real box, answered with the keys: Escape stays,
// Enter leaves.
TEST_F(CloseRoad, RealExitQuestionEscapeStaysAndEnterLeaves) {
  Program program({"LEXOM00", "/UAlice"});
  program.pressContinue();
  program.putCursorOn(2);
  RealMessageBoxes real;
  // The key is arranged before the command, since a real box holds up choose until it is closed.
  real.pressOnNextBox(Qt::Key_Escape);
  ASSERT_TRUE(program.choose(MenuId::exit));
  ASSERT_EQ(real.boxes().size(), 1u);
  EXPECT_EQ(real.boxes()[0].text, "Exit Lexomire?");
  EXPECT_EQ(real.boxes()[0].title, "Lexomire");
  // The second half of the test needs a living main window, so this is an ASSERT: going on after a
  // wrong exit would use a window that is gone.
  ASSERT_TRUE(program.main().isValid() && program.main().isVisible());
  EXPECT_EQ(lastUserOf(), std::nullopt);

  real.pressOnNextBox(Qt::Key_Return);
  ASSERT_TRUE(program.choose(MenuId::exit));
  // The list of boxes keeps growing, so the second question makes it two, not one.
  ASSERT_EQ(real.boxes().size(), 2u);
  EXPECT_FALSE(program.main().isValid());
  EXPECT_FALSE(program.intro().isValid());
  EXPECT_EQ(lastUserOf(), "Alice");
}

// "LEXOMSCO.INI" cannot be written at Exit: the failure is reported with the
// file's name, and the learner still leaves: both windows go.
TEST_F(CloseRoad, AScoresFileThatCannotBeWrittenAtExitIsReportedAndTheProgramStillEnds) {
  Program program({"LEXOM00", "/UAlice"});
  program.pressContinue();
  program.putCursorOn(2);
  // The file must go first, since a folder cannot be made under a name that is taken. This is done
  // after Continue, so the start still finds an ordinary file and only the store at Exit fails.
  std::filesystem::remove(scores);
  std::filesystem::create_directory(scores);  // no file can be opened there
  RealMessageBoxes real;
  // The two keys are used up in the order the boxes appear, the question first and then the report
  // of the failed write.
  real.pressOnNextBox(Qt::Key_Return);  // Exit Lexomire? Enter
  real.pressOnNextBox(Qt::Key_Return);  // the report: OK
  // In the message loop, as the program runs it: the loop must end.
  ICurrentApplication& application = ICurrentApplication::current();
  application.postRequest([&] { IPlatformTest::chooseMenuItem(program.main().menuBar, MenuId::exit); });
  QTimer guard;  // a loop that does not end fails here
  guard.setSingleShot(true);
  // Leaving the loop from outside lets the test go on to its checks instead of hanging; after ten
  // seconds windows that are still open make them fail.
  QObject::connect(&guard, &QTimer::timeout, [] { QApplication::exit(1); });
  guard.start(10000);
  application.run();
  EXPECT_FALSE(application.isRunning());
  ASSERT_EQ(real.boxes().size(), 2u);
  const RealMessageBoxes::Box& report = real.boxes()[1];
  EXPECT_NE(report.text.find("\"LEXOMSCO.INI\""), std::string::npos) << report.text;
  // A single OK button means the learner can only take note of the failure; there is no choice
  // that would call off the exit.
  EXPECT_EQ(report.buttons, std::vector<std::string>{"OK"});
  EXPECT_FALSE(program.main().isValid());
  EXPECT_FALSE(program.intro().isValid());
  EXPECT_EQ(ICurrentApplication::current().ownerlessFrameCount(), 0u);
}

using Options = TrainerTest;

TEST_F(Options, TogglesWriteOneThenZeroForTheCurrentUser) {
  Program program({"LEXOM00", "/UAlice"});
  program.pressContinue();
  IMenuBar& menu = *program.main().menuBar;
  // Cheat mode starts off for a user without entries, so the first choice writes 1 and the second
  // 0. The check mark and the file are compared after each step, since both have to follow the
  // toggle.
  ASSERT_TRUE(program.choose(MenuId::cheatMode));
  EXPECT_TRUE(menu.isItemChecked(MenuId::cheatMode));
  EXPECT_EQ(integerOf(scores, "Alice", "Cheat"), 1);
  ASSERT_TRUE(program.choose(MenuId::cheatMode));
  EXPECT_FALSE(menu.isItemChecked(MenuId::cheatMode));
  EXPECT_EQ(integerOf(scores, "Alice", "Cheat"), 0);

  // Tabulating starts on, so the order is reversed: the first choice writes 0 and the second 1.
  ASSERT_TRUE(program.choose(MenuId::tabulateResults));
  EXPECT_FALSE(menu.isItemChecked(MenuId::tabulateResults));
  EXPECT_EQ(integerOf(scores, "Alice", "Tabulate"), 0);
  ASSERT_TRUE(program.choose(MenuId::tabulateResults));
  EXPECT_TRUE(menu.isItemChecked(MenuId::tabulateResults));
  EXPECT_EQ(integerOf(scores, "Alice", "Tabulate"), 1);
  // Choosing them keeps the Options submenu open.
  EXPECT_TRUE(menu.menuItem(MenuId::cheatMode).isNoDismiss());
  EXPECT_TRUE(menu.menuItem(MenuId::tabulateResults).isNoDismiss());
}

TEST_F(Options, UserWithoutApplicationGetsJustTheToggledKey) {
  Program program;  // first start: "User1" has nothing
  program.pressContinue();
  // On a first start the user selection window is open, and it has to be gone before the command
  // can be chosen. Cancel closes it without storing anything for "User1", so a key found later
  // comes from the toggle alone.
  ASSERT_TRUE(IPlatformTest::clickButton(program.userSelection(), ButtonId::userCancel));
  IPlatformTest::processPostedRequests();
  ASSERT_EQ(program.userSelection(), nullptr);
  ASSERT_TRUE(program.choose(MenuId::cheatMode));
  // The whole key list is compared, not just the one value: a toggle that also wrote the default
  // of the other option would add a second key.
  EXPECT_EQ(keysOf(scores, "User1"), std::vector<std::string>{"Cheat"});
  EXPECT_EQ(integerOf(scores, "User1", "Cheat"), 1);
}

using RangeMenu = TrainerTest;

// These are the commands the pop-up menu offers for a range. The tests below go through them to
// check that all are enabled, or all disabled.
constexpr unsigned long rangeMenuItems[] = {MenuId::wordList,        MenuId::guessWord,
                                            MenuId::guessDefinition, MenuId::test,
                                            MenuId::scores,          MenuId::mistakes};

// The ids of the main menu that the open pop-up menu holds, and how many
// items it holds in all.
std::vector<unsigned long> openMenuItems(int* itemCount) {
  std::vector<unsigned long> ids;
  IPopUpMenu* menu = IPopUpMenu::openMenu();
  // With no menu open the list is empty and the caller's count is left as it was, so the caller
  // has to set it beforehand.
  if (!menu) return ids;
  auto* qtMenu = qobject_cast<QMenu*>(menu->widget());
  *itemCount = qtMenu ? static_cast<int>(qtMenu->actions().size()) : -1;
  // The result follows the order of this list, not the order in the menu, so an expected list must
  // be written in this order too. An item whose id is not listed here goes unnoticed, which is why
  // the total count is handed back separately.
  for (unsigned long id : {5376ul, 5380ul, 5384ul, 5385ul, 5386ul, 5392ul, 5409ul, 5424ul, 5472ul,
                           5408ul, 5410ul, 5411ul, 5440ul, 5441ul, 5442ul, 5443ul}) {
    if (menu->containsItem(id)) ids.push_back(id);
  }
  return ids;
}

TEST_F(RangeMenu, OverEmptySpaceNoMenuIsShown) {
  Program program({"LEXOM00", "/UAlice"});
  program.pressContinue();
  program.putCursorOn(5);
  // The null object stands for a click that hit no range. The request must be turned down, and the
  // cursor set on range 5 before must not move.
  EXPECT_FALSE(IPlatformTest::requestContainerMenu(program.main().rangeContainer, nullptr, IPoint(900, 100)));
  EXPECT_FALSE(IPlatformTest::isPopUpMenuOpen());
  EXPECT_EQ(program.cursoredRange(), program.range(5));
}

TEST_F(RangeMenu, OverARangeItMovesTheCursorAndOffersSixCommands) {
  Program program({"LEXOM00", "/UAlice"});
  program.pressContinue();
  ICnrCtl& container = program.main().rangeContainer;
  // The cursor was not on range 9 before, so the request itself has to move it. The menu's
  // commands act on the cursored range, and without that move they would work on a different range
  // from the one clicked.
  ASSERT_TRUE(IPlatformTest::requestContainerMenu(container, program.range(9), IPoint(300, 300)));
  ASSERT_TRUE(IPlatformTest::isPopUpMenuOpen());
  EXPECT_EQ(program.cursoredRange(), program.range(9));
  EXPECT_TRUE(container.hasSourceEmphasis(program.range(9)));
  int itemCount = 0;
  EXPECT_EQ(openMenuItems(&itemCount), (std::vector<unsigned long>{MenuId::wordList, MenuId::guessWord, MenuId::guessDefinition, MenuId::test, MenuId::scores, MenuId::mistakes}));
  // Together with the list above, a count of six rules out extra items whose ids the helper does
  // not look for.
  EXPECT_EQ(itemCount, 6);
  for (unsigned long id : rangeMenuItems) EXPECT_TRUE(IPopUpMenu::openMenu()->isItemEnabled(id)) << id;
  // Its commands reach the main window's handler: Word-List of range 9.
  ASSERT_TRUE(IPlatformTest::choosePopUpMenuItem(MenuId::wordList));
  IPlatformTest::processPostedRequests();
  // Word list files count from 1 with two digits, so range 9 opens LEXOM10.HLP. The general help
  // library stays in second place.
  EXPECT_EQ(program.main().helpWindow->libraries(), "LEXOM10.HLP LEXTEST.HLP");
}

TEST_F(RangeMenu, WhileTheUserSelectionIsOpenEveryItemIsDisabled) {
  Program program;  // first start opens the user selection window
  program.pressContinue();
  ASSERT_NE(program.userSelection(), nullptr);
  // The menu still opens while the user selection window is up; only its items are blocked.
  // Choosing one must therefore report failure and leave the word list flag at 0.
  ASSERT_TRUE(IPlatformTest::requestContainerMenu(program.main().rangeContainer, program.range(2), IPoint(300, 300)));
  IPopUpMenu* menu = IPopUpMenu::openMenu();
  ASSERT_NE(menu, nullptr);
  for (unsigned long id : rangeMenuItems) EXPECT_FALSE(menu->isItemEnabled(id)) << id;
  EXPECT_FALSE(IPlatformTest::choosePopUpMenuItem(MenuId::wordList));
  EXPECT_EQ(program.main().wordListShown, 0);
}

using WordList = TrainerTest;

// The first and the last word of a range, from its label ("abase - adage").
std::pair<std::string, std::string> labelWords(unsigned long index) {
  // In "abase - adage" the separator is found at 5, so the first word is characters 0 to 4. The
  // last word starts at 5 + 3 = 8, past the three characters of the separator. The label has to
  // contain " - " for this to work.
  const std::string label = resources::rangeLabels[index];
  return {label.substr(0, label.find(" - ")), label.substr(label.find(" - ") + 3)};
}

TEST_F(WordList, LibraryListTitleAndPanelForRanges0_2_3_9_52) {
  const struct {
    unsigned long index;
    const char* libraries;
    const char* title;
  } cases[] = {
      {0, "LEXOM01.HLP LEXTEST.HLP", "abase - adage"},
      {2, "LEXOM03.HLP LEXTEST.HLP", "ally - antecede"},
      {3, "LEXOM04.HLP LEXTEST.HLP", "antecedent - arraignment"},
      {9, "LEXOM10.HLP LEXTEST.HLP", "champion - cognition"},
      {52, "LEXOM53.HLP LEXTEST.HLP", "vindicate - zephyr"},
  };
  // One program serves all cases, so every word list after the first has to replace the one before
  // it, including its title and library list.
  Program program({"LEXOM00", "/UAlice"});
  program.pressContinue();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.libraries);
    program.putCursorOn(c.index);
    ASSERT_TRUE(program.choose(MenuId::wordList));
    MainWindow& main = program.main();
    EXPECT_EQ(main.wordListShown, 1);
    ASSERT_NE(main.helpWindow, nullptr);
    EXPECT_EQ(main.helpWindow->libraries(), c.libraries);
    EXPECT_EQ(main.helpWindow->title(), c.title);
    EXPECT_EQ(main.helpWindow->helpTable(), 6145u);
    // The help window takes the whole 1024 x 768 desktop, the size the main window has as well.
    EXPECT_EQ(main.helpWindow->coverPage(), IRectangle(IPoint(0, 0), ISize(1024, 768)));
    EXPECT_TRUE(main.helpWindow->isVisible());
    HelpViewer* viewer = main.helpWindow->viewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(main.helpWindow->shownPanel(), 100u);
    // The viewer uses its message to name a library it could not open, so an empty one shows that
    // the list was found.
    EXPECT_TRUE(viewer->message().isEmpty()) << viewer->message().toStdString();
    const std::string page = viewer->pageText().toStdString();
    // The first and last words stand for the whole list here; they come from the range's label and
    // not from the help file, so a file that belongs to another range is noticed.
    const auto [first, last] = labelWords(c.index);
    EXPECT_NE(page.find(first), std::string::npos) << page;
    EXPECT_NE(page.find(last), std::string::npos) << page;
  }
}

// The word list shows the 75 words of the range in order, each with the
// definition the drill gives it (looked up through the program's binding).
TEST_F(WordList, WordListsOfRanges0_3And52ShowAll75WordsWithTheirDefinitions) {
  Program program({"LEXOM00", "/UAlice"});
  program.pressContinue();
  // Range 0 is the first one served by LEXOMAT1, range 3 the first served by LEXOMAT2, and range
  // 52 the last of all.
  for (unsigned long index : {0ul, 3ul, 52ul}) {
    SCOPED_TRACE(index);
    char name[libraryNameSize];
    libraryNameForRange(static_cast<std::uint32_t>(index), name);
    // The test holds its own binding for as long as the range is being checked, so the definitions
    // it compares come straight from the library and not from the help page.
    LibraryProcedure<LookupWordProcedure> lookup(
        procedureOrdinal(static_cast<std::uint32_t>(index), lookupWordOffset), name);
    program.putCursorOn(index);
    ASSERT_TRUE(program.choose(MenuId::wordList));
    ASSERT_EQ(program.main().helpWindow->shownPanel(), 100u);
    const std::string page = program.main().helpWindow->viewer()->pageText().toStdString();
    // The position carries over from word to word and only moves forward. Each word is looked for
    // behind the one before it, and its definition behind the word, so the order is checked along
    // with the text.
    std::size_t at = 0;
    for (std::uint32_t i = 0; i < 75; ++i) {
      char word[31] = {};
      char definition[71] = {};
      lookup.address()(static_cast<std::uint32_t>(index), i, word, definition);
      // Words 0 and 74 are the ends of the range and must agree with its label, which ties the
      // library, the label and the help page to one another.
      if (i == 0) {
        EXPECT_EQ(word, labelWords(index).first);
      }
      if (i == 74) {
        EXPECT_EQ(word, labelWords(index).second);
      }
      at = page.find(std::string(word), at);
      // Ends the test at the first gap: a search that started from npos would find nothing, and
      // every later word would be reported missing as well.
      ASSERT_NE(at, std::string::npos) << "word " << i << " " << word << " missing or out of order";
      at = page.find(definition, at);
      ASSERT_NE(at, std::string::npos) << word << ": " << definition << " missing";
    }
  }
}

// A word list missing from the module directory is named in the viewer, and
// the others still show.
TEST_F(WordList, AMissingWordListIsNamedAndTheOthersStillShow) {
  // The copy without the three files has to be in place before the program starts and stay until
  // the last case, so it is declared first and destroyed last.
  const ModuleDirectoryCopy modules({"LEXOM02.HLP", "LEXOM04.HLP", "LEXOM53.HLP"});
  Program program({"LEXOM00", "/UAlice"});
  program.pressContinue();
  const struct {
    unsigned long index;
    const char* missingLibrary;  // null when the library is there
  } cases[] = {{1, "LEXOM02.HLP"}, {3, "LEXOM04.HLP"}, {52, "LEXOM53.HLP"}, {0, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    program.putCursorOn(c.index);
    ASSERT_TRUE(program.choose(MenuId::wordList));
    MainWindow& main = program.main();
    // The flag says that the word list was asked for, not that it could be read. It is set and the
    // window is visible even when the range's own file is missing.
    EXPECT_EQ(main.wordListShown, 1);
    EXPECT_TRUE(main.helpWindow->isVisible());
    HelpViewer* viewer = main.helpWindow->viewer();
    ASSERT_NE(viewer, nullptr);
    if (c.missingLibrary) {
      // No panel is on show in this case, so the number is 0; the viewer has only its message to
      // present.
      EXPECT_EQ(main.helpWindow->shownPanel(), 0u);
      EXPECT_NE(viewer->message().toStdString().find(c.missingLibrary), std::string::npos)
          << viewer->message().toStdString();
    } else {
      // Range 0 comes last on purpose: after three failures its panel and text must appear as
      // usual, with nothing left over from the earlier message.
      EXPECT_EQ(main.helpWindow->shownPanel(), 100u);
      EXPECT_NE(viewer->pageText().toStdString().find("to lower in position or reputation; to humble."),
                std::string::npos);
    }
  }
}

TEST_F(WordList, OpeningARangeShowsTheWordListOfTheCursoredRange) {
  Program program({"LEXOM00", "/UAlice"});
  program.pressContinue();
  program.putCursorOn(0);
  // Opening a range in the container leads to the same result as the Word-List command, without
  // going through the menu.
  IPlatformTest::openContainerObject(program.main().rangeContainer, program.range(0));
  IPlatformTest::processPostedRequests();
  EXPECT_EQ(program.main().wordListShown, 1);
  EXPECT_EQ(program.main().helpWindow->shownPanel(), 100u);
}

TEST_F(WordList, WithoutACursoredRangeTheGeneralHelpIsRebuiltAndNothingShown) {
  writeUser("Alice", 1, 0, 1);
  Program program({"LEXOM00", "/UAlice"});
  program.pressContinue();
  ASSERT_EQ(program.cursoredRange(), nullptr);
  ASSERT_TRUE(program.choose(MenuId::wordList));
  MainWindow& main = program.main();
  EXPECT_EQ(main.wordListShown, 0);
  // Choosing the command drops the range's library and goes back to the general help alone, with
  // its own title. The window is created but stays hidden, since there is no range to show.
  EXPECT_EQ(main.helpWindow->libraries(), "LEXTEST.HLP");
  EXPECT_EQ(main.helpWindow->title(), "Help for vocabulary program");
  EXPECT_FALSE(main.helpWindow->isVisible());
}

TEST_F(WordList, KeysHelpShowsTheWordListUntilTheNextCommandThenAbout) {
  Program program({"LEXOM00", "/UAlice"});
  program.pressContinue();
  MainWindow& main = program.main();
  // Before any word list, About shows panel 998.
  ASSERT_TRUE(program.choose(MenuId::about));
  EXPECT_EQ(main.helpWindow->shownPanel(), 998u);

  program.putCursorOn(0);
  ASSERT_TRUE(program.choose(MenuId::wordList));
  QPointer<HelpViewer> wordList = main.helpWindow->viewer();
  // While a word list is up, the request for keys help is answered with the word list's panel 100
  // instead of the general help's keys panel.
  main.helpWindow->show(IHelpWindow::keys);
  EXPECT_EQ(main.helpWindow->shownPanel(), 100u);

  // The next command ends that state: it clears the flag and puts the general library back, so
  // About finds panel 998 again. Without the rebuild the title and the libraries would still be
  // those of range 0.
  ASSERT_TRUE(program.choose(MenuId::about));
  EXPECT_EQ(main.wordListShown, 0);
  EXPECT_EQ(main.helpWindow->shownPanel(), 998u);
  EXPECT_EQ(main.helpWindow->title(), "Help for vocabulary program");
  EXPECT_EQ(main.helpWindow->libraries(), "LEXTEST.HLP");
  EXPECT_FALSE(wordList && wordList->isVisible());
}

TEST_F(WordList, GeneralHelpContentsAndF1InTheContainer) {
  Program program({"LEXOM00", "/UAlice"});
  program.pressContinue();
  MainWindow& main = program.main();
  ASSERT_TRUE(program.choose(MenuId::generalHelp));
  EXPECT_EQ(main.helpWindow->shownPanel(), 50u);
  ASSERT_TRUE(program.choose(MenuId::helpContents));
  EXPECT_TRUE(main.helpWindow->isVisible());
  EXPECT_EQ(main.helpWindow->shownPanel(), 0u);  // the contents page
  // A help request from the container goes to the general panel 50, although the contents page was
  // on show just before.
  IPlatformTest::requestContainerHelp(main.rangeContainer);
  EXPECT_EQ(main.helpWindow->shownPanel(), 50u);
  // The subtable maps a menu item to the panel that explains it, which is not the same as the
  // panel the item opens when chosen: the contents item is explained by 51 but shows the contents
  // page.
  EXPECT_EQ(main.helpWindow->subtablePanel(MenuId::helpContents), 51u);
  EXPECT_EQ(main.helpWindow->subtablePanel(MenuId::guessWord), 80u);
}

// The general help says what the program does: About shows the keys and no
// version; a finished test always gets the gold star, only the recording
// depends on Tabulate Results.
TEST_F(WordList, TheGeneralHelpSaysWhatTheProgramDoes) {
  Program program({"LEXOM00", "/UAlice"});
  program.pressContinue();
  ProgramHelpWindow* help = program.main().helpWindow;
  const struct {
    unsigned long panel;
    const char* says;
    // The first letter is left out of "ersion", so the search catches "Version" and "version"
    // alike.
    const char* doesNotSay;
  } cases[] = {
      {998, "Keys:", "ersion"},
      {51, "About for the keys", "ersion"},
      {160, "gets the gold star in the main window, whether Tabulate Results is on or off",
       "the test is marked but nothing is recorded"},
      {160, "With it off, nothing is recorded", "changes nothing"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.panel);
    help->show(IResourceId(c.panel));
    // The text is compared only if the right panel is up; otherwise a phrase that must not appear
    // could be absent merely because another page is showing.
    ASSERT_EQ(help->shownPanel(), c.panel);
    // simplified() turns line breaks and runs of spaces into single spaces, so a phrase is found
    // wherever the page happens to wrap it.
    const std::string page = help->viewer()->pageText().simplified().toStdString();
    EXPECT_NE(page.find(c.says), std::string::npos) << page;
    EXPECT_EQ(page.find(c.doesNotSay), std::string::npos) << page;
  }
}

TEST_F(WordList, DrillAndTestWithoutACursoredRangeOnlyRebuildTheHelp) {
  writeUser("Alice", 1, 0, 1);  // a last range that is no range: no cursor
  Program program({"LEXOM00", "/UAlice"});
  program.pressContinue();
  for (unsigned long command : {MenuId::guessWord, MenuId::guessDefinition, MenuId::test}) {
    SCOPED_TRACE(command);
    // Checked again on each turn, because a command that moved the cursor to a range would make
    // the next one open a window after all.
    ASSERT_EQ(program.cursoredRange(), nullptr);
    // General help on show: the rebuild closes it.
    ASSERT_TRUE(program.choose(MenuId::generalHelp));
    // Taken afresh on each turn: the previous command closed the help, so the viewer may be a new
    // object.
    QPointer<HelpViewer> general = program.main().helpWindow->viewer();
    ASSERT_TRUE(general && general->isVisible());
    ASSERT_TRUE(program.choose(command));
    EXPECT_FALSE(general && general->isVisible());
    EXPECT_EQ(program.main().helpWindow->libraries(), "LEXTEST.HLP");
    // Nothing opened: no window took the main menu.
    EXPECT_TRUE(program.main().menuBar->isItemEnabled(MenuId::wordList));
    // An open drill or test window disables these items, so finding them enabled shows that none
    // was opened.
    EXPECT_TRUE(program.main().menuBar->isItemEnabled(MenuId::test));
  }
  EXPECT_EQ(program.cursoredRange(), nullptr);
}

using Levels = TrainerTest;

TEST_F(Levels, IconsShowTheStoredLevelsAndOddLevelsShowLevelZero) {
  writeUser("Alice", 4896, 0, 1);
  // The keys are range ids: 4896 is index 0, 4900 index 4 and 4910 index 14. Level 7 does not
  // exist, so index 14 keeps the level 0 icon and is not set apart in the expected list. Bob's
  // 4897 is index 1 and must not show while Alice is the user.
  writeInteger(levels, "Alice", "4896", 1);
  writeInteger(levels, "Alice", "4900", 2);
  writeInteger(levels, "Alice", "4910", 7);
  writeInteger(levels, "Bob", "4897", 2);
  Program program({"LEXOM00", "/UAlice"});
  program.pressContinue();
  std::vector<unsigned long> expected = allIcons(PointerId::level0);
  expected[0] = PointerId::level1;
  expected[4] = PointerId::level2;
  EXPECT_EQ(program.icons(), expected);
  EXPECT_EQ(program.range(4)->iconText(), "arrant - autocracy");

  // The updater follows the user name: Bob's levels, cursor on the id given.
  MainWindow& main = program.main();
  main.userName = "Bob";
  RangeLevelUpdater forBob(&main, RangeId::last);
  // One pass over the container sets every icon for the user named in the main window and places
  // the cursor on the id it was given. It returns true only if the pass was not broken off.
  EXPECT_TRUE(main.rangeContainer.allObjectsDo(forBob));
  std::vector<unsigned long> bobs = allIcons(PointerId::level0);
  bobs[1] = PointerId::level2;
  // Ranges 0 and 4 are back at level 0 here: the updater also resets the icons for which Bob has
  // no entry, rather than only setting those he has.
  EXPECT_EQ(program.icons(), bobs);
  EXPECT_EQ(program.cursoredRange(), program.range(52));

  main.userName = "Alice";
  RangeLevelUpdater forAlice(&main, RangeId::forIndex(9));
  main.rangeContainer.allObjectsDo(forAlice);
  EXPECT_EQ(program.icons(), expected);
  EXPECT_EQ(program.cursoredRange()->iconText(), "champion - cognition");

  // A range id that is no range leaves the cursor where it is.
  RangeLevelUpdater nowhere(&main, 12);
  main.rangeContainer.allObjectsDo(nowhere);
  EXPECT_EQ(program.cursoredRange(), program.range(9));
  // The odd level stays in the file as it was.
  EXPECT_EQ(integerOf(levels, "Alice", "4910"), 7);
  // The entries are the three written at the start, so showing level 0 for a range does not store
  // a 0 for it.
  EXPECT_EQ(keysOf(levels, "Alice").size(), 3u);
}

TEST_F(Levels, IconsOfTheThreeLevelsDiffer) {
  const QImage notMastered = IResources::instance().pointerImage(PointerId::level0);
  const QImage drilled = IResources::instance().pointerImage(PointerId::level1);
  const QImage tested = IResources::instance().pointerImage(PointerId::level2);
  // Images are compared by content, and null images are equal to each other, so this makes sure
  // that the comparisons below work on a real picture.
  ASSERT_FALSE(notMastered.isNull());
  EXPECT_NE(notMastered, drilled);
  EXPECT_NE(drilled, tested);
  EXPECT_NE(notMastered, tested);
  EXPECT_FALSE(IResources::instance().pointerImage(PointerId::programIcon).isNull());
  EXPECT_FALSE(IResources::instance().pointerImage(PointerId::dropImage).isNull());
}

using SecondaryWindows = TrainerTest;

// A window whose constructor fails on a profile file damaged while the
// program runs never reaches its destructor, which would enable the main
// menu again: the failure is reported, naming the file, and the menu is
// usable again instead of leaving only Exit.
TEST_F(SecondaryWindows, AWindowThatCannotBeBuiltLeavesTheMainMenuUsable) {
  struct Case {
    unsigned long command;
    const char* file;
  };
  for (const Case& c : {Case{MenuId::scores, "LEXOMSCO.INI"}, Case{MenuId::mistakes, "LEXOMMST.INI"}}) {
    SCOPED_TRACE(c.file);
    // The record of boxes outlives a program, so without this the second turn could take the first
    // turn's report for its own.
    IPlatformTest::clearMessageBoxes();
    // Written before the program starts, so there is a proper mistakes file to damage later on.
    writeInteger(missed, "Alice", "abase", 1);
    Program program({"LEXOM00", "/UAlice"});
    program.pressContinue();
    std::string kept;
    {
      // The stream has its own block so that the file is closed again before it is overwritten.
      std::ifstream in(c.file, std::ios::binary);
      kept.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The temporary stream closes at the end of this statement, so the damaged text is in the file
    // before the command reads it. The start itself has already gone through with a good file.
    std::ofstream(c.file, std::ios::binary | std::ios::trunc) << "no profile at all";
    IPlatformTest::answerNextMessageBox(IMessageBox::ok);
    program.choose(c.command);
    const IPlatformTest::MessageBoxRecord* box = lastMessageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box->text.find(c.file), std::string::npos) << box->text;
    // The menu items are disabled while a secondary window is being built, so each one is checked:
    // a single item left disabled would show that the failure road does not undo all of it.
    for (unsigned long item : secondaryItems) {
      EXPECT_TRUE(program.main().menuBar->isItemEnabled(item)) << item;
    }
    // The old contents go back before the next turn, whose program has to start with readable
    // files and must fail on its own file only.
    std::ofstream(c.file, std::ios::binary | std::ios::trunc) << kept;
  }
}

}  // namespace
}  // namespace trainertest
