#pragma once
// A frame's close request, dispatched to the frame's handlers when the
// message loop takes it up. When no handler answers true the frame is
// destroyed.

#include "IEvent.h"

class IFrameEvent : public IEvent {
public:
  enum Kind : unsigned long { close = 1 };
  explicit IFrameEvent(IWindow* frame, Kind kind = close) : IEvent(frame, kind) {}
  Kind kind() const { return static_cast<Kind>(parameter1()); }
};
