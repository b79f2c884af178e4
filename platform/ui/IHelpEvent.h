#pragma once
// A request of the help manager to the help handler of a frame. The keys
// help query asks which panel keys help shows: the handler sets the result
// (setResult) to the panel's number and answers true. window() is the
// frame.

#include "IEvent.h"

class IHelpEvent : public IEvent {
public:
  enum Kind : unsigned long { keysHelpQuery = 1 };
  IHelpEvent(IWindow* frame, Kind kind) : IEvent(frame, kind) {}
  Kind kind() const { return static_cast<Kind>(parameter1()); }
};
