/*
 * Carries out the main window's menu commands, saves state at closing and shows the pop-up menu of
 * a range. The two handlers work together through the container cursor: the pop-up menu moves it
 * to the clicked range, and the drill, test and word list commands then act on the cursored range.
 * Option states, the last range and the last user are kept in the scores profile.
 */
#include "MainHandlers.h"

#include "ICnrCtl.h"
#include "IMenuBar.h"
#include "IMessageBox.h"
#include "IPopUpMenu.h"
#include "IProfile.h"
#include "MainWindow.h"
#include "RangeObject.h"
#include "UserRecords.h"
#include "UserSelectionWindow.h"

namespace {

enum Command : unsigned long {
  exitCommand = 5376,
  wordListCommand = 5380,
  guessWordCommand = 5385,
  guessDefinitionCommand = 5386,
  testCommand = 5392,
  userCommand = 5409,
  cheatModeCommand = 5410,
  tabulateResultsCommand = 5411,
  scoresCommand = 5424,
  generalHelpCommand = 5441,
  helpContentsCommand = 5442,
  aboutCommand = 5443,
  mistakesCommand = 5472,
};

constexpr unsigned long rangeMenuId = 2070;
// showRangeMenu disables these as a group, so an item added to the pop-up menu must be listed here
// to be disabled with the others.
constexpr unsigned long rangeMenuItems[] = {wordListCommand, guessWordCommand, guessDefinitionCommand,
                                            testCommand,     scoresCommand,    mistakesCommand};

}  // namespace

bool MainFrameHandler::onCommand(ICommandEvent& event) {
  const unsigned long id = event.parameter1() & 0xFFFF;
  if (id == wordListCommand) {
    mainWindow->showWordList();
    return false;
  }
  mainWindow->rebuildHelpWindow();

  switch (id) {
    case exitCommand: {
      IMessageBox question(mainWindow);
      if (question.show("Exit Lexomire?", IMessageBox::warning, 0) == IMessageBox::enter) {
        mainWindow->close();
      }
      break;
    }
    case guessWordCommand:
      mainWindow->openDrill(true);
      break;
    case guessDefinitionCommand:
      mainWindow->openDrill(false);
      break;
    case testCommand:
      mainWindow->openTest();
      break;
    case userCommand: {
      auto* selection = new UserSelectionWindow(&mainWindow->userName, mainWindow);
      selection->setAutoDeleteObject();
      break;
    }
    case cheatModeCommand:
      toggleOption(cheatModeCommand, UserRecords::cheatKey);
      break;
    case tabulateResultsCommand:
      toggleOption(tabulateResultsCommand, UserRecords::tabulateKey);
      break;
    case scoresCommand:
      // The scores window opens here.
      break;
    case generalHelpCommand:
      mainWindow->helpWindow->show(IHelpWindow::general);
      break;
    case helpContentsCommand:
      mainWindow->helpWindow->show(IHelpWindow::contents);
      break;
    case aboutCommand:
      mainWindow->helpWindow->show(IHelpWindow::keys);
      break;
    case mistakesCommand:
      // The missed-words window opens here.
      break;
    default:
      break;
  }
  return false;
}

void MainFrameHandler::toggleOption(unsigned long itemId, const char* key) {
  IProfile scores(UserRecords::scoresFile);
  long value = 0;
  if (mainWindow->menuBar->isItemChecked(itemId)) {
    mainWindow->menuBar->uncheckItem(itemId);
  } else {
    mainWindow->menuBar->checkItem(itemId);
    value = 1;
  }
  scores.addOrReplaceElementWithKey(key, value, mainWindow->userName);
}

bool MainFrameHandler::closed(IFrameEvent& event) {
  mainWindow->introWindow->close();
  if (RangeObject* range = mainWindow->cursoredRange()) {
    IProfile scores(UserRecords::scoresFile);
    // The range is stored by its id, not by a zero-based index; setUp compares it with the ids it
    // loops over.
    scores.addOrReplaceElementWithKey(UserRecords::lastRangeKey, static_cast<long>(range->rangeId),
                                      mainWindow->userName);
    scores.addOrReplaceElementWithKey(UserRecords::lastUser, mainWindow->userName,
                                      UserRecords::lastUser);
  }
  return IFrameHandler::closed(event);
}

bool RangeMenuHandler::showRangeMenu(ICnrMenuEvent& event) {
  // The cast relies on the container's owner being the MainWindow, which passes itself as owner
  // when it constructs the container.
  auto* mainWindow = static_cast<MainWindow*>(event.container()->owner());
  ICnrObj* object = event.object();
  if (!object) return false;

  auto* menu = new IPopUpMenu(IResourceId(rangeMenuId), container);
  // The word list item stands for the whole group: while it is disabled in the menu bar, all six
  // pop-up items are disabled too.
  if (!mainWindow->menuBar->isItemEnabled(wordListCommand)) {
    for (unsigned long id : rangeMenuItems) menu->disableItem(id);
  }
  menu->setAutoDeleteObject();
  menu->show(event.mousePosition());
  container->setSourceEmphasis(object);
  // The chosen command works on the cursored range, so the cursor has to move to the object the
  // menu was opened for; otherwise a drill would open for the range cursored before.
  container->setCursor(object);
  return true;
}
