#pragma once
// The drag-item provider of a window (registered with
// IDMHandler::setItemProvider): makes the items of a drag that starts in
// the window and, when a drag is dropped on the window, the target item of
// each dragged item. A provider unregisters itself when it is destroyed.
// Its code lives in IDMHandler.cpp, with the rest of drag and drop, on purpose.

#include <vector>

#include "IDMItem.h"

class ICnrCtl;
class ICnrObj;

class DragItemProviderBase {
public:
  DragItemProviderBase() = default;
  DragItemProviderBase(const DragItemProviderBase&) = delete;
  DragItemProviderBase& operator=(const DragItemProviderBase&) = delete;
  virtual ~DragItemProviderBase();

  // The items of a drag that starts on object (null over empty space) in
  // the container. Default: the container drag items
  // (IDMCnrItem::containerItems).
  virtual std::vector<IDMItem::Handle> makeSourceItems(ICnrCtl* container, ICnrObj* object);

  // The target item that stands for a dragged item on the drop; its
  // targetDrop is called once. Default: the dragged item itself.
  virtual IDMItem::Handle makeTargetItem(const IDMItem::Handle& dragged);
};
