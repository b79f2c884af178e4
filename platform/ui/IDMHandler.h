#pragma once
// Drag and drop inside the program, with the mouse.
//
// A container made a drag source starts a drag when the mouse is pressed
// on an object and moved; the drag carries the items that the provider of
// the container (else the default provider) makes: the container drag
// items. A container made a drop target accepts the drag; on the drop,
// for each dragged item in turn, the target's provider makes the target
// item and its targetDrop is called. The drop actions run once the drag has
// ended (a posted request), so that they may ask questions in message
// boxes. A window that is no drop target refuses every drop.

#include <vector>

#include "IDMItem.h"
#include "IGeometry.h"

class DragItemProviderBase;
class ICnrCtl;
class ICnrObj;
class IWindow;
class QMimeData;

class IDMHandler {
public:
  static void enableDragFrom(ICnrCtl* container, bool enable = true);
  static void enableDropOn(ICnrCtl* container, bool enable = true);

  // The provider is not owned; null removes the registration.
  static void setItemProvider(IWindow* window, DragItemProviderBase* provider);
  static DragItemProviderBase* itemProvider(const IWindow* window);

  // The items a drag from the container starting on object would carry.
  static std::vector<IDMItem::Handle> sourceItems(ICnrCtl* container, ICnrObj* object);

  // A drag from source starting on object, dropped on target at position
  // (target coordinates), as the mouse would do it; the drop actions run at
  // once. Answers the number of items whose targetDrop answered true, or -1
  // when the drop is refused (no drag source, no drop target, or nothing to
  // drag). For tests and for the keyboard.
  static int performDrop(ICnrCtl* source, ICnrObj* object, ICnrCtl* target,
                         const IPoint& position = IPoint());

  // The view's part of a mouse drag.
  static void startDrag(ICnrCtl* source, ICnrObj* object);
  static bool acceptsDrag(ICnrCtl* target, const QMimeData* data);
  static void drop(ICnrCtl* target, const QMimeData* data, const IPoint& position);

  // Forgets the window (called when it goes away).
  static void forget(const IWindow* window);

private:
  static int deliver(ICnrCtl* target, const std::vector<IDMItem::Handle>& items,
                     const IPoint& position);
};
