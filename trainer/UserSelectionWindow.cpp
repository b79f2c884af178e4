/*
 * Lets the learner pick, create, delete or reset a user by the name in the combo box, and brings
 * the main window into line with the result. Button commands arrive in onCommand and Enter in the
 * key handler; both ways of choosing a user end in selectUser. The current user's name is shared
 * with the caller through a pointer, so a change here is seen there at once. The main menu stays
 * disabled from the constructor to the destructor.
 */
#include "UserSelectionWindow.h"

#include <memory>

#include "IComboBox.h"
#include "IMenuBar.h"
#include "IMessageBox.h"
#include "IProfile.h"
#include "IPushButton.h"
#include "ISetCanvas.h"
#include "IStaticText.h"
#include "MainWindow.h"
#include "PushButtonRow.h"
#include "ResourceIds.h"
#include "RangeObject.h"
#include "UserRecords.h"

namespace {

// Sets or clears a check mark from a stored option; an absent key leaves it.
void applyStoredOption(IMenuBar& menu, const IProfile& scores, const char* key,
                       const IString& user, unsigned long itemId) {
  if (!scores.containsKeyName(key, user)) return;
  // Any value other than 0 counts as set, so a stored 2 checks the item just as 1 does.
  if (scores.integerWithKey(key, user) != 0) {
    menu.checkItem(itemId);
  } else {
    menu.uncheckItem(itemId);
  }
}

}  // namespace

UserSelectionWindow::UserSelectionWindow(IString* currentUserName, MainWindow* main)
    : IFrameWindow(IResourceId(WindowId::userSelectionFrame), main),
      mainWindow(main),
      userName(currentUserName) {
  disableMainMenu(*mainWindow);
  moveSizeTo(IRectangle(200, 200, 475, 400));
  handleEventsFor(this);

  nameBox = new IComboBox(WindowId::userNameBox, this, this, IRectangle(12, 35, 261, 166),
                          IComboBox::simpleType | IWindow::visible);
  nameBox->setAutoDeleteObject();
  // The handler has no auto-delete as the controls do; the destructor deletes it.
  keyHandler = new UserNameKeyHandler(this);
  keyHandler->handleEventsFor(nameBox);

  nameBox->addSorted(IComboBox::ascending, UserRecords::listUsers());

  buttonCanvas = new ISetCanvas(WindowId::userButtonRow, this, this);
  buttonCanvas->setAutoDeleteObject();
  buttonCanvas->setMargin(ISize(0, 0));
  buttonCanvas->setPad(ISize(0, 0));
  addPushButtons(buttonCanvas, {
      {&okButton, ButtonId::userOk, StringId::ok},
      {&cancelButton, ButtonId::userCancel, StringId::cancel},
      {&deleteButton, ButtonId::userDelete, StringId::deleteText},
      {&resetButton, ButtonId::userReset, StringId::reset},
  });
  addExtension(buttonCanvas, IFrameWindow::belowClient, 30, IFrameWindow::thinLine);

  // The current name is put in after the list is filled, so OK without typing selects the current
  // user again.
  nameBox->setText(*userName);
  nameBox->selectText();  // typing replaces the name
  nameBox->setFocus();
  show();
}

UserSelectionWindow::~UserSelectionWindow() {
  enableMainMenuAndFocus(*mainWindow);
  stopHandlingEventsFor(this);
  delete keyHandler;
}

bool UserSelectionWindow::onCommand(ICommandEvent& event) {
  // Only the low 16 bits are compared with the button ids; higher bits of the parameter are
  // ignored.
  switch (event.parameter1() & 0xFFFF) {
    case ButtonId::userOk:
      selectUser();
      return true;
    case ButtonId::userCancel:
      close();
      return true;
    case ButtonId::userDelete:
      deleteUser();
      return true;
    case ButtonId::userReset:
      resetScores();
      return true;
    default:
      return false;
  }
}

IString UserSelectionWindow::typedName() const { return nameBox->text(); }

// Runs one RangeLevelUpdater over the objects of the main window's range container. The callers
// read the range id from the scores file first, or pass the first range after a reset.
void UserSelectionWindow::showLevelsOf(unsigned long rangeIdForCursor) {
  RangeLevelUpdater updater(mainWindow, rangeIdForCursor);
  mainWindow->rangeContainer.allObjectsDo(updater);
}

// An empty name leaves the window open and changes nothing. Any other name becomes the current
// user, and one not yet in the scores file is created on the way.
bool UserSelectionWindow::selectUser() {
  const IString name = typedName();
  if (name.isEmpty()) return true;
  disable();
  refresh();
  mainWindow->statusLine->setText(IString("Current User: ") + name);
  *userName = name;

  IMenuBar& menu = *mainWindow->menuBar;
  // The block below closes the scores file before the levels are shown.
  long lastRange = UserRecords::firstRangeId;
  {
    IProfile scores(UserRecords::scoresFile);
    if (!scores.containsApplication(name)) {
      // A new user inherits the check marks now in the menu, so applying the stored options below
      // leaves them as they are. For an existing user the stored options replace them.
      UserRecords::createScoreEntries(scores, name, UserRecords::ScoreEntries::selectUser,
                                      mainWindow->isCheatMode(), mainWindow->isTabulatingResults());
    }
    // An existing user may have no LastRange, since the startUp set omits it; the first range then
    // serves.
    lastRange = UserRecords::readInteger(scores, UserRecords::lastRangeKey, name,
                                         UserRecords::firstRangeId);
    applyStoredOption(menu, scores, UserRecords::cheatKey, name, MenuId::cheatMode);
    applyStoredOption(menu, scores, UserRecords::tabulateKey, name, MenuId::tabulateResults);
  }
  showLevelsOf(static_cast<unsigned long>(lastRange));
  close();
  return true;
}

// Deletes the named user's records after a confirmation. The window stays open, and the main
// window changes only if the deleted user was the current one.
bool UserSelectionWindow::deleteUser() {
  const IString name = typedName();
  if (name.isEmpty()) return true;
  IMessageBox question(this);
  if (question.show(IString("Are you sure you want to delete this user?\n") + name,
                    IMessageBox::warning, 0) != IMessageBox::enter) {
    return true;
  }

  // The scores file is kept open because the fallback to the default user below may have to write
  // to it.
  std::unique_ptr<IProfile> scores = UserRecords::removeUserRecordsKeepingScores(name);

  IComboBox::Cursor entries(*nameBox);
  for (entries.setToFirst(); entries.isValid(); entries.setToNext()) {
    if (nameBox->elementAt(entries) == name) {
      nameBox->removeAt(entries);
      // The loop stops at the removal, so the cursor is not used on the changed list. A typed name
      // that is not in the list removes nothing.
      break;
    }
  }

  if (name == *userName) {
    *userName = UserRecords::defaultUser;
    // If "User1" itself was deleted, its application is gone by now and is created afresh with
    // counters of 0. If another user was deleted, existing entries of "User1" are kept.
    if (!scores->containsApplication(UserRecords::defaultUser)) {
      UserRecords::createScoreEntries(*scores, UserRecords::defaultUser,
                                      UserRecords::ScoreEntries::deleteUser,
                                      mainWindow->isCheatMode(), mainWindow->isTabulatingResults());
    }
    const long lastRange = UserRecords::readInteger(*scores, UserRecords::lastRangeKey,
                                                    UserRecords::defaultUser,
                                                    UserRecords::firstRangeId);
    // Closes the scores file before the range levels are shown, as selectUser does with its block.
    scores.reset();
    mainWindow->statusLine->setText(IString("Current User: ") + UserRecords::defaultUser);
    showLevelsOf(static_cast<unsigned long>(lastRange));
  }
  return true;
}

bool UserSelectionWindow::resetScores() {
  const IString name = typedName();
  if (name.isEmpty()) return true;
  IMessageBox question(this);
  if (question.show(IString("Are you sure you want to reset this user's scores?\n") + name,
                    IMessageBox::warning, 0) != IMessageBox::enter) {
    return true;
  }
  // The new entries take Cheat and Tabulate from the menu's present state, not from what the user
  // had stored.
  UserRecords::resetUserRecords(name, mainWindow->isCheatMode(), mainWindow->isTabulatingResults());
  // LastRange has just been rewritten to the first range, so it need not be read back. Resetting
  // another user leaves the main window alone.
  if (name == *userName) showLevelsOf(RangeId::first);
  return true;
}

bool UserNameKeyHandler::virtualKeyPress(IKeyboardEvent& event) {
  if (!event.isVirtual()) return true;
  switch (event.virtualKey()) {
    case IKeyboardEvent::newLine:
      // Enter acts like the OK button. selectUser may close the window, whose destructor deletes
      // this handler, so no member may be used after this call.
      userWindow->selectUser();
      return false;
    case IKeyboardEvent::tab:
    case IKeyboardEvent::backTab:
      return false;
    default:
      return true;
  }
}
