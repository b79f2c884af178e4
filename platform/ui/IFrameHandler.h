#pragma once
// Receives a frame's close request and the commands that reach the frame.
// closed(): answer true to keep the frame; by default it answers false and
// the platform's default close handling destroys the frame with its
// children and the frames it owns.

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
