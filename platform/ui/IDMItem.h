#pragma once
// A dragged item of a drag inside the program. The source side makes one
// item per dragged thing; the target side makes its own item from each
// dragged item's handle (DragItemProviderBase::makeTargetItem) and calls
// its targetDrop once per item when the drag is dropped.
// Its code lives in IDMHandler.cpp, with the rest of drag and drop, on purpose.

#include <memory>

#include "IBase.h"

class IDMTargetDropEvent;
class IWindow;

class IDMItem : public IBase {
public:
  using Handle = std::shared_ptr<IDMItem>;

  explicit IDMItem(IWindow* sourceWindow);
  // An item that stands for the dragged item: same source window.
  explicit IDMItem(const Handle& dragged);
  virtual ~IDMItem();

  // The window the drag started in.
  IWindow* sourceWindow() const { return sourceWindow_; }

  // The drop action of this item on the target; answers whether it was
  // carried out. The default does nothing and answers false.
  virtual bool targetDrop(IDMTargetDropEvent& event);

private:
  IWindow* sourceWindow_;
};
