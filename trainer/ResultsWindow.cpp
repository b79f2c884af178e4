/*
 * Shows the result of a graded test as two captions and two scales in a grid. The constructor does
 * all the work: it builds the panes, sizes the frame, places the arms and shows the window.
 * Afterwards only the Quit command is handled, and the destructor resets the shared resultsShown
 * flag.
 */
#include "ResultsWindow.h"

#include <iterator>
#include <utility>

#include "AntonymTestWindow.h"
#include "GridPanes.h"
#include "IMultiCellCanvas.h"
#include "IProgressIndicator.h"
#include "IPushButton.h"
#include "IStaticText.h"
#include "IString.h"
#include "ResourceIds.h"

namespace {

// A scale from 0 to 15: 16 ticks labelled "0" to "15".
constexpr unsigned long tickCount = 16;

// A count outside the scale stands at its nearer end.
unsigned long tickFor(int count) {
  if (count < 0) return 0;
  // With 16 ticks the last is 15, so a count of 15 stands at tick 15 and a count of 17 is held
  // there too.
  return count >= static_cast<int>(tickCount) ? tickCount - 1 : static_cast<unsigned long>(count);
}

}  // namespace

ResultsWindow::ResultsWindow(IFrameWindow* owner, int correct, int answered)
    : IFrameWindow(IResourceId(WindowId::resultsFrame), owner) {
  cellCanvas = new IMultiCellCanvas(WindowId::resultsGrid, this, this, IRectangle(),
                                    IMultiCellCanvas::currentDefaultStyle());
  cellCanvas->setAutoDeleteObject();
  setClient(cellCanvas);
  handleEventsFor(this);

  correctIndicator = labelledScale(WindowId::resultsCorrectIndicator, cellCanvas, tickCount, 1);
  correctText = centredText(WindowId::resultsCorrectText, cellCanvas,
                            IString("Number of Correct Answers: ") + IString(correct));
  answeredIndicator = labelledScale(WindowId::resultsAnsweredIndicator, cellCanvas, tickCount, 1);
  answeredText = centredText(WindowId::resultsAnsweredText, cellCanvas,
                             IString("Number of Answered Questions: ") + IString(answered));

  // Texts go in rows 2 and 5 and their scales in rows 3 and 6 of the middle column; rows 1, 4 and
  // 7 are gaps.
  cellCanvas->addToCell(correctText, 2, 2, 1, 1);
  cellCanvas->addToCell(correctIndicator, 2, 3, 1, 1);
  cellCanvas->addToCell(answeredText, 2, 5, 1, 1);
  cellCanvas->addToCell(answeredIndicator, 2, 6, 1, 1);
  cellCanvas->setColumnSize(1, 20, false);
  cellCanvas->setColumnSize(2, 360, false);
  cellCanvas->setColumnSize(3, 20, false);
  // Height of each row and whether it may grow; only the two scale rows take up extra height.
  const std::pair<unsigned long, bool> rows[] = {{5, false},  {10, false}, {40, true}, {5, false},
                                                 {10, false}, {40, true},  {5, false}};
  for (unsigned long row = 0; row < std::size(rows); ++row) {
    // Grid rows count from 1, the array from 0.
    cellCanvas->setRowSize(row + 1, rows[row].first, rows[row].second);
  }

  quitButton = addQuitButton(this, ButtonId::resultsQuit);

  sizeTo(ISize(400, 300));
  correctIndicator->moveArmToTick(tickFor(correct));
  answeredIndicator->moveArmToTick(tickFor(answered));
  setFocus();
  show();
}

ResultsWindow::~ResultsWindow() {
  // Reset here and not in onCommand, so that closing the window by other means than Quit also
  // clears it.
  resultsShown = 0;
  stopHandlingEventsFor(this);
}

bool ResultsWindow::onCommand(ICommandEvent& event) {
  if ((event.parameter1() & 0xFFFF) == ButtonId::resultsQuit) {
    close();
    return true;
  }
  return false;
}
