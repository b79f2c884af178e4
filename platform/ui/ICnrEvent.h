#pragma once
// A notification of a container to its handlers: window() is the
// container; object() the object it concerns, or null.
// Its code lives in ICnrHandler.cpp, with the container handlers that receive it, on purpose.

#include "IEvent.h"

class ICnrCtl;
class ICnrObj;

class ICnrEvent : public IEvent {
public:
  ICnrEvent(ICnrCtl* container, ICnrObj* object);
  ICnrCtl* container() const { return container_; }
  ICnrObj* object() const { return object_; }

private:
  ICnrCtl* container_;
  ICnrObj* object_;
};
