/*
 * Builds a Qt menu from a resource template, shows it without waiting, and keeps a shared list of
 * the menus now open, the latest at the back. show() adds a menu to that list; closed(),
 * windowDestroyed() and the destructor take it out, so openMenu() gives no stale pointer. Closing
 * a menu that deletes itself only queues the deletion.
 */
#include "IPopUpMenu.h"

#include <QPointer>

#include <algorithm>
#include <vector>

#include "ICurrentApplication.h"
#include "IResources.h"
#include "ApplicationPrivate.h"
#include "Conversions.h"
#include "WindowTracker.h"
#include "MenuWidget.h"

namespace {

std::vector<IPopUpMenu*>& openMenus() {
  static std::vector<IPopUpMenu*> menus;
  return menus;
}

void forget(IPopUpMenu* menu) {
  auto& menus = openMenus();
  menus.erase(std::remove(menus.begin(), menus.end(), menu), menus.end());
}

}  // namespace

IPopUpMenu::IPopUpMenu(const IResourceId& menuId, IWindow* owner) {
  layer::ensureApplication();
  QWidget* ownerWidget = owner && owner->isValid() ? owner->widget() : nullptr;
  auto* menu = new MenuWidget(ownerWidget);
  initialize(menu, menuId, nullptr, owner);
  buildItems(menu, IResources::instance().menu(menuId));
  QObject::connect(menu, &QMenu::aboutToHide, menu, [this] { closed(); });
}

IPopUpMenu::~IPopUpMenu() {
  forget(this);
  prepareDestruction();
  destroyWindow();
}

IPopUpMenu& IPopUpMenu::show(const IPoint& desktopPosition) {
  if (!isValid()) return *this;
  const long height = layer::desktopSize().height();
  open_ = true;
  // Taking the menu out first keeps it in the list just once and moves it to the back when it is
  // shown again.
  forget(this);
  openMenus().push_back(this);
  // Desktop y counts up from the bottom, Qt's down from the top: with a height of 1080, y 100
  // becomes 980.
  static_cast<QMenu*>(widget())->popup(
      QPoint(static_cast<int>(desktopPosition.x()), static_cast<int>(height - desktopPosition.y())));
  return *this;
}

bool IPopUpMenu::isOpen() const { return open_ && isValid(); }

IPopUpMenu* IPopUpMenu::openMenu() {
  auto& menus = openMenus();
  return menus.empty() ? nullptr : menus.back();
}

void IPopUpMenu::closed() {
  if (!open_) return;
  open_ = false;
  forget(this);
  if (isAutoDeleteObject()) {
    // Deleted by the loop, after the chosen item's command has been handled.
    IPopUpMenu* self = this;
    ICurrentApplication::current().postRequest([self] {
      // Checked when the request runs, since by then the window may be gone or shown again.
      if (layer::isLiveWindow(self) && !self->isOpen()) delete self;
    });
  }
}

void IPopUpMenu::windowDestroyed() {
  open_ = false;
  forget(this);
}

void IPopUpMenu::itemChosen() {
  if (isValid() && widget()->isVisible()) widget()->hide();
}
