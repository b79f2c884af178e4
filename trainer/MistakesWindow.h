#pragma once
// The missed words of one user, one list entry for every key of the user's
// application in "LEXOMMST.INI", in the file's order. The learner opens an
// entry for its miss count and definition, deletes the word under the
// cursor, clears all of the user's missed words, or drags words onto the
// drop image beside the list to delete them.

#include "CommandEventHandlerBase.h"
#include "ICnrHandler.h"
#include "IFrameWindow.h"
#include "IString.h"
#include "MissedWord.h"

class ICnrCtl;
class IInfoArea;
class IPushButton;
class ISetCanvas;
class ISplitCanvas;
class MainWindow;

class MistakesWindow : public IFrameWindow, public CommandEventHandlerBase, public ICnrHandler {
public:
  MistakesWindow(const IString& user, MainWindow* main);
  ~MistakesWindow() override;

  // Asks, then deletes every key of the user's application in the file and,
  // for each key, the first list entry whose text is exactly the key.
  virtual void clearMissedWords();
  // Asks, then deletes the word under the list's cursor from the list and
  // from the file.
  virtual void deleteMissedWord();

protected:
  bool onCommand(ICommandEvent& event) override;

private:
  MainWindow* mainWindow;
  ICnrCtl* missedList = nullptr;
  ICnrCtl* dropContainer = nullptr;
  IPushButton* okButton = nullptr;
  IPushButton* clearButton = nullptr;
  IPushButton* deleteButton = nullptr;
  ISetCanvas* buttonCanvas = nullptr;
  ISplitCanvas* splitCanvas = nullptr;
  IString userName;
  IInfoArea* infoArea = nullptr;
  MissedWordItemProvider itemProvider;
};
