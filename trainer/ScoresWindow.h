#pragma once
// The current user's antonym-test scores: correct answers, the percentage of
// correct answers among the answered and among the attempted questions, each
// with a scale from 0 to 100, and the number of tests taken. The window shows
// the counters as they were when it opened and writes nothing.

#include <cstdint>

#include "CommandEventHandlerBase.h"
#include "IFrameWindow.h"

class IMultiCellCanvas;
class IProgressIndicator;
class IPushButton;
class IStaticText;
class MainWindow;

// The figures the window shows for three counters: two percentages and the
// arm positions on a scale of pixelRange pixels.
struct ScoreFigures {
  std::int32_t percentAnswered;
  std::int32_t percentAttempted;
  std::int32_t armAnswered;
  std::int32_t armAttempted;
};

// One test has 15 questions; with no test taken, or no question answered,
// the divisor is 1. Divisions truncate toward zero; an arm quotient that is
// not 0 loses 1, so a full score stands on the last pixel, pixelRange - 1.
// Counters that no graded test records (negative, or more correct answers
// than questions) may give an arm outside 0 to pixelRange - 1; results too
// large for 32 bits stop at the nearest 32-bit value.
ScoreFigures computeScoreFigures(std::int32_t tests, std::int32_t correct, std::int32_t answered,
                                 unsigned long pixelRange);

class ScoresWindow : public IFrameWindow, public CommandEventHandlerBase {
public:
  // Builds and shows the window for the main window's current user; for a
  // user without entries in the scores file it shows nothing and closes
  // again at once.
  explicit ScoresWindow(MainWindow* main);
  ~ScoresWindow() override;

protected:
  bool onCommand(ICommandEvent& event) override;

private:
  MainWindow* mainWindow;
  IMultiCellCanvas* cellCanvas = nullptr;
  IPushButton* quitButton = nullptr;
  IProgressIndicator* answeredIndicator = nullptr;
  IProgressIndicator* attemptedIndicator = nullptr;
  IStaticText* userText = nullptr;
  IStaticText* correctText = nullptr;
  IStaticText* answeredPercentText = nullptr;
  IStaticText* attemptedPercentText = nullptr;
  IStaticText* testsText = nullptr;
};
