#pragma once
// The help handler of a frame: answers the help manager's questions. Attach
// it to the frame. queryKeysHelpPanel is asked when keys help is shown for
// the frame: set the event's result to the panel and answer true; the
// default answers false (keys help then has no panel to show).
// Its code lives in IHelpWindow.cpp, with the help window that sends its events, on purpose.

#include "IHandler.h"

class IFrameWindow;
class IHelpEvent;

class IHelpHandler : public IHandler {
public:
  using IHandler::handleEventsFor;
  using IHandler::stopHandlingEventsFor;
  IHelpHandler& handleEventsFor(IFrameWindow* frame);
  IHelpHandler& stopHandlingEventsFor(IFrameWindow* frame);

  bool dispatchHandlerEvent(IEvent& event) override;

protected:
  virtual bool queryKeysHelpPanel(IEvent& event);
};
