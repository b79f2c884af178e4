#pragma once
// The help window of the program's windows, on a help table of the
// program's resources.

#include "IHelpWindow.h"

class IFrameWindow;

class ProgramHelpWindow : public IHelpWindow {
public:
  ProgramHelpWindow(const IResourceId& helpTable, IFrameWindow* frame) : IHelpWindow(helpTable, frame) {}
  ~ProgramHelpWindow() override = default;
};
