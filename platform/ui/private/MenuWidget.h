#pragma once
// The Qt menu of IMenuBar submenus and IPopUpMenu. It differs from QMenu in
// one way: choosing an item with the no-dismiss attribute (by mouse, Enter,
// Space or its mnemonic) triggers it and leaves the menu open.
// Its code lives in IMenu.cpp, with the menus that use it, on purpose.

#include "InternalsOnly.h"

#include <QMenu>

class IMenu;

class MenuWidget : public QMenu {
public:
  explicit MenuWidget(QWidget* parent) : QMenu(parent) {}
  static bool isNoDismiss(const QAction* action);

protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  bool triggerKeepingOpen(QAction* action);
};
