#pragma once
// The container object of one word range, showing the range's label and the
// current user's level in it, and the walk that brings every range's icon
// and the container cursor up to date after a change of user.

#include "ContainerObjectIterator.h"
#include "ICnrObj.h"
#include "IProfile.h"
#include "IString.h"

class ICnrCtl;
class MainWindow;

class RangeObject : public ICnrObj {
public:
  // The icon of a stored level. The program stores only 0, 1 and 2; any
  // other value, which another writer of the file could leave, shows the
  // icon of level 0 and is left as it is in the file.
  static unsigned long levelIcon(long level);

  RangeObject(const IResourceId& icon, const IResourceId& text);
  ~RangeObject() override = default;

  // Shows another pointer as the object's icon; iconId always names the
  // pointer on show.
  void setLevelIcon(unsigned long pointerId);
  // Enter or double click on the object: the word list of the range under
  // the container cursor.
  void handleOpen(ICnrCtl* container) override;

  unsigned long rangeId;
  unsigned long iconId;
};

class RangeLevelUpdater : public ContainerObjectIterator {
public:
  RangeLevelUpdater(MainWindow* mainWindow, unsigned long rangeIdForCursor);
  ~RangeLevelUpdater() override = default;

  bool applyTo(ICnrObj* object) override;

private:
  IString* userName;
  unsigned long currentRange;
  ICnrCtl* container;
  // Each object's step opens and closes the levels file on its own; this
  // opening, held for the walk, keeps the store's parse of the file alive
  // between the steps, so that the walk reads a large file once instead of
  // once per range. The steps still see the file as it is on disk.
  IProfile levelsHeldForWalk;
};
