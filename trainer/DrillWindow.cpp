#include "DrillWindow.h"

#include <cstring>
#include <string_view>

#include "IEntryField.h"
#include "IHelpWindow.h"
#include "IMessageBox.h"
#include "IPushButton.h"
#include "ISetCanvas.h"
#include "ISplitCanvas.h"
#include "IStaticText.h"
#include "LibraryProcedure.h"
#include "MainWindow.h"
#include "PushButtonRow.h"
#include "RangeObject.h"
#include "ResourceIds.h"
#include "Runtime.h"
#include "UserRecords.h"
#include "WordModuleFailure.h"

namespace {

constexpr char generalHelpLibrary[] = "LEXTEST.HLP";

constexpr std::uint32_t rangeWordCount = 75;
// The run of Correct grades that masters a range, and the number of drawn
// words after which missed words are reviewed.
constexpr std::uint32_t masteryRun = 75;
constexpr std::uint32_t reviewInterval = 15;

constexpr char failedLaterConsequence[] = "The drill of this range ends here.";
constexpr char masteredText[] =
    "Congratulations! You have mastered this section. Quit and try the Test.";

// Strings of unsigned bytes: at the first differing byte the smaller byte is
// the smaller string; a prefix is smaller than the string it begins.
int compareBytes(std::string_view a, std::string_view b) {
  const std::size_t common = a.size() < b.size() ? a.size() : b.size();
  if (common > 0) {
    if (const int order = std::memcmp(a.data(), b.data(), common); order != 0) return order;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

std::unique_ptr<char[]> zeroedBuffer(std::size_t size) {
  return std::make_unique<char[]>(size);  // value-initialised: all zero
}

}  // namespace

DrillKeyHandler::DrillKeyHandler(DrillWindow* window) : drillWindow(window) {}

DrillKeyHandler::~DrillKeyHandler() = default;

bool DrillKeyHandler::virtualKeyPress(IKeyboardEvent& event) {
  switch (event.virtualKey()) {
    case IKeyboardEvent::newLine:
    case IKeyboardEvent::enter:
      drillWindow->checkAnswer();
      return true;
    default:
      return KeyboardEventHandlerBase::virtualKeyPress(event);
  }
}

DrillWindow::DrillWindow(unsigned long frameId, MainWindow* main, bool guessWordMode,
                         unsigned long range)
    : IFrameWindow(IResourceId(frameId), main), mainWindow(main) {
  // Until this window goes, it is the only secondary window.
  disableMainMenu(*mainWindow);
  rangeIndex = static_cast<std::uint32_t>(range);
  guessWord = guessWordMode ? 1 : 0;

  // The first word of the first cycle, drawn from a generator seeded with
  // the minute and second of the clock.
  wordCount = rangeWordCount;
  drawnFlags.fill(0);
  const runtime::LocalTime now = runtime::localTime();
  runtime::srand(static_cast<std::uint32_t>((now.minute + now.second) % 32767));
  currentIndex = runtime::rand() % wordCount;
  drawnFlags[currentIndex] = 1;
  drawnCount = 1;
  reviewMode = 0;
  correctStreak = 0;

  word = zeroedBuffer(wordBufferSize);
  firstWord = zeroedBuffer(wordBufferSize);
  lastWord = zeroedBuffer(wordBufferSize);
  definition = zeroedBuffer(definitionBufferSize);

  // The range's first and last words bound the review of missed words. When
  // the module cannot be bound, the error leaves the constructor here: the
  // frame goes with it, hidden and without controls.
  auto libraryName = std::make_unique<char[]>(libraryNameSize);
  libraryNameForRange(rangeIndex, libraryName.get());
  const LibraryProcedure<LookupWordProcedure> lookup(
      procedureOrdinal(rangeIndex, lookupWordOffset), libraryName.get());
  lookup.address()(rangeIndex, 0, firstWord.get(), definition.get());
  lookup.address()(rangeIndex, wordCount - 1, lastWord.get(), definition.get());
  lookup.address()(rangeIndex, currentIndex, word.get(), definition.get());
  libraryName.reset();

  splitCanvas = new ISplitCanvas(WindowId::drillSplitCanvas, this, this, IRectangle(),
                                 IWindow::visible | ISplitCanvas::horizontal |
                                     ISplitCanvas::noSplitBars);
  setClient(splitCanvas);
  splitCanvas->setAutoDeleteObject();

  questionLabel = addPane(WindowId::drillQuestionLabel, IStaticText::topLeft,
                          guessWord == 1 ? "the definition:" : "the word:");
  questionText = addPane(WindowId::drillQuestion, IStaticText::topLeft,
                         guessWord == 1 ? definition.get() : word.get());
  promptText = addPane(WindowId::drillPrompt, IStaticText::bottomLeft,
                       guessWord == 1 ? "enter the word:" : "enter the definition:");
  answerEntry = new IEntryField(WindowId::drillAnswerEntry, splitCanvas, splitCanvas, IRectangle(),
                                IEntryField::currentDefaultStyle());
  answerEntry->setAutoDeleteObject();
  answerEntry->setLimit(answerLimit);
  answerText = addPane(WindowId::drillAnswer, IStaticText::topLeft, "");

  keyHandler = std::make_unique<DrillKeyHandler>(this);
  keyHandler->handleEventsFor(answerEntry);

  splitCanvas->setChildShare(questionLabel, 10);
  splitCanvas->setChildShare(questionText, 30);
  splitCanvas->setChildShare(promptText, 15);
  splitCanvas->setChildShare(answerEntry, 12);
  splitCanvas->setChildShare(answerText, 33);

  buttonCanvas = new ISetCanvas(WindowId::drillButtonRow, this, this, IRectangle(),
                                ISetCanvas::currentDefaultStyle());
  buttonCanvas->setAutoDeleteObject();
  buttonCanvas->setMargin(ISize(5, 5));
  buttonCanvas->setPad(ISize(10, 10));

  addPushButtons(buttonCanvas, {
      {&okButton, ButtonId::drillOk, StringId::ok},
      {&quitButton, ButtonId::drillQuit, StringId::quit},
      {&helpButton, ButtonId::drillHelp, StringId::help},
      {&correctButton, ButtonId::drillCorrect, StringId::correct},
      {&incorrectButton, ButtonId::drillIncorrect, StringId::incorrect},
      {&ignoreButton, ButtonId::drillIgnore, StringId::ignore},
  });
  enableGrades(false);
  addExtension(buttonCanvas, IFrameWindow::belowClient, 60, IFrameWindow::none);

  answerEntry->setFocus();
  handleEventsFor(this);

  helpWindow = std::make_unique<IHelpWindow>(
      IHelpWindow::Settings().setHelpTable(IResourceId(HelpTableId::drill)).addLibraries(generalHelpLibrary),
      this);

  show();
  // The binding ends here, with the constructor.
}

DrillWindow::~DrillWindow() {
  helpWindow->hide();
  keyHandler.reset();
  if (reviewMode == 1) endReview();
  word.reset();
  definition.reset();
  firstWord.reset();
  lastWord.reset();
  enableMainMenuAndFocus(*mainWindow);
  // The help window goes with the window it serves.
  helpWindow.reset();
}

bool DrillWindow::onCommand(ICommandEvent& event) {
  switch (event.parameter1() & 0xFFFF) {
    case ButtonId::drillOk:
      checkAnswer();
      break;
    case ButtonId::drillQuit:
      close();
      break;
    case ButtonId::drillHelp:
      helpWindow->show(IHelpWindow::general);
      break;
    case ButtonId::drillCorrect:
      markCorrect();
      nextWord();
      break;
    case ButtonId::drillIncorrect:
      markIncorrect();
      nextWord();
      break;
    case ButtonId::drillIgnore:
      nextWord();
      break;
    default:
      break;
  }
  return false;
}

void DrillWindow::checkAnswer() {
  answerText->setText(guessWord == 1 ? word.get() : definition.get());
  // Byte for byte: case, blanks and everything else count.
  const bool matches = answerText->text() == answerEntry->text();
  okButton->disable();
  enableGrades(true);
  if (matches) {
    correctButton->setFocus();
  } else {
    incorrectButton->setFocus();
  }
  refresh();
}

void DrillWindow::nextWord() {
  answerEntry->setText("");
  answerText->setText("");
  enableGrades(false);

  try {
    takeReviewStep();
  } catch (const IProfileError& error) {
    // A damaged missed-words file: the learner is told, the file is left as
    // it is, and the drill goes on with drawn words.
    endReview();
    IMessageBox(this).show(error.text(), IMessageBox::information);
  }

  if (reviewMode == 1) {
    const IString key = reviewProfile->applicationOrKeyAt(*reviewCursor);
    std::memcpy(word.get(), key.c_str(), key.size() + 1);  // findReviewKey keeps it within 30
  } else {
    if (drawnCount >= wordCount) {
      // A cycle has ended: every word may come again.
      drawnFlags.fill(0);
      drawnCount = 0;
    }
    do {
      currentIndex = runtime::rand() % wordCount;
    } while (drawnFlags[currentIndex] != 0);
    drawnFlags[currentIndex] = 1;
    ++drawnCount;
  }

  try {
    lookUpWord();
  } catch (const IModuleError& error) {
    // The module has gone while the drill runs: the learner is told, and the
    // drill closes (a review under way ends with it).
    reportWordModuleFailure(*this, error, failedLaterConsequence);
    close();
    return;
  }

  showQuestion();
  okButton->enable();
  answerEntry->setFocus();
  refresh();
}

void DrillWindow::takeReviewStep() {
  // After every 15th drawn word, the learner's missed words of this range
  // come first, one per call. The key list is taken once, when the review
  // begins; the grades may add and delete keys meanwhile.
  if (reviewMode == 0 && drawnCount % reviewInterval == 0) {
    const IString& user = mainWindow->userName;
    reviewProfile = std::make_unique<IProfile>(UserRecords::missedWordsFile);
    if (reviewProfile->containsApplication(user)) {
      reviewCursor = std::make_unique<IProfile::Cursor>(*reviewProfile, user);
      reviewCursor->setToFirst();
      if (findReviewKey()) {
        reviewMode = 1;
      } else {
        endReview();
      }
    } else {
      reviewProfile.reset();
    }
  } else if (reviewMode == 1) {
    reviewCursor->setToNext();
    if (!findReviewKey()) endReview();
  }
}

void DrillWindow::markCorrect() {
  const IString& user = mainWindow->userName;
  {
    IProfile missed(UserRecords::missedWordsFile);
    if (missed.containsApplication(user) && missed.containsKeyName(word.get(), user)) {
      const long misses = missed.integerWithKey(word.get(), user) - 1;
      if (misses > 0) {
        missed.addOrReplaceElementWithKey(word.get(), misses, user);
      } else {
        missed.deleteElementWithKey(word.get(), user);
      }
    }
  }
  // A review word's grade neither adds to the run nor ends it.
  if (reviewMode != 0) return;
  ++correctStreak;
  if (correctStreak < masteryRun) return;
  {
    IProfile levels(UserRecords::levelsFile);
    levels.setDefaultApplicationName(user);
    levels.addOrReplaceElementWithKey(IString(RangeId::forIndex(rangeIndex)), 1L);
    correctStreak = 0;
  }
  setDrilledRangeIcon(PointerId::level1);
  IMessageBox(this).show(masteredText, IMessageBox::information);
}

void DrillWindow::markIncorrect() {
  const IString& user = mainWindow->userName;
  {
    IProfile missed(UserRecords::missedWordsFile);
    UserRecords::addMiss(missed, word.get(), user);
  }
  correctStreak = 0;
  {
    IProfile levels(UserRecords::levelsFile);
    levels.setDefaultApplicationName(user);
    levels.addOrReplaceElementWithKey(IString(RangeId::forIndex(rangeIndex)), 0L);
  }
  setDrilledRangeIcon(PointerId::level0);
}

void DrillWindow::lookUpWord() {
  auto libraryName = std::make_unique<char[]>(libraryNameSize);
  libraryNameForRange(rangeIndex, libraryName.get());
  if (reviewMode == 1) {
    const LibraryProcedure<LookupDefinitionProcedure> lookup(
        procedureOrdinal(rangeIndex, lookupDefinitionOffset), libraryName.get());
    lookup.address()(rangeIndex, word.get(), definition.get(), wordCount);
  } else {
    const LibraryProcedure<LookupWordProcedure> lookup(
        procedureOrdinal(rangeIndex, lookupWordOffset), libraryName.get());
    lookup.address()(rangeIndex, currentIndex, word.get(), definition.get());
  }
}

bool DrillWindow::findReviewKey() {
  const std::string_view lower(firstWord.get());
  const std::string_view upper(lastWord.get());
  for (; reviewCursor->isValid(); reviewCursor->setToNext()) {
    const IString key = reviewProfile->applicationOrKeyAt(*reviewCursor);
    // A key longer than a word buffer holds is no word of any range, whatever
    // wrote it; it is passed over rather than cut.
    if (key.size() >= wordBufferSize) continue;
    const std::string_view name(key.c_str(), key.size());
    if (compareBytes(lower, name) <= 0 && compareBytes(name, upper) <= 0) return true;
  }
  return false;
}

void DrillWindow::endReview() {
  reviewMode = 0;
  reviewCursor.reset();
  reviewProfile.reset();
}

IStaticText* DrillWindow::addPane(unsigned long id, IStaticText::Alignment alignment,
                                  const char* text) {
  auto* pane = new IStaticText(id, splitCanvas, splitCanvas, IRectangle(),
                               IStaticText::currentDefaultStyle());
  pane->setAutoDeleteObject();
  pane->setAlignment(alignment);
  pane->setText(text);
  return pane;
}

void DrillWindow::showQuestion() {
  questionText->setText(guessWord == 1 ? definition.get() : word.get());
}

void DrillWindow::enableGrades(bool enabled) {
  correctButton->enable(enabled);
  incorrectButton->enable(enabled);
  ignoreButton->enable(enabled);
}

void DrillWindow::setDrilledRangeIcon(unsigned long pointerId) {
  // The drilled range, wherever the main window's cursor stands now.
  const unsigned long rangeId = RangeId::forIndex(rangeIndex);
  for (ICnrObj* object : mainWindow->rangeContainer.objects()) {
    auto* range = static_cast<RangeObject*>(object);
    if (range->rangeId == rangeId) {
      range->setLevelIcon(pointerId);
      return;
    }
  }
}
