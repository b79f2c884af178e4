#include "RangeMenuHandler.h"

#include "ICnrCtl.h"
#include "IMenuBar.h"
#include "IPopUpMenu.h"
#include "MainWindow.h"
#include "ResourceIds.h"

namespace {

// The commands of the pop-up menu, offered only while the main menu offers
// them (no secondary window is open).
constexpr unsigned long rangeMenuItems[] = {MenuId::wordList,        MenuId::guessWord,
                                            MenuId::guessDefinition, MenuId::test,
                                            MenuId::scores,          MenuId::mistakes};

}  // namespace

bool RangeMenuHandler::showRangeMenu(ICnrMenuEvent& event) {
  auto* mainWindow = static_cast<MainWindow*>(event.container()->owner());
  ICnrObj* object = event.object();
  if (!object) return false;

  auto* menu = new IPopUpMenu(IResourceId(MenuResourceId::rangePopUp), container);
  if (!mainWindow->menuBar->isItemEnabled(MenuId::wordList)) {
    for (unsigned long id : rangeMenuItems) menu->disableItem(id);
  }
  menu->setAutoDeleteObject();
  menu->show(event.mousePosition());
  container->setSourceEmphasis(object);
  container->setCursor(object);
  return true;
}
