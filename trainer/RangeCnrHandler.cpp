/*
 * Opens general help for the range container once a help window is set.
 */
#include "RangeCnrHandler.h"

#include "ProgramHelpWindow.h"

bool RangeCnrHandler::showHelp(ICnrHelpEvent&) {
  if (helpWindow) helpWindow->show(IHelpWindow::general);
  return false;
}
