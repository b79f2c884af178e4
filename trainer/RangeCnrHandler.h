#pragma once
// The help request of the range container: the general help of the main
// window's current help window.

#include "ICnrHandler.h"
#include "ICnrHelpEvent.h"

class ProgramHelpWindow;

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
