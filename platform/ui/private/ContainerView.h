#pragma once
// The widget of a container (ICnrCtl): a list view whose items are the
// container's objects. It turns Enter and double clicks into the open
// action, the context-menu request into the container's pop-up menu
// request, a mouse drag from an object into a drag of the container's drag
// items, and a drop into the target's drop handling.

#include "InternalsOnly.h"

#include <QListWidget>
#include <QPoint>

class ICnrCtl;
class QListWidgetItem;

class ContainerView : public QListWidget {
public:
  static constexpr int objectRole = Qt::UserRole + 40;
  static constexpr int sourceEmphasisRole = Qt::UserRole + 41;

  ContainerView(ICnrCtl* container, QWidget* parent);
  void setShowIcons(bool show);
  bool showsIcons() const { return showIcons_; }

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void startDrag(Qt::DropActions supportedActions) override;
  void paintEvent(QPaintEvent* event) override;

private:
  ICnrCtl* container_;
  bool showIcons_ = true;
  QPoint pressPosition_;
  QListWidgetItem* pressedItem_ = nullptr;
  // Whether the pressed item was selected before the press: only such an
  // item is taken out of a multiple selection by the click's release.
  bool pressedWasSelected_ = false;
  bool dropHighlight_ = false;
};
