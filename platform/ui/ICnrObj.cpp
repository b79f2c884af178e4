/*
 * Keeps an object's text and icon and passes changes on to its containers: the setters store the
 * value first, then refresh() calls objectChanged on each holder.
 */
#include "ICnrObj.h"

#include <new>

#include "ICnrCtl.h"
#include "IResources.h"

ICnrObj::ICnrObj() = default;

ICnrObj::ICnrObj(const IResourceId& textId, const IResourceId& iconId)
    : text_(IResources::instance().string(textId.id())), iconId_(iconId.id()) {}

ICnrObj::ICnrObj(const IString& text, const IResourceId& iconId)
    : text_(text), iconId_(iconId.id()) {}

ICnrObj::~ICnrObj() {
  // Copies: forget() edits the lists.
  const std::vector<ICnrCtl*> holders = holders_;
  for (ICnrCtl* container : holders) container->forget(this);
  // removedFrom_ is a link apart from holders_, so the loop above does not cover it.
  if (removedFrom_) removedFrom_->forget(this);
}

ICnrObj& ICnrObj::setIconText(const IString& text) {
  text_ = text;
  refresh();
  return *this;
}

ICnrObj& ICnrObj::setIconText(const IResourceId& textId) {
  return setIconText(IResources::instance().string(textId.id()));
}

ICnrObj& ICnrObj::setIcon(const IResourceId& iconId) {
  iconId_ = iconId.id();
  refresh();
  return *this;
}

void ICnrObj::refresh() {
  for (ICnrCtl* container : holders_) container->objectChanged(this);
}

void ICnrObj::handleOpen(ICnrCtl*) {}

// The global operator is named explicitly: the class's own operator new calls newRecord and would
// recurse.
void* ICnrObj::newRecord(std::size_t size) { return ::operator new(size); }

void ICnrObj::deleteRecord(void* record) { ::operator delete(record); }
