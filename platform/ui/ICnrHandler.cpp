/*
 * Sorts container notifications by the event's dynamic type and passes each to a virtual hook,
 * whose answer becomes the answer of the dispatch. Other types answer false, so a menu request
 * passes an ICnrHandler by, and an open action an ICnrMenuHandler.
 */
#include "ICnrHandler.h"

#include "ICnrCtl.h"
#include "ICnrEnterEvent.h"
#include "ICnrHelpEvent.h"
#include "ICnrMenuEvent.h"
#include "ICnrMenuHandler.h"

ICnrEvent::ICnrEvent(ICnrCtl* container, ICnrObj* object)
    : IEvent(container), container_(container), object_(object) {}

// IHandler does the attaching; the typed overload lets calls chain as ICnrHandler.
ICnrHandler& ICnrHandler::handleEventsFor(ICnrCtl* container) {
  IHandler::handleEventsFor(container);
  return *this;
}

ICnrHandler& ICnrHandler::stopHandlingEventsFor(ICnrCtl* container) {
  IHandler::stopHandlingEventsFor(container);
  return *this;
}

bool ICnrHandler::dispatchHandlerEvent(IEvent& event) {
  if (auto* enterEvent = dynamic_cast<ICnrEnterEvent*>(&event)) return enter(*enterEvent);
  if (auto* helpEvent = dynamic_cast<ICnrHelpEvent*>(&event)) return showHelp(*helpEvent);
  return false;
}

bool ICnrHandler::enter(ICnrEnterEvent& event) {
  // Without an object there is nothing to open, so the event stays unhandled.
  if (!event.object()) return false;
  event.object()->handleOpen(event.container());
  return true;
}

bool ICnrHandler::showHelp(ICnrHelpEvent&) { return false; }

ICnrMenuHandler& ICnrMenuHandler::handleEventsFor(ICnrCtl* container) {
  IHandler::handleEventsFor(container);
  return *this;
}

ICnrMenuHandler& ICnrMenuHandler::stopHandlingEventsFor(ICnrCtl* container) {
  IHandler::stopHandlingEventsFor(container);
  return *this;
}

bool ICnrMenuHandler::dispatchHandlerEvent(IEvent& event) {
  if (auto* menuEvent = dynamic_cast<ICnrMenuEvent*>(&event)) return makePopUpMenu(*menuEvent);
  return false;
}

bool ICnrMenuHandler::makePopUpMenu(ICnrMenuEvent&) { return false; }
