#pragma once
// A handler receives the events of the windows it is attached to. A window
// runs its handlers the newest first; a handler answers true to stop the
// event there. A handler destroyed while attached detaches itself; a window
// destroyed detaches its handlers.

#include <vector>

#include "IBase.h"

class IEvent;
class IWindow;

class IHandler : public IBase {
public:
  IHandler() = default;
  IHandler(const IHandler&) = delete;
  IHandler& operator=(const IHandler&) = delete;
  virtual ~IHandler();

  // Attaching twice to the same window moves the handler to the front.
  virtual IHandler& handleEventsFor(IWindow* window);
  virtual IHandler& stopHandlingEventsFor(IWindow* window);
  bool isHandlingEventsFor(const IWindow* window) const;

  // Answers true when the event is consumed.
  virtual bool dispatchHandlerEvent(IEvent& event) = 0;

private:
  friend class IWindow;
  std::vector<IWindow*> windows_;
};
