/*
 * Picks the panel for keys help from the main window's wordListShown flag at query time.
 */
#include "MainHelpHandler.h"

#include "MainWindow.h"
#include "ResourceIds.h"
#include "WordListLibrary.h"

bool MainHelpHandler::queryKeysHelpPanel(IEvent& event) {
  auto* mainWindow = static_cast<MainWindow*>(event.window());
  event.setResult(mainWindow->wordListShown ? wordListPanel : HelpPanel::about);
  return true;
}
