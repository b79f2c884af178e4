#pragma once
// The trainer's main window: the menu bar whose check marks are the live
// option values, the current user, the range container whose cursored object
// is the selected range, the status line, the information area and the
// current help window. Every other window of the program reaches the shared
// state through it.

#include <optional>

#include "MainHelpHandler.h"
#include "ICnrCtl.h"
#include "IFrameWindow.h"
#include "IString.h"
#include "MainFrameHandler.h"
#include "ProgramHelpWindow.h"
#include "RangeCnrHandler.h"
#include "RangeMenuHandler.h"
#include "RangeObject.h"

class IInfoArea;
class IMenuBar;
class IStaticText;

class MainWindow : public IFrameWindow {
public:
  MainWindow(const IResourceId& frameId, const IString& argument);
  ~MainWindow() override;

  void setUp(IFrameWindow* intro);
  void createInfoArea();
  void createStatusLine();
  void createHelp();
  void restoreInfoText();

  // The options Cheat Mode and Tabulate Results: their check marks in the
  // menu bar are the live values.
  bool isCheatMode() const;
  bool isTabulatingResults() const;

  // Commands of the main menu and the range pop-up menu.
  void openDrill(bool guessWord);
  void openTest();
  void showWordList();

  // Deletes the current help window (closing what it shows) and makes a new
  // one on the main window's general help.
  void rebuildHelpWindow();

  IFrameWindow* introWindow = nullptr;
  ProgramHelpWindow* helpWindow = nullptr;
  int wordListShown = 0;
  ICnrCtl rangeContainer;
  IInfoArea* infoArea = nullptr;
  IMenuBar* menuBar = nullptr;
  IStaticText* statusLine = nullptr;
  IString userName;
  MainFrameHandler frameHandler;
  RangeMenuHandler rangeMenuHandler;
  MainHelpHandler helpHandler;
  RangeCnrHandler rangeCnrHandler;

  // The range object under the container cursor, or none.
  RangeObject* cursoredRange();

private:
  // What the drill and the test do before their window opens: the index of
  // the range under the container cursor (an id out of range counts as range
  // 0), with the help window hidden; none, and nothing done, without a range.
  std::optional<unsigned long> prepareRangeWindow();
};

// A secondary window (user selection, drill, test, scores, missed words)
// disables the main menu's eight top-level items other than Exit while it
// exists, so that it is the only one open, and enables them again and gives
// the main window the focus when it goes. Enabling is not counted.
void disableMainMenu(MainWindow& mainWindow);
void enableMainMenuAndFocus(MainWindow& mainWindow);
