/*
 * Picks the keys-help panel from the main window's wordListShown flag, and opens general help for
 * the range container once a help window is set.
 */
#include "HelpWindows.h"

#include "MainWindow.h"

namespace {
constexpr unsigned long wordListPanel = 100;
constexpr unsigned long aboutPanel = 998;
}  // namespace

bool MainHelpHandler::queryKeysHelpPanel(IEvent& event) {
  auto* mainWindow = static_cast<MainWindow*>(event.window());
  event.setResult(mainWindow->wordListShown ? wordListPanel : aboutPanel);
  return true;
}

bool RangeCnrHandler::showHelp(ICnrHelpEvent&) {
  if (helpWindow) helpWindow->show(IHelpWindow::general);
  return false;
}
