#pragma once
// The open action on an object: Enter on the cursored object or a double
// click on an object. object() is the opened object.

#include "ICnrEvent.h"

class ICnrEnterEvent : public ICnrEvent {
public:
  using ICnrEvent::ICnrEvent;
};
