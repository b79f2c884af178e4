#pragma once
// The drag item of a container object: the source container, the object it
// carries and the window the drag started in (the source container).
// The default drop action moves the object into the target container.
// Its code lives in IDMHandler.cpp, with the rest of drag and drop, on purpose.

#include <memory>
#include <vector>

#include "IDMItem.h"

class ICnrCtl;
class ICnrObj;

class IDMCnrItem : public IDMItem {
public:
  // Source side: the item of object, dragged from container.
  IDMCnrItem(ICnrCtl* container, ICnrObj* object);
  // Target side: stands for the dragged item (an IDMCnrItem or not).
  explicit IDMCnrItem(const IDMItem::Handle& dragged);
  ~IDMCnrItem() override;

  // The carried object, or null when it has been deleted meanwhile.
  ICnrObj* object() const;
  ICnrCtl* sourceContainer() const { return container_; }

  // Moves the object from the source container to the end of the target
  // container; answers false when there is nothing to move.
  bool targetDrop(IDMTargetDropEvent& event) override;

  // The platform's container drag items of a drag that starts on object:
  // the object alone, or, if it is selected, every selected object of the
  // container, in container order. Empty without an object.
  static std::vector<IDMItem::Handle> containerItems(ICnrCtl* container, ICnrObj* object);

private:
  ICnrCtl* container_ = nullptr;
  ICnrObj* object_ = nullptr;
  std::weak_ptr<int> alive_;
};
