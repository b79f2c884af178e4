#pragma once
// The antonym test of one word range: 15 questions, one per notebook page,
// each with its five choices (A) to (E) and "(No answer)" as one group of
// radio buttons, and a button row with Finished and Quit (and See Answer and
// Clear Answer while Cheat Mode was on when the window opened). Finished
// grades all 15 questions, writes each page's verdict to its status line,
// records the test in the user's profiles once and opens a results window.
//
// The window binds the range's word module only while it is built: the
// answer key goes into testAnswerKey, the 15 test items into the pages.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "CommandEventHandlerBase.h"
#include "IFrameWindow.h"
#include "INotebook.h"
#include "IRadioButton.h"
#include "IString.h"
#include "ResourceIds.h"

class IMultiCellCanvas;
class IPushButton;
class ISetCanvas;
class ISplitCanvas;
class IStaticText;
class MainWindow;
class ProgramHelpWindow;
class RangeObject;

// The answer key of the open test: 0 to 4 for (A) to (E), 5 when the module
// has no valid answer. Zeros before the first test; only the test window's
// constructor fills it. One array serves every test, since at most one test
// window exists at a time.
extern std::uint32_t testAnswerKey[WindowId::testQuestionCount];

// Set while a results window is open: Finished does nothing then. The results
// window clears it when it goes.
extern int resultsShown;

// The verdict on one question, from plain values.
struct QuestionGrade {
  bool correct = false;
  bool answered = false;
  // "Correct. correct answer:" or "Incorrect.  correct answer:" and the
  // key's letter.
  IString statusText;
  // The word of an answered, wrong question while recording is allowed.
  std::optional<IString> missedWord;
};

// The letter of an answer index: "A" to "E" for 0 to 4, "F" for the key 5.
char answerLetter(std::uint32_t index);

// The word of a question line: the line without its leading digits and the
// period and blank after them ("1. abolish" gives "abolish"); none when fewer
// than two characters follow the digits or nothing is left after them.
std::optional<IString> questionWord(const char* questionLine);

// Grades a question: choice is 0 to 4 for (A) to (E), 5 for "(No answer)",
// -1 when nothing is checked.
QuestionGrade gradeQuestion(std::uint32_t key, long choice, const char* questionLine,
                            bool recordingAllowed);

// One choice of a test question: an automatic radio button with the tab-stop
// bit, on the question's grid, that deletes itself with its window.
class AnswerRadioButton : public IRadioButton {
public:
  AnswerRadioButton(unsigned long id, IWindow* parent, const char* text);
  ~AnswerRadioButton() override;
};

class AntonymTestWindow : public IFrameWindow, public CommandEventHandlerBase {
public:
  // Builds the test of the range (index 0 to 52) and shows it with its help.
  // When the range's word module cannot be bound, IModuleError leaves the
  // constructor and nothing of the window stays behind (see
  // openWordModuleWindow).
  AntonymTestWindow(MainWindow* main, unsigned long rangeIndex, RangeObject* range,
                    unsigned long questionCount);
  ~AntonymTestWindow() override;

  virtual bool addQuestionPage(unsigned long question, unsigned long pageId, const char* item);
  virtual bool recordResults(int correct, int answered);
  virtual void gradeTest(int* correct, int* answered);
  virtual unsigned long questionCount() const;
  virtual void showAnswer();
  virtual void clearAnswer();

  // One value for each question.
  template <typename T>
  using PerQuestion = std::array<T, WindowId::testQuestionCount>;

  MainWindow* mainWindow;
  INotebook* notebook = nullptr;
  PerQuestion<INotebook::PageSettings> pageSettings;
  PerQuestion<ISplitCanvas*> pages{};
  PerQuestion<IMultiCellCanvas*> cellCanvases{};
  PerQuestion<ISetCanvas*> buttonCanvases{};
  PerQuestion<IStaticText*> questionTexts{};
  PerQuestion<AnswerRadioButton*> radioA{};
  PerQuestion<AnswerRadioButton*> radioB{};
  PerQuestion<AnswerRadioButton*> radioC{};
  PerQuestion<AnswerRadioButton*> radioD{};
  PerQuestion<AnswerRadioButton*> radioE{};
  PerQuestion<AnswerRadioButton*> noAnswerRadio{};
  PerQuestion<IPushButton*> finishedButtons{};
  PerQuestion<IPushButton*> quitButtons{};
  PerQuestion<IPushButton*> seeAnswerButtons{};
  PerQuestion<IPushButton*> clearAnswerButtons{};
  // The help goes with the window; held here so that it is freed also when
  // the constructor gives up.
  std::unique_ptr<ProgramHelpWindow> helpWindow;
  unsigned long questionTotal = 0;
  int noRecording = 0;
  unsigned long rangeId = 0;
  RangeObject* rangeObject = nullptr;

protected:
  bool onCommand(ICommandEvent& event) override;

private:
  // The question of the page on top: 0 for the page with the tab "1".
  unsigned long topQuestion() const;
  // The checked choice of a question's group, -1 when none.
  long choiceOf(unsigned long question) const;
};
