#pragma once
// The drill of one word range. In Guess Word the window shows a word's
// definition and the learner types the word; in Guess Definition it shows the
// word and the learner types the definition. Ok, or an Enter key in the answer
// field, shows the right answer below the typed one; the learner then grades
// the answer with Correct, Incorrect or Ignore, and the next word comes.
//
// Words are drawn at random, each once in a cycle of the range's 75 words.
// After every 15th drawn word the learner's missed words that belong to the
// range are reviewed first. Each word's miss count lives in "LEXOMMST.INI";
// an Incorrect grade counts a miss and sets the range's level back to 0, and
// 75 Correct grades in a row outside reviews master the range (level 1).
//
// The drill touches its window only to show the question and the right
// answer, read and clear the typed answer, enable the buttons, move the focus,
// repaint, set the drilled range's icon and show a notice.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "CommandEventHandlerBase.h"
#include "IFrameWindow.h"
#include "IProfile.h"
#include "IStaticText.h"
#include "KeyboardEventHandlerBase.h"

class DrillWindow;
class IEntryField;
class IHelpWindow;
class IPushButton;
class ISetCanvas;
class ISplitCanvas;
class MainWindow;

// The answer field's keys: either Enter key checks the answer; every other
// key is the field's own.
class DrillKeyHandler : public KeyboardEventHandlerBase {
public:
  explicit DrillKeyHandler(DrillWindow* window);
  ~DrillKeyHandler() override;

protected:
  bool virtualKeyPress(IKeyboardEvent& event) override;

private:
  DrillWindow* drillWindow;
};

class DrillWindow : public IFrameWindow, public CommandEventHandlerBase {
public:
  // A word holds at most 30 bytes, a definition at most 70, each with a
  // terminating zero after it; the answer field takes at most 79 characters.
  static constexpr std::size_t wordBufferSize = 31;
  static constexpr std::size_t definitionBufferSize = 71;
  static constexpr unsigned long answerLimit = 79;

  // Builds, fills and shows the drill of the range. The range's word module
  // is bound while the window is built: when it cannot be, the constructor
  // throws IModuleError and nothing of the window is left.
  DrillWindow(unsigned long frameId, MainWindow* main, bool guessWordMode, unsigned long range);
  ~DrillWindow() override;

  // Ok and the Enter keys: shows the right answer and moves the focus to
  // Correct when the typed answer equals it byte for byte, else to Incorrect.
  void checkAnswer();
  // The next word: a missed word under review, or the next drawn word.
  void nextWord();
  // Correct: one miss fewer for the word; outside a review one more in the
  // run of Correct grades, which masters the range at 75.
  void markCorrect();
  // Incorrect: one miss more for the word, the run ended, the level 0.
  void markIncorrect();

protected:
  bool onCommand(ICommandEvent& event) override;

private:
  using WordBuffer = std::unique_ptr<char[]>;

  // Begins, continues or ends the review of missed words.
  void takeReviewStep();
  // Looks up the word at currentIndex (or, under review, the definition of
  // the word in `word`) through a fresh binding of the range's module.
  void lookUpWord();
  // From the review cursor's position on, the first of the user's missed
  // words that can be a word of this range; false when there is none.
  bool findReviewKey();
  void endReview();
  // A text pane of the split canvas, below those made before it.
  IStaticText* addPane(unsigned long id, IStaticText::Alignment alignment, const char* text);
  void showQuestion();
  void enableGrades(bool enabled);
  void setDrilledRangeIcon(unsigned long pointerId);

  ISetCanvas* buttonCanvas = nullptr;
  std::uint32_t currentIndex = 0;
  std::uint32_t drawnCount = 0;
  WordBuffer definition;
  std::unique_ptr<IHelpWindow> helpWindow;
  IStaticText* questionText = nullptr;
  IStaticText* questionLabel = nullptr;
  std::unique_ptr<IProfile::Cursor> reviewCursor;
  int reviewMode = 0;
  std::unique_ptr<IProfile> reviewProfile;
  WordBuffer firstWord;
  IPushButton* helpButton = nullptr;
  IPushButton* ignoreButton = nullptr;
  int guessWord = 0;
  std::unique_ptr<DrillKeyHandler> keyHandler;
  WordBuffer lastWord;
  std::uint32_t wordCount = 0;
  std::uint32_t correctStreak = 0;
  ISplitCanvas* splitCanvas = nullptr;
  IPushButton* incorrectButton = nullptr;
  IPushButton* okButton = nullptr;
  std::array<int, 80> drawnFlags{};
  IPushButton* quitButton = nullptr;
  std::uint32_t rangeIndex = 0;
  IEntryField* answerEntry = nullptr;
  IStaticText* answerText = nullptr;
  MainWindow* mainWindow = nullptr;
  WordBuffer word;
  IPushButton* correctButton = nullptr;
  IStaticText* promptText = nullptr;
};
