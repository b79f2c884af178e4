/*
 * Keeps each range object's icon in line with the level stored for the current user. The updater
 * visits one object at a time, reads its level from the profile and moves the container cursor to
 * the chosen range.
 */
#include "RangeObject.h"

#include "ICnrCtl.h"
#include "IProfile.h"
#include "MainWindow.h"
#include "ResourceIds.h"
#include "UserRecords.h"

unsigned long RangeObject::levelIcon(long level) {
  return level >= 0 && level <= 2 ? PointerId::levelIcon(static_cast<unsigned long>(level))
                                   : PointerId::level0;
}

// The id of the label's string resource doubles as the range id, and its decimal text is the key
// in the levels file.
RangeObject::RangeObject(const IResourceId& icon, const IResourceId& text)
    : ICnrObj(text, icon), rangeId(text.id()), iconId(icon.id()) {}

void RangeObject::setLevelIcon(unsigned long pointerId) {
  iconId = pointerId;
  setIcon(IResourceId(pointerId));
}

void RangeObject::handleOpen(ICnrCtl* container) {
  static_cast<MainWindow*>(container->owner())->showWordList();
}

RangeLevelUpdater::RangeLevelUpdater(MainWindow* mainWindow, unsigned long rangeIdForCursor)
    : userName(&mainWindow->userName),
      currentRange(rangeIdForCursor),
      container(&mainWindow->rangeContainer),
      levelsHeldForWalk(UserRecords::levelsFile) {}

bool RangeLevelUpdater::applyTo(ICnrObj* object) {
  auto* range = static_cast<RangeObject*>(object);
  IProfile levels(UserRecords::levelsFile);
  // Stays in force when the user has no application or no key for this range.
  unsigned long icon = PointerId::level0;
  const IString key(range->rangeId);
  if (levels.containsApplication(*userName) && levels.containsKeyName(key, *userName)) {
    icon = RangeObject::levelIcon(levels.integerWithKey(key, *userName));
  }
  if (icon != range->iconId) range->setLevelIcon(icon);
  if (range->rangeId == currentRange) {
    container->setCursor(range);
    container->refresh(range);
  }
  // True lets the walk go on to the next object.
  return true;
}
