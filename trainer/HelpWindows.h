#pragma once
// The help classes of the main window: its help window, the keys-help answer
// (the word list while one is shown, else the About panel) and the help
// request of the range container.

#include "ICnrHandler.h"
#include "ICnrHelpEvent.h"
#include "IEvent.h"
#include "IHelpHandler.h"
#include "IHelpWindow.h"

class IFrameWindow;

class ProgramHelpWindow : public IHelpWindow {
public:
  ProgramHelpWindow(const IResourceId& helpTable, IFrameWindow* frame) : IHelpWindow(helpTable, frame) {}
  ~ProgramHelpWindow() override = default;
};

class MainHelpHandler : public IHelpHandler {
public:
  MainHelpHandler() = default;
  ~MainHelpHandler() override = default;

protected:
  bool queryKeysHelpPanel(IEvent& event) override;
};

class RangeCnrHandler : public ICnrHandler {
public:
  RangeCnrHandler() = default;
  ~RangeCnrHandler() override = default;
  void setHelpWindow(ProgramHelpWindow* window) { helpWindow = window; }

protected:
  bool showHelp(ICnrHelpEvent& event) override;

private:
  ProgramHelpWindow* helpWindow = nullptr;
};
