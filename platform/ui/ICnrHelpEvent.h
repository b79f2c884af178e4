#pragma once
// The help request (F1) in a container. object() is the cursored object,
// or null.

#include "ICnrEvent.h"

class ICnrHelpEvent : public ICnrEvent {
public:
  using ICnrEvent::ICnrEvent;
};
