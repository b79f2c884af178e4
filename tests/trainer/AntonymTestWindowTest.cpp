// The antonym test through its real windows: the pages built from the word
// module, the cheat buttons, the frame's place, grading and recording of
// Finished, See Answer and Clear Answer, and the results window with its two
// indicators. Each test checks what the learner sees and what the profile
// files hold. Keys and choices other than those of "1. abolish" are read
// from the module while the test runs.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include "AntonymTestWindow.h"
#include "IDynamicLinkLibrary.h"
#include "HelpViewer.h"
#include "IHelpWindow.h"
#include "IInfoArea.h"
#include "IMultiCellCanvas.h"
#include "INotebook.h"
#include "IProgressIndicator.h"
#include "IPushButton.h"
#include "IRadioButton.h"
#include "ISetCanvas.h"
#include "ISplitCanvas.h"
#include "IStaticText.h"
#include "IMessageBox.h"
#include "LibraryProcedure.h"
#include "ModuleDirectoryCopy.h"
#include "ResultsWindow.h"
#include "TrainerFixture.h"

namespace trainertest {
namespace {

constexpr unsigned long testItem = MenuId::test;
constexpr unsigned long cheatItem = MenuId::cheatMode;
constexpr unsigned long tabulateItem = MenuId::tabulateResults;
constexpr unsigned long tested = PointerId::level2;

// What the range's module holds for the test, read through the binding the
// program uses.
struct ModuleTest {
  std::array<std::uint32_t, 15> key{};
  std::array<std::array<std::string, 6>, 15> items;
};
ModuleTest moduleTest(std::uint32_t range) {
  char name[libraryNameSize];
  libraryNameForRange(range, name);
  ModuleTest test;
  LibraryProcedure<AnswerKeyProcedure> key(procedureOrdinal(range, answerKeyOffset), name);
  key.address()(range, test.key.data());
  LibraryProcedure<TestItemProcedure> items(procedureOrdinal(range, testItemOffset), name);
  for (std::uint32_t q = 0; q < 15; ++q) {
    char item[300] = {};
    items.address()(range, q, item);
    for (int k = 0; k < 6; ++k) test.items[q][k] = item + 50 * k;
  }
  return test;
}

std::string wordOf(const std::string& questionLine) {
  return questionLine.substr(questionLine.find(". ") + 2);
}

std::string fileBytes(const char* name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The three profile files as they are on disk; "" for a missing one.
std::array<std::string, 3> profileBytes() {
  return {fileBytes(scores), fileBytes(levels), fileBytes(missed)};
}

class AntonymTest : public TrainerTest {
protected:
  // Alice, started and continued, with the cursor on the range.
  Program& start(unsigned long rangeIndex = 0) {
    program_ = std::make_unique<Program>(std::vector<std::string>{"LEXOM00", "/UAlice"});
    program_->pressContinue();
    program_->putCursorOn(rangeIndex);
    return *program_;
  }
  Program& program() { return *program_; }

  AntonymTestWindow* openTest() {
    EXPECT_TRUE(program_->choose(testItem));
    auto* test = findTopLevel<AntonymTestWindow>(WindowId::testFrame);
    EXPECT_NE(test, nullptr) << "no test window";
    return test;
  }

  static IWindow* page(AntonymTestWindow* test, unsigned long q) {
    return findChild(test, WindowId::testPage(q));
  }
  // Choice k of question q: 0 to 4 for (A) to (E), 5 for "(No answer)".
  static IRadioButton* choice(AntonymTestWindow* test, unsigned long q, unsigned long k) {
    return findChild<IRadioButton>(test, WindowId::testPage(q) + 1 + k);
  }
  static void check(AntonymTestWindow* test, unsigned long q, unsigned long k) {
    IRadioButton* button = choice(test, q, k);
    ASSERT_NE(button, nullptr) << "question " << q << " choice " << k;
    IPlatformTest::click(button);
    ASSERT_TRUE(button->isSelected());
  }
  static IPageHandle handleOf(AntonymTestWindow* test, unsigned long q) {
    INotebook::Cursor cursor(*test->notebook);
    cursor.setToFirst();
    for (unsigned long i = 0; i < q; ++i) cursor.setToNext();
    return cursor.current();
  }
  static std::string status(AntonymTestWindow* test, unsigned long q) {
    return test->notebook->statusText(handleOf(test, q)).str();
  }
  static std::vector<std::string> statuses(AntonymTestWindow* test) {
    std::vector<std::string> lines;
    for (unsigned long q = 0; q < 15; ++q) lines.push_back(status(test, q));
    return lines;
  }
  static void press(IWindow* window, unsigned long buttonId) {
    ASSERT_TRUE(IPlatformTest::clickButton(window, buttonId)) << "no button " << buttonId;
    IPlatformTest::processPostedRequests();
  }
  // The results window on show and its two lines.
  static void expectResults(int correct, int answered) {
    ResultsWindow* window = results();
    ASSERT_NE(window, nullptr) << "no results window";
    EXPECT_EQ(window->correctText->text(),
              IString("Number of Correct Answers: " + std::to_string(correct)));
    EXPECT_EQ(window->answeredText->text(),
              IString("Number of Answered Questions: " + std::to_string(answered)));
  }
  static ResultsWindow* results() { return findTopLevel<ResultsWindow>(WindowId::resultsFrame); }
  static std::size_t resultsWindowCount() {
    std::size_t count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      IWindow* window = IWindow::windowAt(widget);
      if (window && window->isValid() && dynamic_cast<ResultsWindow*>(window)) ++count;
    }
    return count;
  }
  static std::vector<std::string> expectedStatuses(const std::string& prefix,
                                                   const ModuleTest& module) {
    std::vector<std::string> lines;
    for (std::uint32_t key : module.key) lines.push_back(prefix + static_cast<char>('A' + key));
    return lines;
  }

  void TearDown() override {
    program_.reset();
    EXPECT_EQ(resultsShown, 0) << "the latch outlived the results window";
    TrainerTest::TearDown();
  }

  std::unique_ptr<Program> program_;
};

// ---- The window as it opens -----------------------------------------------

using TestWindow = AntonymTest;

TEST_F(TestWindow, RangeZeroShowsAbolishOnPageOneAndTheModulesItemsOnEveryPage) {
  start(0);
  AntonymTestWindow* test = openTest();
  ASSERT_NE(test, nullptr);
  const ModuleTest module = moduleTest(0);

  EXPECT_EQ(test->title(), "Vocabulary Antonym Test");
  EXPECT_EQ(test->owner(), &program().main());
  EXPECT_EQ(test->client(), test->notebook);
  EXPECT_EQ(test->notebook->id(), 2090u);
  EXPECT_EQ(test->questionCount(), 15u);
  EXPECT_EQ(test->rangeId, 4896u);
  EXPECT_EQ(test->rangeObject, program().range(0));
  EXPECT_EQ(test->noRecording, 0);
  EXPECT_TRUE(test->isVisible());

  // Page "1": the row the test of range 0 begins with.
  const std::vector<std::string> pageOne = {"1. abolish",    "(A) invent", "(B) establish",
                                            "(C) extricate", "(D) flash",  "(E) rebel",
                                            "(No answer)"};
  std::vector<std::string> shown = {findChild<IStaticText>(page(test, 0), 0)->text().str()};
  for (unsigned long k = 0; k < 6; ++k) shown.push_back(choice(test, 0, k)->text().str());
  EXPECT_EQ(shown, pageOne);
  EXPECT_EQ(testAnswerKey[0], 1u);

  // Every page: its tab, its question and choices from the module, nothing
  // checked, the six buttons one group that (A) starts, each a tab stop.
  ASSERT_EQ(test->notebook->totalPages(), 15u);
  for (unsigned long q = 0; q < 15; ++q) {
    SCOPED_TRACE("question " + std::to_string(q));
    EXPECT_EQ(testAnswerKey[q], module.key[q]);
    EXPECT_EQ(test->notebook->tabText(handleOf(test, q)), IString(std::to_string(q + 1)));
    EXPECT_EQ(test->notebook->window(handleOf(test, q)), page(test, q));
    EXPECT_EQ(test->questionTexts[q]->text(), IString(module.items[q][0]));
    EXPECT_EQ(test->questionTexts[q]->alignment(), IStaticText::centerLeft);
    for (unsigned long k = 0; k < 6; ++k) {
      IRadioButton* button = choice(test, q, k);
      ASSERT_NE(button, nullptr);
      EXPECT_EQ(button->text(), IString(k < 5 ? module.items[q][k + 1] : "(No answer)"));
      EXPECT_FALSE(button->isSelected());
      EXPECT_TRUE(button->isTabStop());
      EXPECT_EQ(button->startsGroup(), k == 0);
      EXPECT_EQ(button->parent(), test->cellCanvases[q]);
    }
    EXPECT_EQ(test->radioA[q]->selectedIndex(), -1);
    EXPECT_EQ(status(test, q), "");
  }

  // The ids of the last page, question 14.
  EXPECT_EQ(page(test, 14)->id(), 4336u);
  EXPECT_NE(dynamic_cast<ISplitCanvas*>(page(test, 14)), nullptr);
  EXPECT_EQ(dynamic_cast<ISplitCanvas*>(page(test, 14))->orientation(),
            ISplitCanvas::horizontalSplit);
  for (unsigned long k = 0; k < 6; ++k) EXPECT_EQ(choice(test, 14, k)->id(), 4337u + k);
  EXPECT_EQ(test->buttonCanvases[14]->id(), 4343u);
  EXPECT_EQ(test->cellCanvases[14]->id(), 4344u);
  EXPECT_EQ(test->pages[14]->childShare(test->cellCanvases[14]), 84u);
  EXPECT_EQ(test->pages[14]->childShare(test->buttonCanvases[14]), 16u);

  // The main menu is taken away but for Exit; the help shows panel 180.
  for (unsigned long item : secondaryItems)
    EXPECT_FALSE(program().main().menuBar->isItemEnabled(item)) << item;
  EXPECT_TRUE(program().main().menuBar->isItemEnabled(5376));
  ASSERT_NE(test->helpWindow, nullptr);
  EXPECT_EQ(test->helpWindow->helpTable(), 6146u);
  EXPECT_EQ(test->helpWindow->shownPanel(), 180u);
  EXPECT_EQ(test->helpWindow->title(), "Help for vocabulary program");
  EXPECT_FALSE(program().main().helpWindow->isVisible());
  // Opening writes nothing.
  EXPECT_FALSE(folder.holds(missed));
  EXPECT_EQ(keysOf(levels, "Alice"), std::vector<std::string>{});
}

// The button row of every page: (id, text) in order, with and without Cheat
// Mode checked when the window opens.
TEST_F(TestWindow, CheatModeAtOpeningDecidesTheButtonsOfEveryPage) {
  using Buttons = std::vector<std::pair<unsigned long, std::string>>;
  const Buttons plain = {{5632, "~Finished"}, {5633, "~Quit"}};
  const Buttons cheat = {
      {5632, "~Finished"}, {5633, "~Quit"}, {5634, "~See Answer"}, {5635, "~Clear Answer"}};
  for (bool cheatMode : {false, true}) {
    SCOPED_TRACE(cheatMode ? "Cheat Mode" : "no Cheat Mode");
    start(1);
    if (cheatMode) {
      ASSERT_TRUE(program().choose(cheatItem));
    }
    AntonymTestWindow* test = openTest();
    ASSERT_NE(test, nullptr);
    for (unsigned long q = 0; q < 15; ++q) {
      Buttons row;
      for (QWidget* widget : test->buttonCanvases[q]->widget()->findChildren<QWidget*>()) {
        if (auto* button = dynamic_cast<IPushButton*>(IWindow::windowFor(widget))) {
          row.emplace_back(button->id(), button->text().str());
          EXPECT_TRUE(button->isTabStop());
        }
      }
      EXPECT_EQ(row, cheatMode ? cheat : plain) << "question " << q;
      EXPECT_EQ(test->seeAnswerButtons[q] != nullptr, cheatMode);
    }
    program_.reset();
  }
}

// The frame's lower left corner at x 160 and half the height left over by
// the 370-pixel frame, truncated toward zero.
TEST_F(TestWindow, FrameStandsAt160AndHalfTheDesktopHeightLeftOver) {
  const std::pair<long, long> cases[] = {{768, 199}, {601, 115}, {369, 0}, {367, -1}};
  for (const auto& [desktopHeight, bottom] : cases) {
    SCOPED_TRACE("desktop height " + std::to_string(desktopHeight));
    IPlatformTest::setDesktopSize(ISize(1024, desktopHeight));
    start(0);
    AntonymTestWindow* test = openTest();
    ASSERT_NE(test, nullptr);
    const IRectangle frame = test->rect();
    EXPECT_EQ(frame.minX(), 160);
    EXPECT_EQ(frame.minY(), bottom);
    EXPECT_EQ(frame.width(), 480);
    EXPECT_EQ(frame.height(), 370);
    program_.reset();
  }
  IPlatformTest::setDesktopSize(ISize(1024, 768));
}

TEST_F(TestWindow, QuitWritesNothingAndGivesTheMenuBack) {
  start(0);
  const auto before = profileBytes();
  AntonymTestWindow* test = openTest();
  ASSERT_NE(test, nullptr);
  check(test, 0, 2);
  check(test, 1, 0);
  press(test, ButtonId::testQuit);
  EXPECT_EQ(findTopLevel<AntonymTestWindow>(WindowId::testFrame), nullptr);
  for (unsigned long item : secondaryItems)
    EXPECT_TRUE(program().main().menuBar->isItemEnabled(item)) << item;
  EXPECT_TRUE(program().main().hasFocus());
  EXPECT_EQ(profileBytes(), before);
  EXPECT_EQ(program().icons(), allIcons(2305));
  // The next test opens as the first did.
  ASSERT_NE(openTest(), nullptr);
}

// ---- Grading and recording ------------------------------------------------

// The verdict of one question from plain values: (key, choice, line,
// recording allowed) -> correct, answered, status, missed word.
TEST(QuestionGrading, RulesOverPlainValues) {
  struct Case {
    std::uint32_t key;
    long choice;
    const char* line;
    bool recording;
    bool correct;
    bool answered;
    const char* status;
    std::optional<std::string> missed;
  };
  const Case cases[] = {
      {1, 1, "1. abolish", true, true, true, "Correct. correct answer:B", std::nullopt},
      {1, 2, "1. abolish", true, false, true, "Incorrect.  correct answer:B", "abolish"},
      {1, 2, "1. abolish", false, false, true, "Incorrect.  correct answer:B", std::nullopt},
      {0, 4, "15. acumen", true, false, true, "Incorrect.  correct answer:A", "acumen"},
      {4, 0, "15. acumen", true, false, true, "Incorrect.  correct answer:E", "acumen"},
      {4, 4, "15. two words", true, true, true, "Correct. correct answer:E", std::nullopt},
      {0, -1, "3. abhor", true, false, false, "Incorrect.  correct answer:A", std::nullopt},
      {0, 5, "3. abhor", true, false, false, "Incorrect.  correct answer:A", std::nullopt},
      // A key of 5: only "(No answer)" is correct, and it is not answered.
      {5, 5, "", true, true, false, "Correct. correct answer:F", std::nullopt},
      {5, 0, "4. abject", true, false, true, "Incorrect.  correct answer:F", "abject"},
      {5, -1, "", true, false, false, "Incorrect.  correct answer:F", std::nullopt},
      // Too short a line to hold a word: no missed word.
      {5, 0, "", true, false, true, "Incorrect.  correct answer:F", std::nullopt},
      {2, 0, "7.", true, false, true, "Incorrect.  correct answer:C", std::nullopt},
      {2, 0, "7. ", true, false, true, "Incorrect.  correct answer:C", std::nullopt},
      {2, 0, "12. x", true, false, true, "Incorrect.  correct answer:C", "x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("key ") + std::to_string(c.key) + " choice " +
                 std::to_string(c.choice) + " line \"" + c.line + "\"");
    const QuestionGrade grade = gradeQuestion(c.key, c.choice, c.line, c.recording);
    EXPECT_EQ(grade.correct, c.correct);
    EXPECT_EQ(grade.answered, c.answered);
    EXPECT_EQ(grade.statusText, IString(c.status));
    EXPECT_EQ(grade.missedWord.has_value(), c.missed.has_value());
    if (grade.missedWord && c.missed) {
      EXPECT_EQ(grade.missedWord->str(), *c.missed);
    }
  }
}

using Grading = AntonymTest;

TEST_F(Grading, NothingCheckedOrNoAnswerEverywhereRecordsATestWithoutAnswers) {
  const ModuleTest module = moduleTest(0);
  for (bool noAnswer : {false, true}) {
    SCOPED_TRACE(noAnswer ? "(No answer) everywhere" : "nothing checked");
    WorkingFolder fresh;
    start(0);
    AntonymTestWindow* test = openTest();
    ASSERT_NE(test, nullptr);
    if (noAnswer) {
      for (unsigned long q = 0; q < 15; ++q) check(test, q, 5);
    }
    press(test, ButtonId::testFinished);
    EXPECT_EQ(statuses(test), expectedStatuses("Incorrect.  correct answer:", module));
    expectResults(0, 0);
    // LEXOMMST.INI is opened (and so made) but holds no missed word.
    EXPECT_TRUE(fresh.holds(missed));
    EXPECT_EQ(applicationsOf(missed), std::vector<std::string>{});
    EXPECT_EQ(integerOf(scores, "Alice", "Tests"), 1);
    EXPECT_EQ(integerOf(scores, "Alice", "Correct"), 0);
    EXPECT_EQ(integerOf(scores, "Alice", "Answered"), 0);
    EXPECT_EQ(integerOf(levels, "Alice", "4896"), 2);
    EXPECT_EQ(program().icons()[0], tested);
    program_.reset();
  }
}

TEST_F(Grading, AllCorrectRecordsFifteenOfFifteenOnTopOfEarlierTotals) {
  writeUser("Alice", 4900, 1, 1, /*tests=*/4);
  writeInteger(scores, "Alice", "Correct", 30);
  writeInteger(scores, "Alice", "Answered", 50);
  writeInteger(missed, "Alice", "abolish", 3);
  writeInteger(levels, "Alice", "4896", 1);
  const ModuleTest module = moduleTest(0);
  start(0);
  // Cheat Mode alone does not bar the recording; it is recorded as it stands.
  ASSERT_TRUE(program().choose(cheatItem));
  AntonymTestWindow* test = openTest();
  ASSERT_NE(test, nullptr);
  for (unsigned long q = 0; q < 15; ++q) check(test, q, module.key[q]);
  press(test, ButtonId::testFinished);

  EXPECT_EQ(statuses(test), expectedStatuses("Correct. correct answer:", module));
  expectResults(15, 15);
  // A correct answer never lowers a miss count.
  EXPECT_EQ(keysOf(missed, "Alice"), std::vector<std::string>{"abolish"});
  EXPECT_EQ(integerOf(missed, "Alice", "abolish"), 3);
  EXPECT_EQ(integerOf(scores, "Alice", "Tests"), 5);
  EXPECT_EQ(integerOf(scores, "Alice", "Correct"), 45);
  EXPECT_EQ(integerOf(scores, "Alice", "Answered"), 65);
  EXPECT_EQ(integerOf(scores, "Alice", "Cheat"), 1);
  EXPECT_EQ(integerOf(scores, "Alice", "Tabulate"), 1);
  EXPECT_EQ(integerOf(scores, "Alice", "LastRange"), 4896);
  // Level 2 replaces the drill's level 1.
  EXPECT_EQ(integerOf(levels, "Alice", "4896"), 2);
  EXPECT_EQ(program().icons()[0], tested);
}

// Question 0 ("1. abolish", key 1) answered with (C): one more miss of
// abolish, from none or from a stored count; the six score keys of a user
// who had none are created in the writing order.
TEST_F(Grading, AbolishAnsweredWithCCountsAMissOfAbolish) {
  for (std::optional<long> stored : {std::optional<long>(), std::optional<long>(3)}) {
    SCOPED_TRACE(stored ? "stored count 3" : "no stored count");
    WorkingFolder fresh;
    if (stored) writeInteger(missed, "Alice", "abolish", *stored);
    writeInteger(missed, "Bob", "abolish", 7);
    start(0);
    AntonymTestWindow* test = openTest();
    ASSERT_NE(test, nullptr);
    check(test, 0, 2);
    press(test, ButtonId::testFinished);
    EXPECT_EQ(status(test, 0), "Incorrect.  correct answer:B");
    expectResults(0, 1);
    EXPECT_EQ(integerOf(missed, "Alice", "abolish"), stored ? *stored + 1 : 1);
    EXPECT_EQ(keysOf(missed, "Alice"), std::vector<std::string>{"abolish"});
    EXPECT_EQ(integerOf(missed, "Bob", "abolish"), 7);
    EXPECT_EQ(keysOf(scores, "Alice"),
              (std::vector<std::string>{"Tests", "Correct", "Answered", "Cheat", "Tabulate",
                                        "LastRange"}));
    EXPECT_EQ(integerOf(scores, "Alice", "Answered"), 1);
    EXPECT_EQ(integerOf(scores, "Alice", "Correct"), 0);
    program_.reset();
  }
}

// Wrong answers on several pages: each word once, in page order.
TEST_F(Grading, EveryWrongAnswerCountsItsOwnWord) {
  const ModuleTest module = moduleTest(2);
  start(2);
  AntonymTestWindow* test = openTest();
  ASSERT_NE(test, nullptr);
  const unsigned long wrongPages[] = {0, 6, 14};
  for (unsigned long q : wrongPages) check(test, q, (module.key[q] + 1) % 5);
  check(test, 3, module.key[3]);
  press(test, ButtonId::testFinished);
  std::vector<std::string> words;
  for (unsigned long q : wrongPages) words.push_back(wordOf(module.items[q][0]));
  EXPECT_EQ(keysOf(missed, "Alice"), words);
  for (const std::string& word : words)
    EXPECT_EQ(integerOf(missed, "Alice", word.c_str()), 1) << word;
  expectResults(1, 4);
  EXPECT_EQ(integerOf(levels, "Alice", "4898"), 2);
  EXPECT_EQ(integerOf(scores, "Alice", "LastRange"), 4898);
}

TEST_F(Grading, AKeyOfFiveIsLetterFAndOnlyNoAnswerMatchesIt) {
  const ModuleTest module = moduleTest(0);
  start(0);
  AntonymTestWindow* test = openTest();
  ASSERT_NE(test, nullptr);
  testAnswerKey[0] = 5;
  testAnswerKey[1] = 5;
  check(test, 0, 5);  // "(No answer)": correct, not answered
  check(test, 1, 0);  // (A): wrong and answered
  press(test, ButtonId::testFinished);
  EXPECT_EQ(status(test, 0), "Correct. correct answer:F");
  EXPECT_EQ(status(test, 1), "Incorrect.  correct answer:F");
  expectResults(1, 1);
  EXPECT_EQ(keysOf(missed, "Alice"), std::vector<std::string>{wordOf(module.items[1][0])});
}

TEST_F(Grading, TabulateResultsUncheckedWritesNothingButShowsEverything) {
  const ModuleTest module = moduleTest(0);
  start(0);
  ASSERT_TRUE(program().choose(tabulateItem));
  ASSERT_FALSE(program().main().isTabulatingResults());
  ASSERT_FALSE(folder.holds(missed));
  const auto before = profileBytes();
  AntonymTestWindow* test = openTest();
  ASSERT_NE(test, nullptr);
  check(test, 0, 2);
  press(test, ButtonId::testFinished);
  EXPECT_EQ(status(test, 0), "Incorrect.  correct answer:B");
  expectResults(0, 1);
  EXPECT_EQ(program().icons()[0], tested);
  EXPECT_EQ(test->noRecording, 1);
  // The missed words' file is made, empty; the other two stay as they were.
  EXPECT_TRUE(folder.holds(missed));
  EXPECT_EQ(applicationsOf(missed), std::vector<std::string>{});
  const auto after = profileBytes();
  EXPECT_EQ(after[0], before[0]);
  EXPECT_EQ(after[1], before[1]);
}

TEST_F(Grading, SeeAnswerThenClearAnswerBarsTheRecording) {
  start(0);
  ASSERT_TRUE(program().choose(cheatItem));
  const auto before = profileBytes();
  AntonymTestWindow* test = openTest();
  ASSERT_NE(test, nullptr);
  check(test, 0, 2);
  press(test, ButtonId::testSeeAnswer);
  EXPECT_EQ(status(test, 0), "Wrong. Answer:B");
  EXPECT_EQ(test->noRecording, 1);
  press(test, ButtonId::testClearAnswer);
  EXPECT_EQ(status(test, 0), "");
  press(test, ButtonId::testFinished);
  EXPECT_EQ(status(test, 0), "Incorrect.  correct answer:B");
  ASSERT_NE(results(), nullptr);
  const auto after = profileBytes();
  EXPECT_EQ(after[0], before[0]);
  EXPECT_EQ(after[1], before[1]);
  EXPECT_EQ(applicationsOf(missed), std::vector<std::string>{});
  EXPECT_EQ(program().icons()[0], tested);
}

TEST_F(Grading, FinishedWaitsForTheResultsWindowAndThenGradesAgainWithoutWriting) {
  const ModuleTest module = moduleTest(0);
  start(0);
  AntonymTestWindow* test = openTest();
  ASSERT_NE(test, nullptr);
  check(test, 0, 2);  // wrong
  press(test, ButtonId::testFinished);
  ASSERT_EQ(resultsWindowCount(), 1u);
  ResultsWindow* first = results();
  EXPECT_EQ(resultsShown, 1);
  const auto recorded = profileBytes();
  EXPECT_EQ(integerOf(missed, "Alice", "abolish"), 1);

  // Finished again while the results window is open: nothing at all.
  check(test, 0, 1);  // now right
  check(test, 1, module.key[1]);
  press(test, ButtonId::testFinished);
  EXPECT_EQ(resultsWindowCount(), 1u);
  EXPECT_EQ(results(), first);
  EXPECT_EQ(status(test, 0), "Incorrect.  correct answer:B");
  EXPECT_EQ(first->correctText->text(), IString("Number of Correct Answers: 0"));
  EXPECT_EQ(profileBytes(), recorded);

  // After Quit in the results window: graded anew, shown anew, not written.
  press(first, ButtonId::resultsQuit);
  EXPECT_EQ(results(), nullptr);
  EXPECT_EQ(resultsShown, 0);
  press(test, ButtonId::testFinished);
  EXPECT_EQ(status(test, 0), "Correct. correct answer:B");
  EXPECT_EQ(status(test, 1),
            std::string("Correct. correct answer:") + static_cast<char>('A' + module.key[1]));
  ASSERT_EQ(resultsWindowCount(), 1u);
  expectResults(2, 2);
  EXPECT_EQ(profileBytes(), recorded);
  EXPECT_EQ(integerOf(scores, "Alice", "Tests"), 1);

  // Closed from its system menu, the results window lets Finished work too.
  results()->close();
  IPlatformTest::processPostedRequests();
  EXPECT_EQ(resultsShown, 0);
  press(test, ButtonId::testFinished);
  EXPECT_EQ(resultsWindowCount(), 1u);
  EXPECT_EQ(profileBytes(), recorded);
}

// The range's id goes into the level key and "LastRange"; range 3 is the
// first of LEXOMAT2.
TEST_F(Grading, ARecordedTestWritesItsRangesLevelKeyAndLastRange) {
  const std::pair<unsigned long, const char*> cases[] = {{1, "4897"}, {3, "4899"}};
  for (const auto& [rangeIndex, levelKey] : cases) {
    SCOPED_TRACE("range index " + std::to_string(rangeIndex));
    WorkingFolder fresh;
    start(rangeIndex);
    AntonymTestWindow* test = openTest();
    ASSERT_NE(test, nullptr);
    EXPECT_EQ(test->rangeId, 4896u + rangeIndex);
    EXPECT_EQ(test->rangeObject, program().range(rangeIndex));
    press(test, ButtonId::testFinished);
    EXPECT_EQ(keysOf(levels, "Alice"), std::vector<std::string>{levelKey});
    EXPECT_EQ(integerOf(levels, "Alice", levelKey), 2);
    EXPECT_EQ(integerOf(scores, "Alice", "LastRange"), static_cast<long>(4896 + rangeIndex));
    std::vector<unsigned long> icons = allIcons(2305);
    icons[rangeIndex] = tested;
    EXPECT_EQ(program().icons(), icons);
    program_.reset();
  }
}

// Without LEXOMAT2 (a copy of the data directory that lacks it), testing a
// range of it names the module, opens no window and leaves the main menu
// usable; LEXOMAT1's ranges are tested as before.
TEST_F(TestWindow, WithoutLexomat2ItsRangesNameTheModuleAndOpenNoWindow) {
  const ModuleDirectoryCopy modules({"LEXOMAT2.so"});
  for (unsigned long rangeIndex : {3ul, 52ul}) {
    SCOPED_TRACE(rangeIndex);
    WorkingFolder fresh;
    start(rangeIndex);
    IPlatformTest::clearMessageBoxes();
    IPlatformTest::answerNextMessageBox(IMessageBox::ok);
    EXPECT_TRUE(program().choose(testItem));
    EXPECT_EQ(findTopLevel<AntonymTestWindow>(WindowId::testFrame), nullptr);
    ASSERT_EQ(IPlatformTest::messageBoxes().size(), 1u);
    EXPECT_NE(lastMessageBox()->text.find("LEXOMAT2"), std::string::npos) << lastMessageBox()->text;
    EXPECT_NE(lastMessageBox()->text.find("This range cannot be tested."), std::string::npos);
    for (unsigned long item : secondaryItems)
      EXPECT_TRUE(program().main().menuBar->isItemEnabled(item)) << item;
    EXPECT_EQ(integerOf(levels, "Alice", std::to_string(4896 + rangeIndex).c_str()), std::nullopt);
    program_.reset();
  }
  start(0);
  AntonymTestWindow* test = openTest();
  EXPECT_NE(test, nullptr);
}

// ---- See Answer and Clear Answer on the page on top ------------------------

TEST_F(Grading, SeeAnswerJudgesThePageOnTopAndClearAnswerEmptiesOnlyIt) {
  const ModuleTest module = moduleTest(0);
  start(0);
  ASSERT_TRUE(program().choose(cheatItem));
  AntonymTestWindow* test = openTest();
  ASSERT_NE(test, nullptr);
  const char letter14 = static_cast<char>('A' + module.key[14]);

  // The page with the tab "15" is question 14.
  test->notebook->turnToPage(handleOf(test, 14));
  check(test, 14, module.key[14]);
  press(page(test, 14), ButtonId::testSeeAnswer);
  EXPECT_EQ(status(test, 14), std::string("Correct. Answer:") + letter14);
  check(test, 14, (module.key[14] + 1) % 5);
  press(page(test, 14), ButtonId::testSeeAnswer);
  EXPECT_EQ(status(test, 14), std::string("Wrong. Answer:") + letter14);
  check(test, 14, 5);
  press(page(test, 14), ButtonId::testSeeAnswer);
  EXPECT_EQ(status(test, 14), std::string("Wrong. Answer:") + letter14);
  for (unsigned long q = 0; q < 14; ++q) EXPECT_EQ(status(test, q), "") << q;

  // Clear Answer after Finished: the grading text of the page on top goes.
  press(test, ButtonId::testFinished);
  press(results(), ButtonId::resultsQuit);
  test->notebook->turnToPage(handleOf(test, 2));
  press(page(test, 2), ButtonId::testClearAnswer);
  std::vector<std::string> expected = expectedStatuses("Incorrect.  correct answer:", module);
  expected[2] = "";
  EXPECT_EQ(statuses(test), expected);
  EXPECT_EQ(applicationsOf(missed), std::vector<std::string>{});
}

// ---- The results window ------------------------------------------------------

using Results = AntonymTest;

// 12 correct of 14 answered, through the test: the texts, and the arms on
// the ticks labelled "12" and "14".
TEST_F(Results, TwelveCorrectOfFourteenAnswered) {
  const ModuleTest module = moduleTest(0);
  start(0);
  AntonymTestWindow* test = openTest();
  ASSERT_NE(test, nullptr);
  for (unsigned long q = 0; q < 12; ++q) check(test, q, module.key[q]);
  check(test, 12, (module.key[12] + 1) % 5);
  check(test, 13, (module.key[13] + 2) % 5);
  press(test, ButtonId::testFinished);

  ResultsWindow* window = results();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->title(), "Vocabulary User Results");
  EXPECT_EQ(window->owner(), test);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->client(), window->cellCanvas);
  EXPECT_EQ(window->cellCanvas->id(), 2072u);
  EXPECT_EQ(window->correctText->text(), IString("Number of Correct Answers: 12"));
  EXPECT_EQ(window->answeredText->text(), IString("Number of Answered Questions: 14"));
  EXPECT_EQ(window->correctText->alignment(), IStaticText::centerCenter);
  EXPECT_EQ(window->size(), ISize(400, 300));
  EXPECT_EQ(window->quitButton->text(), IString("~Quit"));
  EXPECT_FALSE(window->quitButton->isTabStop());
  EXPECT_EQ(integerOf(scores, "Alice", "Correct"), 12);
  EXPECT_EQ(integerOf(scores, "Alice", "Answered"), 14);

  IPlatformTest::layOut(window);
  const std::pair<IProgressIndicator*, unsigned long> arms[] = {{window->correctIndicator, 12},
                                                                {window->answeredIndicator, 14}};
  for (const auto& [indicator, tick] : arms) {
    SCOPED_TRACE("indicator " + std::to_string(indicator->id()));
    EXPECT_EQ(indicator->numberOfTicks(), 16u);
    EXPECT_EQ(indicator->shaftBreadth(), 25u);
    for (unsigned long k = 0; k < 16; ++k)
      EXPECT_EQ(indicator->tickText(k), IString(std::to_string(k)));
    EXPECT_EQ(indicator->armTickOffset(), tick);
    EXPECT_EQ(indicator->tickText(tick), IString(std::to_string(tick)));
    // The arm stands at the pixel of that tick, short of the last one.
    EXPECT_EQ(indicator->armPixelOffset(), indicator->tickPosition(tick));
    EXPECT_GT(indicator->armPixelOffset(), indicator->tickPosition(tick - 1));
    EXPECT_LT(indicator->armPixelOffset(), indicator->tickPosition(15));
    // Column 2 of the grid: 20 pixels in, 360 wide.
    EXPECT_EQ(indicator->rect().minX(), 20);
    EXPECT_EQ(indicator->rect().width(), 360);
  }
  EXPECT_LT(window->correctIndicator->armPixelOffset(),
            window->answeredIndicator->armPixelOffset());
  // From the top: correct text, correct indicator, answered text, answered
  // indicator (y grows upwards); the Quit button below the grid, as wide as
  // the frame's inside.
  EXPECT_GT(window->correctText->rect().minY(), window->correctIndicator->rect().maxY() - 1);
  EXPECT_GT(window->correctIndicator->rect().minY(), window->answeredText->rect().maxY() - 1);
  EXPECT_GT(window->answeredText->rect().minY(), window->answeredIndicator->rect().maxY() - 1);
  EXPECT_EQ(window->quitButton->rect().width(), window->cellCanvas->rect().width());
  EXPECT_EQ(window->frameWindow(), window);
}

// The ends of the scale, and commands other than Quit.
TEST_F(Results, EndsOfTheScaleAndOnlyQuitCloses) {
  start(0);
  AntonymTestWindow* test = openTest();
  ASSERT_NE(test, nullptr);
  for (int count : {0, 15}) {
    SCOPED_TRACE("count " + std::to_string(count));
    auto* window = new ResultsWindow(test, count, count);
    window->setAutoDeleteObject();
    EXPECT_TRUE(window->hasFocus());
    IPlatformTest::layOut(window);
    const unsigned long tick = static_cast<unsigned long>(count);
    for (IProgressIndicator* indicator : {window->correctIndicator, window->answeredIndicator}) {
      EXPECT_EQ(indicator->armTickOffset(), tick);
      EXPECT_EQ(indicator->armPixelOffset(), indicator->tickPosition(tick));
    }
    ICommandEvent other(window, 2077, ICommandEvent::pushButton);
    EXPECT_FALSE(window->dispatch(other));
    IPlatformTest::processPostedRequests();
    ASSERT_TRUE(window->isValid());
    ICommandEvent quit(window, ButtonId::resultsQuit, ICommandEvent::pushButton);
    EXPECT_TRUE(window->dispatch(quit));
    IPlatformTest::processPostedRequests();
    EXPECT_EQ(results(), nullptr);
  }
}

// Closing the test window takes its results window along, so the next test's
// Finished works.
TEST_F(Results, GoWithTheirTestWindow) {
  start(0);
  AntonymTestWindow* test = openTest();
  ASSERT_NE(test, nullptr);
  press(test, ButtonId::testFinished);
  ASSERT_NE(results(), nullptr);
  ASSERT_EQ(resultsShown, 1);
  test->close();
  IPlatformTest::processPostedRequests();
  EXPECT_EQ(results(), nullptr);
  EXPECT_EQ(resultsShown, 0);
  for (unsigned long item : secondaryItems)
    EXPECT_TRUE(program().main().menuBar->isItemEnabled(item)) << item;

  AntonymTestWindow* next = openTest();
  ASSERT_NE(next, nullptr);
  press(next, ButtonId::testFinished);
  EXPECT_NE(results(), nullptr);
}

// ---- The keyboard ----------------------------------------------------------

// The focus starts on the tabs; Tab walks the choices of the page on top,
// Space checks one, Right on the tabs turns the page.
TEST_F(TestWindow, AnswersAreChosenAndPagesTurnedWithTheKeyboard) {
  start(0);
  AntonymTestWindow* test = openTest();
  ASSERT_NE(test, nullptr);
  auto focused = [] { return IWindow::windowAt(QApplication::focusWidget()); };
  auto key = [&](IKeyboardEvent::VirtualKey k, int times = 1) {
    for (int i = 0; i < times; ++i) IPlatformTest::sendKey(focused(), k);
  };
  // The help opens over the test, with the focus; the learner goes back to
  // the test, where the tabs have the focus.
  ASSERT_NE(test->helpWindow->viewer(), nullptr);
  EXPECT_TRUE(test->helpWindow->viewer()->isAncestorOf(QApplication::focusWidget()));
  test->setFocus();
  IPlatformTest::processPostedRequests();
  EXPECT_EQ(focused(), test->notebook);
  key(IKeyboardEvent::tab, 3);
  EXPECT_EQ(focused(), test->radioC[0]);
  IPlatformTest::sendCharacter(focused(), ' ');
  EXPECT_EQ(test->radioA[0]->selectedIndex(), 2);
  key(IKeyboardEvent::tab, 3);
  EXPECT_EQ(focused(), test->noAnswerRadio[0]);
  key(IKeyboardEvent::tab);
  EXPECT_EQ(focused(), test->finishedButtons[0]);

  key(IKeyboardEvent::backTab, 7);
  EXPECT_EQ(focused(), test->notebook);
  key(IKeyboardEvent::right);
  EXPECT_EQ(test->notebook->topPage(), handleOf(test, 1));
  key(IKeyboardEvent::tab);
  EXPECT_EQ(focused(), test->radioA[1]);
  IPlatformTest::sendCharacter(focused(), ' ');
  EXPECT_EQ(test->radioA[1]->selectedIndex(), 0);
  key(IKeyboardEvent::tab, 6);
  EXPECT_EQ(focused(), test->finishedButtons[1]);
  IPlatformTest::sendCharacter(focused(), ' ');
  IPlatformTest::processPostedRequests();
  ASSERT_NE(results(), nullptr);
  EXPECT_EQ(status(test, 0), "Incorrect.  correct answer:B");
}

// ---- Pictures for a person to look at ---------------------------------------

using TestRenders = AntonymTest;

// tests/trainer/renders/test-cheat-page.png, test-graded-page.png and
// test-results.png in the build.
TEST_F(TestRenders, CheatPageGradedPageAndResults) {
  std::filesystem::create_directories(TRAINER_RENDER_DIR);
  auto render = [](IWindow* window, const char* name) {
    const std::string path = std::string(TRAINER_RENDER_DIR) + "/" + name;
    EXPECT_TRUE(IPlatformTest::renderToPng(window, path.c_str())) << path;
  };
  const ModuleTest module = moduleTest(0);
  start(0);
  ASSERT_TRUE(program().choose(cheatItem));
  AntonymTestWindow* test = openTest();
  ASSERT_NE(test, nullptr);
  check(test, 0, 2);
  render(test, "test-cheat-page.png");
  for (unsigned long q = 0; q < 12; ++q) check(test, q, module.key[q]);
  check(test, 12, (module.key[12] + 1) % 5);
  check(test, 13, (module.key[13] + 1) % 5);
  press(test, ButtonId::testFinished);
  test->notebook->turnToPage(handleOf(test, 12));
  render(test, "test-graded-page.png");
  ASSERT_NE(results(), nullptr);
  render(results(), "test-results.png");
}

}  // namespace
}  // namespace trainertest
