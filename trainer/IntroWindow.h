#pragma once
// The window the learner sees first: the product name, a version line and a
// notice, with Continue, which sets up and shows the main window, and Quit
// Program, which ends the program at once. After Continue it stays alive,
// hidden, until the main window's close handling closes it; its destruction
// then ends the message loop.

#include "CommandEventHandlerBase.h"
#include "IFrameHandler.h"
#include "IFrameWindow.h"

class ISetCanvas;
class ISplitCanvas;
class IStaticText;
class IPushButton;
class MainWindow;

class IntroWindow : public IFrameWindow, public CommandEventHandlerBase {
public:
  IntroWindow(const IResourceId& frameId, MainWindow* mainWindow);
  ~IntroWindow() override;

protected:
  bool onCommand(ICommandEvent& event) override;

private:
  // A close request that reaches the window before Continue (the window
  // list can send one) ends the program like Quit Program: otherwise the
  // main window would stay hidden and never set up.
  class EarlyCloseHandler : public IFrameHandler {
  public:
    explicit EarlyCloseHandler(IntroWindow& intro) : intro_(intro) {}

  protected:
    bool closed(IFrameEvent& event) override;

  private:
    IntroWindow& intro_;
  };

  MainWindow* mainWindow;
  ISplitCanvas* splitCanvas = nullptr;
  ISetCanvas* buttonCanvas = nullptr;
  IStaticText* titleText = nullptr;
  IStaticText* versionText = nullptr;
  IStaticText* noticeText = nullptr;
  IPushButton* continueButton = nullptr;
  IPushButton* quitButton = nullptr;
  bool continued = false;
  EarlyCloseHandler earlyCloseHandler{*this};
};
