/*
 * Turns menu commands into calls on the main window, its help window and its menu bar, and saves
 * the session when the main window closes. Apart from the word list, each command first gets a
 * fresh general help window. Option changes and the last range go into the scores profile under
 * the current user's name.
 */
#include "MainFrameHandler.h"

#include "IMenuBar.h"
#include "IMessageBox.h"
#include "IProfile.h"
#include "MainWindow.h"
#include "MistakesWindow.h"
#include "ResourceIds.h"
#include "RangeObject.h"
#include "ScoresWindow.h"
#include "SecondaryWindow.h"
#include "UserRecords.h"
#include "UserSelectionWindow.h"

bool MainFrameHandler::onCommand(ICommandEvent& event) {
  const unsigned long id = event.parameter1() & 0xFFFF;
  // showWordList builds its own help window, so this command leaves before the rebuild below.
  if (id == MenuId::wordList) {
    mainWindow->showWordList();
    return false;
  }
  // The rebuild also sets wordListShown to 0, so About below reaches the About panel rather than a
  // word list left from before.
  mainWindow->rebuildHelpWindow();

  switch (id) {
    case MenuId::exit: {
      IMessageBox question(mainWindow);
      if (question.show("Exit Lexomire?", IMessageBox::warning, 0) == IMessageBox::enter) {
        mainWindow->close();
      }
      break;
    }
    case MenuId::guessWord:
      mainWindow->openDrill(true);
      break;
    case MenuId::guessDefinition:
      mainWindow->openDrill(false);
      break;
    case MenuId::test:
      mainWindow->openTest();
      break;
    case MenuId::user: {
      auto* selection = openSecondaryWindow<UserSelectionWindow>(*mainWindow, &mainWindow->userName, mainWindow);
      selection->setAutoDeleteObject();
      break;
    }
    case MenuId::cheatMode:
      toggleOption(MenuId::cheatMode, UserRecords::cheatKey);
      break;
    case MenuId::tabulateResults:
      toggleOption(MenuId::tabulateResults, UserRecords::tabulateKey);
      break;
    case MenuId::scores: {
      auto* scores = openSecondaryWindow<ScoresWindow>(*mainWindow, mainWindow);
      scores->setAutoDeleteObject();
      break;
    }
    case MenuId::generalHelp:
      mainWindow->helpWindow->show(IHelpWindow::general);
      break;
    case MenuId::helpContents:
      mainWindow->helpWindow->show(IHelpWindow::contents);
      break;
    case MenuId::about:
      mainWindow->helpWindow->show(IHelpWindow::keys);
      break;
    case MenuId::mistakes: {
      const IString user = mainWindow->userName;
      auto* mistakes = openSecondaryWindow<MistakesWindow>(*mainWindow, user, mainWindow);
      mistakes->setAutoDeleteObject();
      break;
    }
    default:
      break;
  }
  return false;
}

// The menu's check mark is the current state: a checked item is unchecked and stored as 0, an
// unchecked one is checked and stored as 1.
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
  // The hidden intro window must be closed too, since its destruction ends the message loop.
  mainWindow->introWindow->close();
  // Without a cursored range neither the last range nor the last user is written, and the older
  // entries stay.
  if (RangeObject* range = mainWindow->cursoredRange()) {
    IProfile scores(UserRecords::scoresFile);
    scores.addOrReplaceElementWithKey(UserRecords::lastRangeKey, static_cast<long>(range->rangeId),
                                      mainWindow->userName);
    scores.addOrReplaceElementWithKey(UserRecords::lastUser, mainWindow->userName,
                                      UserRecords::lastUser);
  }
  return IFrameHandler::closed(event);
}
