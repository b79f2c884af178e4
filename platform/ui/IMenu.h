#pragma once
// The operations common to menu bars and pop-up menus. Items are found by id
// in the menu and in all its submenus; an id that is in none of them throws
// an IException. A chosen item sends a command with its id to the menu's
// owner (the menu bar's frame, the pop-up menu's owner window).

#include <vector>

#include "IMenuItem.h"
#include "IWindow.h"

class QAction;
class QMenu;
struct IMenuTemplateItem;

class IMenu : public IWindow {
public:
  // Replaces the item of that id: its attributes (check mark, enabling,
  // no-dismiss) and its text unless the item's text is empty.
  IMenu& setItem(const IMenuItem& item);
  // The item of that id as the menu has it now.
  IMenuItem menuItem(unsigned long id) const;
  bool containsItem(unsigned long id) const;

  IMenu& checkItem(unsigned long id, bool check = true);
  IMenu& uncheckItem(unsigned long id) { return checkItem(id, false); }
  bool isItemChecked(unsigned long id) const;
  IMenu& enableItem(unsigned long id, bool enable = true);
  IMenu& disableItem(unsigned long id) { return enableItem(id, false); }
  bool isItemEnabled(unsigned long id) const;
  IMenu& setText(unsigned long id, const char* text);

  // The Qt action of an item (tests and the layer), null when there is none.
  QAction* action(unsigned long id) const;
  // Chooses the item as the user would; false when it is absent or disabled,
  // or lies in a disabled submenu.
  bool chooseItem(unsigned long id);

protected:
  IMenu() = default;
  // Builds the items of a template into the Qt menu (or menu bar) widget.
  void buildItems(QWidget* menuWidget, const std::vector<IMenuTemplateItem>& items);
  // The window the menu's commands go to first.
  virtual IWindow* commandTarget() const { return owner(); }
  // Called after an item without no-dismiss was chosen.
  virtual void itemChosen() {}

private:
  friend class MenuWidget;
  void triggered(QAction* action);
  QAction* findAction(unsigned long id) const;
  std::vector<QAction*> actions_;
};
