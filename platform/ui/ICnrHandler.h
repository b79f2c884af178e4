#pragma once
// The handler of a container's notifications. Attach it to the container.
//   enter     the open action (Enter or a double click on an object): by
//             default calls the object's handleOpen with the container and
//             answers true;
//   showHelp  the help request (F1): by default answers false, and the
//             help window of the container's frame then shows the help of
//             the container (its subtable panel, else the frame's
//             extended help).

#include "IHandler.h"

class ICnrCtl;
class ICnrEnterEvent;
class ICnrHelpEvent;

class ICnrHandler : public IHandler {
public:
  using IHandler::handleEventsFor;
  using IHandler::stopHandlingEventsFor;
  ICnrHandler& handleEventsFor(ICnrCtl* container);
  ICnrHandler& stopHandlingEventsFor(ICnrCtl* container);

  bool dispatchHandlerEvent(IEvent& event) override;

protected:
  virtual bool enter(ICnrEnterEvent& event);
  virtual bool showHelp(ICnrHelpEvent& event);
};
