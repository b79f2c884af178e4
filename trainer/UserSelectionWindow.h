#pragma once
// Where the learner chooses the current user, creates a user, deletes a
// user's records or resets them. Every command works on the name in the name
// box's text field, typed or picked from the list of users.

#include "CommandEventHandlerBase.h"
#include "IFrameWindow.h"
#include "IString.h"
#include "KeyboardEventHandlerBase.h"

class IComboBox;
class IPushButton;
class ISetCanvas;
class MainWindow;
class UserSelectionWindow;

class UserNameKeyHandler : public KeyboardEventHandlerBase {
public:
  explicit UserNameKeyHandler(UserSelectionWindow* window) : userWindow(window) {}
  ~UserNameKeyHandler() override = default;

protected:
  bool virtualKeyPress(IKeyboardEvent& event) override;

private:
  UserSelectionWindow* userWindow;
};

class UserSelectionWindow : public IFrameWindow, public CommandEventHandlerBase {
public:
  UserSelectionWindow(IString* currentUserName, MainWindow* main);
  ~UserSelectionWindow() override;

  bool selectUser();
  bool deleteUser();
  bool resetScores();

protected:
  bool onCommand(ICommandEvent& event) override;

private:
  // The name in the text field, unchanged.
  IString typedName() const;
  void showLevelsOf(unsigned long rangeIdForCursor);

  UserNameKeyHandler* keyHandler = nullptr;
  MainWindow* mainWindow;
  IComboBox* nameBox = nullptr;
  IPushButton* okButton = nullptr;
  IPushButton* cancelButton = nullptr;
  IPushButton* deleteButton = nullptr;
  IPushButton* resetButton = nullptr;
  ISetCanvas* buttonCanvas = nullptr;
  IString* userName;
};
