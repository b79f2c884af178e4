#pragma once
// Receives the commands (push buttons, menu items) that reach the window.
// Its code lives in IHandler.cpp, with the dispatch of the other handlers, on purpose.

#include "ICommandEvent.h"
#include "IHandler.h"

class CommandEventHandlerBase : public IHandler {
public:
  bool dispatchHandlerEvent(IEvent& event) override;

protected:
  virtual bool onCommand(ICommandEvent& event);
};
