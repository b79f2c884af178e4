/*
 * Runs a multiple-choice test as a notebook with one page per question, grades it and adds the
 * outcome to the user's records. The constructor gets the answer key and the item texts from the
 * library that serves the range and builds the pages from them. Finished calls gradeTest and then
 * recordResults, in that order, because grading may still turn recording off. The key lies in
 * testAnswerKey, which both grading and See Answer read. Once noRecording is set in a window it
 * stays set, and later gradings there change no records.
 */
#include "AntonymTestWindow.h"

#include <cstring>

#include "IMultiCellCanvas.h"
#include "IProfile.h"
#include "IPushButton.h"
#include "ISetCanvas.h"
#include "ISplitCanvas.h"
#include "IStaticText.h"
#include "LibraryProcedure.h"
#include "MainWindow.h"
#include "ProgramHelpWindow.h"
#include "RangeObject.h"
#include "ResultsWindow.h"
#include "UserRecords.h"

// Indexes of the right choices, 0 for (A) to 4 for (E). Each constructed window overwrites the
// array, so it belongs to the test opened last.
std::uint32_t testAnswerKey[WindowId::testQuestionCount] = {};
// While this is not zero, Finished does nothing.
int resultsShown = 0;

namespace {

constexpr char generalHelpLibrary[] = "LEXTEST.HLP";

// The level of a tested range.
constexpr long testedLevel = 2;

// The frame: its lower left corner at x 160, vertically centred, 480 x 370.
constexpr long frameLeft = 160;
constexpr long frameWidth = 480;
constexpr long frameHeight = 370;

// A test item: six zero-terminated texts of 50-byte slots, the question
// line and the choices (A) to (E).
constexpr std::size_t itemSize = 300;
// Slot k starts at k * 50, so choice (B), slot 2, is at byte 100. Six slots fill itemSize exactly,
// and the two constants must change together.
constexpr std::size_t itemSlotSize = 50;

// Slot k of a test item, never read past its slot even when the module
// leaves it unterminated.
IString itemText(const char* item, std::size_t k) {
  const char* slot = item + k * itemSlotSize;
  return IString(slot, ::strnlen(slot, itemSlotSize));
}

// The letter is appended straight after the colon in all four texts, as in "Correct. correct
// answer:B".
constexpr char correctPrefix[] = "Correct. correct answer:";
constexpr char incorrectPrefix[] = "Incorrect.  correct answer:";
constexpr char seeCorrectPrefix[] = "Correct. Answer:";
constexpr char seeWrongPrefix[] = "Wrong. Answer:";

// Compares characters directly, so a negative char is merely no digit, where std::isdigit would
// need a cast first.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

char answerLetter(std::uint32_t index) {
  // Beyond "Z" no letter is left to show; the modules give 0 to 5.
  return index < 26 ? static_cast<char>('A' + index) : '?';
}

// Takes "12. abate" to "abate". The two characters after the digits are skipped without a look at
// what they are, and a null or too short line gives no word.
std::optional<IString> questionWord(const char* questionLine) {
  if (!questionLine) return std::nullopt;
  const char* rest = questionLine;
  while (isDigit(*rest)) ++rest;
  // The period and the blank after the number.
  if (rest[0] == '\0' || rest[1] == '\0') return std::nullopt;
  // Stays inside the text only because both skipped characters were just found not to be the
  // terminator.
  rest += 2;
  // A line such as "1. " gives no word, so an empty one never reaches the missed words.
  if (*rest == '\0') return std::nullopt;
  return IString(rest);
}

// With key 1, choice 3 and "1. abolish" the result is answered, not correct, "Incorrect.  correct
// answer:B" and, if recording is allowed, the missed word "abolish". A negative choice means that
// nothing is selected.
QuestionGrade gradeQuestion(std::uint32_t key, long choice, const char* questionLine,
                            bool recordingAllowed) {
  QuestionGrade grade;
  // The sign is tested before the cast, which would turn -1 into the largest unsigned long.
  grade.correct = choice >= 0 && static_cast<unsigned long>(choice) == key;
  grade.answered = choice >= 0 && choice <= 4;
  grade.statusText = IString(grade.correct ? correctPrefix : incorrectPrefix) +
                     IString(std::string(1, answerLetter(key)));
  // A question left unanswered is graded incorrect but does not count as a missed word.
  if (!grade.correct && grade.answered && recordingAllowed) {
    grade.missedWord = questionWord(questionLine);
  }
  return grade;
}

AnswerRadioButton::AnswerRadioButton(unsigned long id, IWindow* parent, const char* text)
    : IRadioButton(id, parent, parent, IRectangle(), IRadioButton::currentDefaultStyle()) {
  setText(text);
  enableTabStop();
  // The object deletes itself with its window, so it must be created with new and never deleted by
  // hand.
  setAutoDeleteObject();
}

AnswerRadioButton::~AnswerRadioButton() = default;

AntonymTestWindow::AntonymTestWindow(MainWindow* main, unsigned long rangeIndex, RangeObject* range,
                                     unsigned long questionCount)
    : IFrameWindow(IResourceId(WindowId::testFrame), main), mainWindow(main) {
  // Undone in the destructor by enableMainMenuAndFocus.
  disableMainMenu(*mainWindow);

  // A desktop lower than the frame puts it at the bottom edge (the
  // difference is signed and halved toward zero).
  const long desktopHeight = IWindow::desktopWindow()->size().height();
  // On a desktop 768 high this is (768 - 370) / 2 = 199.
  const long bottom = (desktopHeight - frameHeight) / 2;
  moveSizeTo(IRectangle(IPoint(frameLeft, bottom), ISize(frameWidth, frameHeight)));

  // Only questionCount() returns this. Pages, grading and topQuestion go by
  // WindowId::testQuestionCount, so another value here does not change the length of the test.
  questionTotal = questionCount;
  rangeId = RangeId::forIndex(rangeIndex);
  rangeObject = range;
  noRecording = 0;

  // Has to exist before addQuestionPage runs, which appends its page to it.
  notebook =
      new INotebook(WindowId::testNotebook, this, this, IRectangle(),
                    IWindow::visible | INotebook::spiralBinding | INotebook::backPagesBottomRight |
                        INotebook::majorTabsRight | INotebook::roundedTabs |
                        INotebook::statusTextLeft | INotebook::tabTextLeft);
  notebook->setAutoDeleteObject();
  setClient(notebook);
  handleEventsFor(this);

  // The bindings hold the module until the window stands; a binding that
  // cannot be made throws, and the buffers free themselves.
  const auto index = static_cast<std::uint32_t>(rangeIndex);
  auto libraryName = std::make_unique<char[]>(libraryNameSize);
  libraryNameForRange(index, libraryName.get());
  // Both bindings name the same library, so the key and the items come from one module.
  LibraryProcedure<AnswerKeyProcedure> answerKey(procedureOrdinal(index, answerKeyOffset),
                                                 libraryName.get());
  answerKey.address()(index, testAnswerKey);
  LibraryProcedure<TestItemProcedure> testItem(procedureOrdinal(index, testItemOffset),
                                               libraryName.get());
  auto item = std::make_unique<char[]>(itemSize);
  for (unsigned long q = 0; q < WindowId::testQuestionCount; ++q) {
    // Cleared for each question, so a slot the module does not write shows as empty and not with
    // the previous question's text.
    std::memset(item.get(), 0, itemSize);
    testItem.address()(index, static_cast<std::uint32_t>(q), item.get());
    addQuestionPage(q, WindowId::testPage(q), item.get());
  }
  libraryName.reset();

  helpWindow = std::make_unique<ProgramHelpWindow>(IResourceId(HelpTableId::test), this);
  helpWindow->addLibraries(generalHelpLibrary);
  helpWindow->setTitle(IResourceId(StringId::helpTitle));

  mainWindow->restoreInfoText();
  setFocus();
  show();
  // Comes last, after the help window has its library and title and the frame is shown.
  helpWindow->show(IHelpWindow::general);
  // The test-item binding ends first, then the answer-key binding.
}

AntonymTestWindow::~AntonymTestWindow() {
  enableMainMenuAndFocus(*mainWindow);
  stopHandlingEventsFor(this);
}

// Builds one page: a split canvas with the grid of question and choices in one part and the row of
// buttons in the other. The widgets delete themselves with their windows, and the arrays only keep
// pointers for later access. The question must be below testQuestionCount, as it indexes these
// arrays unchecked.
bool AntonymTestWindow::addQuestionPage(unsigned long question, unsigned long pageId,
                                        const char* item) {
  const unsigned long q = question;
  auto* page =
      new ISplitCanvas(pageId, this, this, IRectangle(), ISplitCanvas::currentDefaultStyle());
  page->setAutoDeleteObject();
  page->setOrientation(ISplitCanvas::horizontalSplit);
  pages[q] = page;

  auto* grid = new IMultiCellCanvas(pageId + WindowId::testGridOffset, page, this, IRectangle(),
                                    IMultiCellCanvas::currentDefaultStyle());
  grid->setAutoDeleteObject();
  cellCanvases[q] = grid;

  // The same id on every page, which works because each line has a grid of its own as parent. The
  // other controls of the grid derive their ids from pageId.
  auto* questionText = new IStaticText(WindowId::testQuestionLine, grid, grid, IRectangle(),
                                       IStaticText::currentDefaultStyle());
  questionText->setAutoDeleteObject();
  questionText->setAlignment(IStaticText::centerLeft);
  questionText->setText(itemText(item, 0));
  questionTexts[q] = questionText;

  // Lets the loop fill five separate arrays: k = 1 stores slot 1 of the item in radioA[q], k = 5
  // stores slot 5 in radioE[q]. Slot 0 is the question line.
  PerQuestion<AnswerRadioButton*>* choices[] = {&radioA, &radioB, &radioC, &radioD, &radioE};
  for (unsigned long k = 1; k <= 5; ++k) {
    (*choices[k - 1])[q] =
        new AnswerRadioButton(pageId + WindowId::testChoiceOffset + k - 1, grid, itemText(item, k));
  }
  // The group starts at (A), and choiceOf asks this button for the selected index. The order of
  // creation therefore has to stay (A) to (E), or the indexes no longer agree with the answer key.
  radioA[q]->enableGroup();
  noAnswerRadio[q] =
      new AnswerRadioButton(pageId + WindowId::testNoAnswerOffset, grid, "(No answer)");

  auto* buttonRow = new ISetCanvas(pageId + WindowId::testButtonRowOffset, page, this, IRectangle(),
                                   ISetCanvas::currentDefaultStyle());
  buttonRow->setAutoDeleteObject();
  buttonRow->setMargin(ISize(0, 0));
  buttonRow->setPad(ISize(0, 0));
  buttonCanvases[q] = buttonRow;

  const IPushButton::Style buttonStyle = IPushButton::currentDefaultStyle() | IWindow::tabStop;
  auto makeButton = [&](unsigned long id, unsigned long textId) {
    auto* button = new IPushButton(id, buttonRow, buttonRow, IRectangle(), buttonStyle);
    button->setAutoDeleteObject();
    button->setText(IResourceId(textId));
    return button;
  };
  finishedButtons[q] = makeButton(ButtonId::testFinished, StringId::finished);
  quitButtons[q] = makeButton(ButtonId::testQuit, StringId::quit);
  // Decided while the page is built. Outside cheat mode the two array entries are not assigned
  // here, so check the mode before using them.
  if (mainWindow->isCheatMode()) {
    seeAnswerButtons[q] = makeButton(ButtonId::testSeeAnswer, StringId::seeAnswer);
    clearAnswerButtons[q] = makeButton(ButtonId::testClearAnswer, StringId::clearAnswer);
  }

  // Column 2, row 2, three columns wide. The choices follow in rows 3 to 7 and "(No answer)" in
  // row 8.
  grid->addToCell(questionText, 2, 2, 3, 1);
  AnswerRadioButton* const rows[] = {radioA[q], radioB[q], radioC[q],
                                     radioD[q], radioE[q], noAnswerRadio[q]};
  for (unsigned long row = 0; row < 6; ++row) grid->addToCell(rows[row], 2, row + 3, 1, 1);
  // Column 1 and row 1 hold nothing and serve as the left and upper margin.
  grid->setColumnSize(1, 20, false);
  grid->setRowSize(1, 15, false);

  page->setChildShare(grid, 84);
  page->setChildShare(buttonRow, 16);

  // Status text has to be on, since grades and shown answers appear in the page's status line.
  pageSettings[q] = INotebook::PageSettings(INotebook::PageSettings::majorTab |
                                            INotebook::PageSettings::autoPageSize |
                                            INotebook::PageSettings::statusTextOn);
  pageSettings[q].setTabText(IString(q + 1));
  // Pages are appended in question order, and both gradeTest and topQuestion rely on that.
  notebook->addLastPage(pageSettings[q], page);
  return true;
}

bool AntonymTestWindow::onCommand(ICommandEvent& event) {
  // The command id is in the low 16 bits of the parameter.
  switch (event.parameter1() & 0xFFFF) {
    case ButtonId::testFinished:
      // One Finished at a time: the next waits for the results window to go.
      if (!resultsShown) {
        resultsShown = 1;
        int correct = 0;
        int answered = 0;
        gradeTest(&correct, &answered);
        recordResults(correct, answered);
      }
      return false;
    case ButtonId::testQuit:
      close();
      return true;
    case ButtonId::testSeeAnswer:
      // Set before the answer is shown, and Clear Answer does not take it back: a test in which an
      // answer was looked up is never recorded.
      noRecording = 1;
      showAnswer();
      return false;
    case ButtonId::testClearAnswer:
      clearAnswer();
      return false;
    default:
      return false;
  }
}

long AntonymTestWindow::choiceOf(unsigned long question) const {
  return radioA[question]->selectedIndex();
}

// Grades every page, writes each result into its status line and counts the correct and the
// answered questions. Missed words are stored along the way, while totals and level are left to
// recordResults.
void AntonymTestWindow::gradeTest(int* correct, int* answered) {
  // Lasts for the rest of this window, even if tabulating is switched on again afterwards.
  if (!mainWindow->isTabulatingResults()) noRecording = 1;
  const bool recordingAllowed = noRecording == 0;
  *correct = 0;
  *answered = 0;
  {
    // Opened also when nothing will be written, which creates a missing file.
    IProfile missedWords(UserRecords::missedWordsFile);
    const IString& user = mainWindow->userName;
    // Moves in step with q, so that each status text lands on the page of its own question.
    INotebook::Cursor page(*notebook);
    page.setToFirst();
    for (unsigned long q = 0; q < WindowId::testQuestionCount; ++q) {
      const QuestionGrade grade =
          gradeQuestion(testAnswerKey[q], choiceOf(q), questionTexts[q]->text(), recordingAllowed);
      if (grade.correct) ++*correct;
      if (grade.answered) ++*answered;
      if (grade.missedWord) UserRecords::addMiss(missedWords, *grade.missedWord, user);
      notebook->setStatusText(page.current(), grade.statusText);
      page.setToNext();
    }
  }
  // The icon changes after every grading, also when nothing is recorded.
  rangeObject->setLevelIcon(PointerId::level2);
}

// Shows the results in any case, but writes the records only if noRecording is still 0 after
// gradeTest.
bool AntonymTestWindow::recordResults(int correct, int answered) {
  if (noRecording == 0) {
    const IString& user = mainWindow->userName;
    {
      IProfile levels(UserRecords::levelsFile);
      levels.addOrReplaceElementWithKey(IString(rangeId), testedLevel, user);
    }
    {
      IProfile scores(UserRecords::scoresFile);
      // The totals are read, increased and written back: with 3 tests and 30 correct so far, a
      // test with 11 correct leaves 4 and 41.
      const long tests = UserRecords::readInteger(scores, UserRecords::testsKey, user, 0);
      const long correctTotal = UserRecords::readInteger(scores, UserRecords::correctKey, user, 0);
      const long answeredTotal =
          UserRecords::readInteger(scores, UserRecords::answeredKey, user, 0);
      scores.addOrReplaceElementWithKey(UserRecords::cheatKey, mainWindow->isCheatMode() ? 1L : 0L,
                                        user);
      scores.addOrReplaceElementWithKey(UserRecords::tabulateKey,
                                        mainWindow->isTabulatingResults() ? 1L : 0L, user);
      scores.addOrReplaceElementWithKey(UserRecords::testsKey, tests + 1, user);
      scores.addOrReplaceElementWithKey(UserRecords::correctKey, correctTotal + correct, user);
      scores.addOrReplaceElementWithKey(UserRecords::answeredKey, answeredTotal + answered, user);
      scores.addOrReplaceElementWithKey(UserRecords::lastRangeKey, static_cast<long>(rangeId),
                                        user);
    }
    // Keeps a further Finished in this window from adding the same test to the totals again.
    noRecording = 1;
  }
  auto* results = new ResultsWindow(this, correct, answered);
  results->setAutoDeleteObject();
  return true;
}

unsigned long AntonymTestWindow::questionCount() const { return questionTotal; }

// Counts back from the end: with 15 pages the first has 15 from it onward and gives 0, the last
// has 1 and gives 14. A count of 0 gives testQuestionCount itself, which callers must check before
// using it as an index.
unsigned long AntonymTestWindow::topQuestion() const {
  return WindowId::testQuestionCount - notebook->pagesFrom(notebook->topPage());
}

void AntonymTestWindow::showAnswer() {
  const unsigned long t = topQuestion();
  if (t >= WindowId::testQuestionCount) return;  // no page on top
  const std::uint32_t key = testAnswerKey[t];
  const long choice = choiceOf(t);
  // The same comparison as in gradeQuestion, so a page with nothing selected shows as wrong.
  const bool correct = choice >= 0 && static_cast<unsigned long>(choice) == key;
  const IString text = IString(correct ? seeCorrectPrefix : seeWrongPrefix) +
                       IString(std::string(1, answerLetter(key)));
  notebook->setStatusText(notebook->topPage(), text);
}

// Empties only the status line. The selected choice stays as it is.
void AntonymTestWindow::clearAnswer() { notebook->setStatusText(notebook->topPage(), ""); }
