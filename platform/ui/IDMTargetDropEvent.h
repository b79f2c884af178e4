#pragma once
// The drop of one dragged item on a target window: window() is the target,
// position() the point of the drop in the target's coordinates (lower left
// origin); index() counts the items of one drop from 0, of count().

#include "IEvent.h"
#include "IGeometry.h"

class IDMTargetDropEvent : public IEvent {
public:
  IDMTargetDropEvent(IWindow* target, const IPoint& position, unsigned long index,
                     unsigned long count)
      : IEvent(target, index, count), position_(position) {}

  IWindow* targetWindow() const { return window(); }
  IPoint position() const { return position_; }
  IPoint dropPosition() const { return position_; }
  unsigned long index() const { return parameter1(); }
  unsigned long count() const { return parameter2(); }

private:
  IPoint position_;
};
