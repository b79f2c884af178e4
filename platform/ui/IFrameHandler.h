#pragma once
// Receives a frame's close request and the commands that reach the frame.
// closed() by default is the platform's close handling: it destroys the
// frame with its children and the frames it owns, and answers true. An
// override that answers true without calling it keeps the frame; one that
// answers false leaves the request to the older handlers and, in the end,
// to the same default.
// Its code lives in IHandler.cpp, with the dispatch of the other handlers, on purpose.

#include "ICommandEvent.h"
#include "IFrameEvent.h"
#include "IHandler.h"

class IFrameHandler : public IHandler {
public:
  bool dispatchHandlerEvent(IEvent& event) override;

protected:
  virtual bool closed(IFrameEvent& event);
  virtual bool onCommand(ICommandEvent& event);
};
