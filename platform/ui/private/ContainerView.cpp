#include "ContainerView.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include "ICnrCtl.h"
#include "IDMHandler.h"
#include "Conversions.h"

namespace {

// Draws the items; leaves the icons out in the text view and outlines an
// item with source emphasis.
class CnrDelegate : public QStyledItemDelegate {
public:
  explicit CnrDelegate(ContainerView* view) : QStyledItemDelegate(view), view_(view) {}

  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    if (!view_->showsIcons()) {
      option->features &= ~QStyleOptionViewItem::HasDecoration;
      option->icon = QIcon();
      option->decorationSize = QSize(0, 0);
    }
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyledItemDelegate::paint(painter, option, index);
    if (index.data(ContainerView::sourceEmphasisRole).toBool()) {
      painter->save();
      painter->setRenderHint(QPainter::Antialiasing, true);
      QPen pen(option.palette.color(QPalette::Highlight), 1.5, Qt::DashLine);
      painter->setPen(pen);
      painter->setBrush(Qt::NoBrush);
      painter->drawRoundedRect(QRectF(option.rect).adjusted(1, 1, -1, -1), 3, 3);
      painter->restore();
    }
  }

private:
  ContainerView* view_;
};

}  // namespace

ContainerView::ContainerView(ICnrCtl* container, QWidget* parent)
    : QListWidget(parent), container_(container) {
  setItemDelegate(new CnrDelegate(this));
  setDragEnabled(false);
  setAcceptDrops(false);
  setDragDropMode(QAbstractItemView::NoDragDrop);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  setUniformItemSizes(false);
  setFocusPolicy(Qt::StrongFocus);
}

void ContainerView::setShowIcons(bool show) {
  showIcons_ = show;
  viewport()->update();
}

void ContainerView::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
      !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    container_->openRequested(container_->cursoredObject());
    event->accept();
    return;
  }
  QListWidget::keyPressEvent(event);
}

void ContainerView::focusInEvent(QFocusEvent* event) {
  // Qt puts the cursor on the first item when the view gets the focus; the
  // container cursor stays where the program or the user put it.
  const bool hadCursor = currentIndex().isValid();
  QListWidget::focusInEvent(event);
  if (!hadCursor && currentIndex().isValid()) {
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
  }
}

void ContainerView::mouseDoubleClickEvent(QMouseEvent* event) {
  QListWidgetItem* item = itemAt(event->position().toPoint());
  if (event->button() == Qt::LeftButton && item) {
    ICnrObj* object = container_->objectFor(item);
    container_->setCursor(object);  // the opened object is the cursored one
    container_->openRequested(object);
    event->accept();
    return;
  }
  QListWidget::mouseDoubleClickEvent(event);
}

void ContainerView::mousePressEvent(QMouseEvent* event) {
  // A press on empty space of a single-selection container leaves the
  // selection where it is: what is highlighted is what the commands act on.
  if (selectionMode() == QAbstractItemView::SingleSelection && !itemAt(event->position().toPoint())) {
    pressedItem_ = nullptr;
    setFocus(Qt::MouseFocusReason);
    event->accept();
    return;
  }
  pressedItem_ = nullptr;
  if (event->button() == Qt::LeftButton) {
    pressPosition_ = event->position().toPoint();
    pressedItem_ = itemAt(pressPosition_);
  }
  pressedWasSelected_ = pressedItem_ && pressedItem_->isSelected();
  // A press on an item that is already selected keeps a multiple selection
  // as it is, so that the drag can carry all of it.
  if (pressedWasSelected_ && container_->isDragSource() &&
      selectionMode() == QAbstractItemView::MultiSelection) {
    return;
  }
  QListWidget::mousePressEvent(event);
}

void ContainerView::mouseMoveEvent(QMouseEvent* event) {
  if (pressedItem_ && (event->buttons() & Qt::LeftButton) && container_->isDragSource() &&
      (event->position().toPoint() - pressPosition_).manhattanLength() >=
          QApplication::startDragDistance()) {
    ICnrObj* object = container_->objectFor(pressedItem_);
    pressedItem_ = nullptr;
    if (object) {
      IDMHandler::startDrag(container_, object);
      return;
    }
  }
  if (container_->isDragSource()) return;  // no rubber-band selection on a drag source
  QListWidget::mouseMoveEvent(event);
}

void ContainerView::mouseReleaseEvent(QMouseEvent* event) {
  // A click (no drag) on an item of a multiple selection that was selected
  // before the press takes it out; the press itself selected any other.
  if (pressedItem_ && pressedWasSelected_ && container_->isDragSource() &&
      selectionMode() == QAbstractItemView::MultiSelection && event->button() == Qt::LeftButton &&
      itemAt(event->position().toPoint()) == pressedItem_) {
    const QModelIndex index = indexFromItem(pressedItem_);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::Toggle);
    pressedItem_ = nullptr;
    return;
  }
  pressedItem_ = nullptr;
  QListWidget::mouseReleaseEvent(event);
}

void ContainerView::contextMenuEvent(QContextMenuEvent* event) {
  // Mouse requests arrive through the viewport, in its coordinates; the
  // menu key's in the view's, for the cursored object.
  QPoint global = event->globalPos();
  ICnrObj* object = nullptr;
  if (event->reason() == QContextMenuEvent::Keyboard) {
    object = container_->cursoredObject();
    if (QListWidgetItem* item = currentItem()) {
      global = viewport()->mapToGlobal(visualItemRect(item).center());
    }
  } else {
    object = container_->objectFor(itemAt(event->pos()));
  }
  const IPoint position(global.x(), layer::desktopSize().height() - global.y());
  container_->menuRequested(object, position);
  event->accept();
}

void ContainerView::dragEnterEvent(QDragEnterEvent* event) {
  if (IDMHandler::acceptsDrag(container_, event->mimeData())) {
    event->setDropAction(Qt::MoveAction);
    event->accept();
    dropHighlight_ = true;
    viewport()->update();
  } else {
    event->ignore();
  }
}

void ContainerView::dragMoveEvent(QDragMoveEvent* event) {
  if (IDMHandler::acceptsDrag(container_, event->mimeData())) {
    event->setDropAction(Qt::MoveAction);
    event->accept();
  } else {
    event->ignore();
  }
}

void ContainerView::dragLeaveEvent(QDragLeaveEvent* event) {
  dropHighlight_ = false;
  viewport()->update();
  event->accept();
}

void ContainerView::dropEvent(QDropEvent* event) {
  dropHighlight_ = false;
  viewport()->update();
  if (!IDMHandler::acceptsDrag(container_, event->mimeData())) {
    event->ignore();
    return;
  }
  // The event comes through the viewport, in the viewport's coordinates.
  const QPoint at = viewport()->mapTo(this, event->position().toPoint());
  event->setDropAction(Qt::MoveAction);
  event->accept();
  IDMHandler::drop(container_, event->mimeData(), IPoint(at.x(), height() - 1 - at.y()));
}

void ContainerView::startDrag(Qt::DropActions) {
  // Drags start in mouseMoveEvent through IDMHandler; Qt's own item drag is
  // not used.
}

void ContainerView::paintEvent(QPaintEvent* event) {
  QListWidget::paintEvent(event);
  if (dropHighlight_) {
    QPainter painter(viewport());
    QPen pen(palette().color(QPalette::Highlight), 2);
    painter.setPen(pen);
    painter.drawRect(viewport()->rect().adjusted(1, 1, -1, -1));
  }
}
