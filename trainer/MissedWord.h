#pragma once
// The entries of the missed-words list and their drag and drop. An entry is
// one key of the user's application in "LEXOMMST.INI": opening it tells how
// often the word was missed and shows its definition from the word module of
// the word's range; dragging entries onto the window's drop image deletes
// them, from the list and from the file, after a question for each word.

#include <cstdint>
#include <vector>

#include "DragItemProviderBase.h"
#include "ICnrObj.h"
#include "IDMCnrItem.h"
#include "IString.h"

class ICnrCtl;
class IDMTargetDropEvent;

class MissedWordObject : public ICnrObj {
public:
  // The word is the entry's text; missCount as read from the file when the
  // list was filled; userName points at the owning window's user name.
  MissedWordObject(const IString& word, long missCount, IString* userName);
  ~MissedWordObject() override;

  // Shows the details of the entry under the container's cursor (the one
  // opened): its miss count and its definition.
  void handleOpen(ICnrCtl* container) override;

  IString userName() const { return *ownerName; }
  long count() const { return missCount; }

private:
  long missCount;
  IString* ownerName;
};

// The target's item for one dragged entry: its drop asks whether to delete
// the word and, on Enter, takes it out of its list and out of the file.
class MissedWordDragItem : public IDMCnrItem {
public:
  explicit MissedWordDragItem(const IDMItem::Handle& dragged);
  ~MissedWordDragItem() override;

  // True when the word was deleted, false when the learner cancelled or the
  // item carries no missed word (a drag from elsewhere deletes nothing).
  bool targetDrop(IDMTargetDropEvent& event) override;
};

// The drag-item provider of the mistakes window's drop container.
class MissedWordItemProvider : public DragItemProviderBase {
public:
  MissedWordItemProvider();
  ~MissedWordItemProvider() override;

  // The container drag items: the entry under the pointer and, when it is
  // selected, every other selected entry.
  std::vector<IDMItem::Handle> makeSourceItems(ICnrCtl* container, ICnrObj* object) override;
  // A new MissedWordDragItem for the dragged item.
  IDMItem::Handle makeTargetItem(const IDMItem::Handle& dragged) override;
};

// The index (0 to 52) of the range a word belongs to: the last range whose
// first word is not greater than the word, comparing bytes as unsigned
// values; range 0 for a word before every range's first word.
std::uint32_t missedWordRange(const IString& word);

// Deletes the first key of the user's application in "LEXOMMST.INI" that is
// the word byte for byte; without such a key the file is left as it was.
void deleteMissedWordKey(const IString& userName, const IString& word);
