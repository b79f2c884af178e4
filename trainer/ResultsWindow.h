#pragma once
// The outcome of one grading of an antonym test: how many of the 15
// questions were answered correctly and how many were answered at all, each
// as a line of text and as the arm of an indicator on a scale from 0 to 15.
// Owned by its test window, and destroyed with it; while it exists the test's
// Finished does nothing (resultsShown), and it clears that latch when it goes.

#include "CommandEventHandlerBase.h"
#include "IFrameWindow.h"

class IMultiCellCanvas;
class IProgressIndicator;
class IPushButton;
class IStaticText;

class ResultsWindow : public IFrameWindow, public CommandEventHandlerBase {
public:
  // correct and answered: 0 to 15.
  ResultsWindow(IFrameWindow* owner, int correct, int answered);
  ~ResultsWindow() override;

  IMultiCellCanvas* cellCanvas = nullptr;
  IPushButton* quitButton = nullptr;
  IProgressIndicator* correctIndicator = nullptr;
  IProgressIndicator* answeredIndicator = nullptr;
  IStaticText* correctText = nullptr;
  IStaticText* answeredText = nullptr;

protected:
  bool onCommand(ICommandEvent& event) override;
};
