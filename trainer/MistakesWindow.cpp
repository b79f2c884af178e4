/*
 * Shows one user's missed words beside a drop target and keeps the list and the profile in step as
 * words are deleted. The constructor disables the main menu, fills the list from the profile, then
 * builds the drop container, information area and buttons; the destructor enables the menu again.
 * Deletions by button are handled here, while a drop goes through the item provider to a drag item
 * that does its own asking and deleting. Each path opens the profile for itself, so no open file
 * is shared between them.
 */
#include "MistakesWindow.h"

#include "ICnrCtl.h"
#include "IDMHandler.h"
#include "IFont.h"
#include "IInfoArea.h"
#include "IMessageBox.h"
#include "IProfile.h"
#include "IPushButton.h"
#include "ISetCanvas.h"
#include "ISplitCanvas.h"
#include "MainWindow.h"
#include "PushButtonRow.h"
#include "ResourceIds.h"
#include "UserRecords.h"

MistakesWindow::MistakesWindow(const IString& user, MainWindow* main)
    : IFrameWindow(IResourceId(WindowId::mistakesFrame), main), mainWindow(main), userName(user) {
  disableMainMenu(*mainWindow);

  splitCanvas = new ISplitCanvas(WindowId::mistakesSplitCanvas, this, this, IRectangle(),
                                 ISplitCanvas::currentDefaultStyle());
  splitCanvas->setAutoDeleteObject();
  setClient(splitCanvas);

  missedList = new ICnrCtl(WindowId::mistakesList, splitCanvas, splitCanvas, IRectangle(),
                           ICnrCtl::currentDefaultStyle(), ICnrCtl::currentDefaultAttributes());
  missedList->setAutoDeleteObject();
  // The list owns the entries added below and deletes them when it is destroyed.
  missedList->setDeleteObjectsWhenDestroyed();
  missedList->showFlowedTextView();

  // Every container built from now on in this run allows several selected
  // objects: the drop container below, and the lists of later windows.
  ICnrCtl::setDefaultStyle(IWindow::visible | ICnrCtl::multipleSelection);

  CommandEventHandlerBase::handleEventsFor(this);
  ICnrHandler::handleEventsFor(missedList);

  {
    // The enclosing block closes the profile once the list is filled. A user without an
    // application in the file gets an empty list.
    IProfile missed(UserRecords::missedWordsFile);
    if (missed.containsApplication(userName)) {
      IProfile::Cursor keys(missed, userName);
      for (keys.setToFirst(); keys.isValid(); keys.setToNext()) {
        const IString word = missed.applicationOrKeyAt(keys);
        // Each entry gets the address of this window's userName member, not a copy, so an entry
        // must not outlive the window.
        missedList->addObject(
            new MissedWordObject(word, missed.integerWithKey(word, userName), &userName));
      }
    }
  }

  moveSizeTo(IRectangle(IPoint(0, 0), IWindow::desktopWindow()->size()));

  dropContainer =
      new ICnrCtl(WindowId::mistakesDropContainer, splitCanvas, splitCanvas, IRectangle(),
                  ICnrCtl::currentDefaultStyle(), ICnrCtl::currentDefaultAttributes());
  dropContainer->setAutoDeleteObject();
  dropContainer->setIconSize(ISize(48, 64));
  // A plain container object that only shows the drop image over the user's name. It is no
  // MissedWordObject, so dropping it would delete nothing.
  dropContainer->addObject(new ICnrObj(userName, IResourceId(PointerId::dropImage)));
  dropContainer->setDeleteObjectsWhenDestroyed();
  dropContainer->showIconView();

  infoArea = new IInfoArea(this);
  infoArea->setAutoDeleteObject();
  infoArea->setDefaultText(IResourceId(StringId::mistakesInfo));
  setExtensionSize(infoArea, IFont(infoArea).maxCharHeight());

  buttonCanvas = new ISetCanvas(WindowId::mistakesButtonRow, this, this, IRectangle(),
                                ISetCanvas::currentDefaultStyle());
  buttonCanvas->setAutoDeleteObject();
  buttonCanvas->setMargin(ISize(0, 0));
  buttonCanvas->setPad(ISize(0, 0));
  addPushButtons(buttonCanvas,
                 {{&okButton, ButtonId::mistakesOk, StringId::ok},
                  {&clearButton, ButtonId::mistakesClear, StringId::clearMissedWords},
                  {&deleteButton, ButtonId::mistakesDelete, StringId::deleteMissedWord}});
  addExtension(buttonCanvas, IFrameWindow::belowClient, 30, IFrameWindow::thinLine);

  okButton->setFocus();
  dropContainer->arrangeIconView();

  // The provider makes the items that carry out a drop on this container. It is a member, so it
  // stays alive as long as the window that uses it.
  IDMHandler::setItemProvider(dropContainer, &itemProvider);
  IDMHandler::enableDragFrom(missedList);
  IDMHandler::enableDropOn(dropContainer);

  // The list gets 80 parts and the drop container 20, four fifths and one fifth of the split
  // canvas.
  splitCanvas->setChildShare(missedList, 80);
  splitCanvas->setChildShare(dropContainer, 20);
  show();
}

MistakesWindow::~MistakesWindow() {
  // Done in the destructor, so the main menu comes back whichever way the window is closed.
  enableMainMenuAndFocus(*mainWindow);
  CommandEventHandlerBase::stopHandlingEventsFor(this);
  if (missedList && missedList->isValid()) ICnrHandler::stopHandlingEventsFor(missedList);
}

bool MistakesWindow::onCommand(ICommandEvent& event) {
  // The command id is in the low 16 bits of the parameter. Only OK is reported as handled; the
  // other two buttons do their work and still return false.
  switch (event.parameter1() & 0xFFFF) {
    case ButtonId::mistakesOk:
      close();
      return true;
    case ButtonId::mistakesClear:
      clearMissedWords();
      return false;
    case ButtonId::mistakesDelete:
      deleteMissedWord();
      return false;
    default:
      return false;
  }
}

void MistakesWindow::clearMissedWords() {
  if (userName.isEmpty()) return;
  IMessageBox question(this);
  if (question.show(
          IString("Are you sure you want to clear the missed words of this user?\n") + userName,
          IMessageBox::warning) != IMessageBox::enter) {
    return;
  }
  IProfile missed(UserRecords::missedWordsFile);
  // The key names are taken once, so deleting while walking is safe.
  IProfile::Cursor keys(missed, userName);
  for (keys.setToFirst(); keys.isValid(); keys.setToNext()) {
    const IString key = missed.applicationOrKeyAt(keys);
    missed.deleteElementWithKey(key, userName);
    ICnrCtl::TextCursor entry(*missedList, key, true, false, true);
    // When no entry matches the key, the list is left alone, though the key is already gone from
    // the file.
    if (entry.setToFirst()) missedList->removeObjectAt(entry);
  }
}

void MistakesWindow::deleteMissedWord() {
  if (userName.isEmpty()) return;
  // The cursored entry counts, not the selection: with several entries selected, one word is
  // deleted.
  ICnrObj* entry = missedList->cursoredObject();
  if (!entry) return;
  // Copied before the entry leaves the list, because the file deletion below still needs the word.
  const IString word = entry->iconText();
  IMessageBox question(this);
  if (question.show(IString("delete this missed word?\n") + word, IMessageBox::warning) !=
      IMessageBox::enter) {
    return;
  }
  missedList->removeObject(entry);
  deleteMissedWordKey(userName, word);
}
