#pragma once
// The pop-up menu request in a container (right mouse button, the menu key
// or Shift+F10). object() is the object under the pointer, null over empty
// space. mousePosition() is where the menu belongs: the pointer position in
// desktop coordinates, as IPopUpMenu::show takes it (for the menu key: the
// middle of the cursored object).

#include "ICnrEvent.h"
#include "IGeometry.h"

class ICnrMenuEvent : public ICnrEvent {
public:
  ICnrMenuEvent(ICnrCtl* container, ICnrObj* object, const IPoint& position)
      : ICnrEvent(container, object), position_(position) {}
  IPoint mousePosition() const { return position_; }
  IPoint position() const { return position_; }

private:
  IPoint position_;
};
