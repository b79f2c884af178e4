#pragma once
// The main window's command and close handling.

#include "IFrameHandler.h"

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
