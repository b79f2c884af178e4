#pragma once
// The main window's command and close handling, and the range pop-up menu.

#include "ICnrMenuEvent.h"
#include "ICnrMenuHandler.h"
#include "IFrameHandler.h"

class ICnrCtl;
class MainWindow;

// Receives every command of the main menu and of the range pop-up menu, and
// the main window's close request.
class MainFrameHandler : public IFrameHandler {
public:
  explicit MainFrameHandler(MainWindow* window) : mainWindow(window) {}
  ~MainFrameHandler() override = default;

protected:
  bool closed(IFrameEvent& event) override;
  bool onCommand(ICommandEvent& event) override;

private:
  void toggleOption(unsigned long itemId, const char* key);

  MainWindow* mainWindow;
};

// Shows the range pop-up menu over a range object of the range container.
class RangeMenuHandler : public ICnrMenuHandler {
public:
  RangeMenuHandler() = default;
  ~RangeMenuHandler() override = default;
  void setContainer(ICnrCtl* rangeContainer) { container = rangeContainer; }

protected:
  bool showRangeMenu(ICnrMenuEvent& event);
  bool makePopUpMenu(ICnrMenuEvent& event) override { return showRangeMenu(event); }

private:
  ICnrCtl* container = nullptr;
};
