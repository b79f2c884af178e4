#pragma once
// An object of a container: a text and an icon (a pointer resource). One
// object may be held by several containers; changing its text or icon
// redraws it in all of them, and deleting it takes it out of all of them.
//
// Objects are allocated through newRecord and freed through deleteRecord:
// the class's operator new and delete use them, so `new RangeObject(...)`
// and `delete object` are all a subclass needs.

#include <cstddef>
#include <memory>
#include <vector>

#include "IBase.h"
#include "IResourceId.h"
#include "IString.h"

class ICnrCtl;

class ICnrObj : public IBase {
public:
  // Emphasis states an ICnrCtl::ObjectCursor can filter on.
  enum Attribute { none = 0, cursored = 1, selected = 2, sourceEmphasis = 4 };

  ICnrObj();
  // Text and icon: the string of textId and the pointer iconId (0: none).
  ICnrObj(const IResourceId& textId, const IResourceId& iconId);
  // A text of its own and, optionally, the pointer iconId.
  explicit ICnrObj(const IString& text, const IResourceId& iconId = IResourceId(0));
  ICnrObj(const ICnrObj&) = delete;
  ICnrObj& operator=(const ICnrObj&) = delete;
  virtual ~ICnrObj();

  IString iconText() const { return text_; }
  ICnrObj& setIconText(const IString& text);
  ICnrObj& setIconText(const IResourceId& textId);
  // The pointer shown as icon, 0 for none.
  unsigned long iconId() const { return iconId_; }
  ICnrObj& setIcon(const IResourceId& iconId);

  // Redraws the object in every container that holds it.
  void refresh();
  // The containers that hold the object, in the order it was added to them.
  const std::vector<ICnrCtl*>& containers() const { return holders_; }

  // The open action: Enter or a double click on the object in a container
  // whose ICnrHandler keeps its default handling. Does nothing by default.
  virtual void handleOpen(ICnrCtl* container);

  static void* newRecord(std::size_t size);
  static void deleteRecord(void* record);
  static void* operator new(std::size_t size) { return newRecord(size); }
  static void operator delete(void* record) { deleteRecord(record); }

  // Alive while the object exists (drag items hold it weakly).
  std::weak_ptr<int> lifeToken() const { return life_; }

private:
  friend class ICnrCtl;
  IString text_;
  unsigned long iconId_ = 0;
  std::vector<ICnrCtl*> holders_;
  ICnrCtl* removedFrom_ = nullptr;  // the container that keeps it for deletion
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};
