#pragma once
// The handler of a container's pop-up menu requests. Attach it to the
// container and override makePopUpMenu: it is called with the object under
// the pointer (null over empty space) and answers true when it has shown a
// menu. The default answers false. A program's menu handler (for example
// one whose "show range menu" operation decides what to show) puts that
// operation into its override of makePopUpMenu.
//
// Source emphasis given to an object while the menu is built is removed by
// the container when the menu closes.
// Its code lives in ICnrHandler.cpp, with the container handler it extends, on purpose.

#include "IHandler.h"

class ICnrCtl;
class ICnrMenuEvent;

class ICnrMenuHandler : public IHandler {
public:
  using IHandler::handleEventsFor;
  using IHandler::stopHandlingEventsFor;
  ICnrMenuHandler& handleEventsFor(ICnrCtl* container);
  ICnrMenuHandler& stopHandlingEventsFor(ICnrCtl* container);

  bool dispatchHandlerEvent(IEvent& event) override;

protected:
  virtual bool makePopUpMenu(ICnrMenuEvent& event);
};
