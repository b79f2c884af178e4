#pragma once
// A pop-up menu built from a menu template of the resources; its commands go
// to its owner window. show() opens it at a point of the desktop (desktop
// coordinates) and returns at once; when it closes, a pop-up menu set to
// delete itself (setAutoDeleteObject) is deleted by the message loop.

#include "IMenu.h"
#include "IResourceId.h"

class IPopUpMenu : public IMenu {
public:
  IPopUpMenu(const IResourceId& menuId, IWindow* owner);
  ~IPopUpMenu() override;

  using IMenu::show;
  IPopUpMenu& show(const IPoint& desktopPosition);
  bool isOpen() const;

  // The pop-up menu shown last that is still open, or null.
  static IPopUpMenu* openMenu();

protected:
  void windowDestroyed() override;
  void itemChosen() override;

private:
  void closed();
  bool open_ = false;
};
