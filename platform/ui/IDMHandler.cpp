/*
 * Carries objects from one container to another by mouse, inside one process. startDrag keeps the
 * items in the shared session() and puts only the session's number into the mime data for
 * matching; acceptsDrag and drop compare that number to find the items again, and deliver then
 * runs the drop actions in order. performDrop uses the same sourceItems and deliver but leaves the
 * session alone. Providers registered for a window can replace the items made at either end.
 */
#include "IDMHandler.h"

#include <QApplication>
#include <QDrag>
#include <QFontMetrics>
#include <QMimeData>
#include <QPainter>
#include <QPalette>
#include <QPointer>

#include <algorithm>
#include <map>

#include "DragItemProviderBase.h"
#include "ICnrCtl.h"
#include "ContainerView.h"
#include "ICurrentApplication.h"
#include "IDMCnrItem.h"
#include "IDMTargetDropEvent.h"
#include "Conversions.h"
#include "WindowTracker.h"

namespace {

const QString dragFormat = QStringLiteral("application/x-lexomire-drag-items");

// Holds plain pointers and owns nothing: an entry leaves through setItemProvider with null,
// through forget, or when its provider is destroyed.
std::map<const IWindow*, DragItemProviderBase*>& providers() {
  static std::map<const IWindow*, DragItemProviderBase*> registry;
  return registry;
}

// The drag in progress: its number (carried in the mime data, so that only
// this drag is accepted), its source and its items.
struct DragSession {
  // 0 means no drag; nextNumber starts at 1, so an idle session matches no real drag.
  quint64 number = 0;
  ICnrCtl* source = nullptr;
  std::vector<IDMItem::Handle> items;
};
DragSession& session() {
  static DragSession current;
  return current;
}
quint64 nextNumber = 1;

// Missing data, a foreign format and text that is no number all give 0, which acceptsDrag refuses.
quint64 numberOf(const QMimeData* data) {
  if (!data || !data->hasFormat(dragFormat)) return 0;
  return data->data(dragFormat).toULongLong();
}

// The picture under the pointer while dragging: the object's text, with the
// number of further items when there are several.
QPixmap dragPicture(const ICnrCtl* source, const ICnrObj* object, std::size_t count) {
  const QFont font = source->widget() ? source->widget()->font() : QApplication::font();
  const QFontMetrics metrics(font);
  QString text = layer::toQt(object->iconText().str());
  // Forty characters fit whole; 45 become the first 39 and an ellipsis, 40 again.
  if (text.size() > 40) text = text.left(39) + QChar(0x2026);
  if (count > 1) text += QStringLiteral("  +%1").arg(count - 1);
  const int width = metrics.horizontalAdvance(text) + 16;
  const int height = metrics.height() + 8;
  QPixmap pixmap(width, height);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing, true);
  const QPalette colors = QApplication::palette();
  QColor fill = colors.color(QPalette::Highlight);
  fill.setAlpha(210);
  painter.setPen(Qt::NoPen);
  painter.setBrush(fill);
  painter.drawRoundedRect(QRectF(0.5, 0.5, width - 1, height - 1), 4, 4);
  painter.setPen(colors.color(QPalette::HighlightedText));
  painter.setFont(font);
  painter.drawText(QRect(0, 0, width, height), Qt::AlignCenter, text);
  return pixmap;
}

}  // namespace

// Items.

IDMItem::IDMItem(IWindow* sourceWindow) : sourceWindow_(sourceWindow) {}
IDMItem::IDMItem(const Handle& dragged) : sourceWindow_(dragged ? dragged->sourceWindow() : nullptr) {}
IDMItem::~IDMItem() = default;
bool IDMItem::targetDrop(IDMTargetDropEvent&) { return false; }

IDMCnrItem::IDMCnrItem(ICnrCtl* container, ICnrObj* object)
    : IDMItem(container), container_(container), object_(object),
      alive_(object ? object->lifeToken() : std::weak_ptr<int>()) {}

// A dragged item of another class leaves alive_ empty, so object() answers null and targetDrop
// answers false.
IDMCnrItem::IDMCnrItem(const IDMItem::Handle& dragged) : IDMItem(dragged) {
  if (auto* item = dynamic_cast<IDMCnrItem*>(dragged.get())) {
    container_ = item->container_;
    object_ = item->object_;
    alive_ = item->alive_;
  }
}

IDMCnrItem::~IDMCnrItem() = default;

ICnrObj* IDMCnrItem::object() const { return alive_.expired() ? nullptr : object_; }

// Moves the object rather than copying it. A drop on the container it came from, or of an object
// whose life token has expired, answers false and changes nothing. The source may be gone by now,
// so its pointer is checked before it is used.
bool IDMCnrItem::targetDrop(IDMTargetDropEvent& event) {
  auto* target = dynamic_cast<ICnrCtl*>(event.targetWindow());
  ICnrObj* carried = object();
  if (!target || !carried || target == container_) return false;
  if (container_ && layer::isLiveWindow(container_)) container_->removeObject(carried);
  target->addObject(carried);
  return true;
}

// Dragging a selected object takes the whole selection, dragging an unselected one takes it alone:
// with A and B selected, a drag from A carries both, a drag from C only C.
std::vector<IDMItem::Handle> IDMCnrItem::containerItems(ICnrCtl* container, ICnrObj* object) {
  std::vector<IDMItem::Handle> items;
  if (!container || !object || !container->containsObject(object)) return items;
  if (!container->isSelected(object)) {
    items.push_back(std::make_shared<IDMCnrItem>(container, object));
    return items;
  }
  for (ICnrObj* selected : container->selectedObjects()) {
    items.push_back(std::make_shared<IDMCnrItem>(container, selected));
  }
  return items;
}

// Providers.

DragItemProviderBase::~DragItemProviderBase() {
  auto& registry = providers();
  for (auto it = registry.begin(); it != registry.end();) {
    it = it->second == this ? registry.erase(it) : std::next(it);
  }
}

std::vector<IDMItem::Handle> DragItemProviderBase::makeSourceItems(ICnrCtl* container,
                                                                   ICnrObj* object) {
  return IDMCnrItem::containerItems(container, object);
}

IDMItem::Handle DragItemProviderBase::makeTargetItem(const IDMItem::Handle& dragged) {
  return dragged;
}

// The handler.

void IDMHandler::enableDragFrom(ICnrCtl* container, bool enable) {
  if (container) container->dragSource_ = enable;
}

void IDMHandler::enableDropOn(ICnrCtl* container, bool enable) {
  if (!container) return;
  container->dropTarget_ = enable;
  if (ContainerView* view = container->view()) {
    view->setAcceptDrops(enable);
    view->viewport()->setAcceptDrops(enable);
  }
}

void IDMHandler::setItemProvider(IWindow* window, DragItemProviderBase* provider) {
  if (!window) return;
  if (provider)
    providers()[window] = provider;
  else
    providers().erase(window);
}

DragItemProviderBase* IDMHandler::itemProvider(const IWindow* window) {
  const auto it = providers().find(window);
  return it == providers().end() ? nullptr : it->second;
}

// Only compares addresses, so it can run while the window is being destroyed. Resetting the
// session makes a later drop of that drag fail in acceptsDrag.
void IDMHandler::forget(const IWindow* window) {
  providers().erase(window);
  if (session().source == window) session() = DragSession{};
}

std::vector<IDMItem::Handle> IDMHandler::sourceItems(ICnrCtl* container, ICnrObj* object) {
  if (!container || !container->isDragSource() || !object) return {};
  if (DragItemProviderBase* provider = itemProvider(container)) {
    return provider->makeSourceItems(container, object);
  }
  return IDMCnrItem::containerItems(container, object);
}

// Answers how many drop actions succeeded. Skipped items still count in the numbering: if the
// provider gives null for the second of three, the others see index 0 and 2 of 3.
int IDMHandler::deliver(ICnrCtl* target, const std::vector<IDMItem::Handle>& items,
                        const IPoint& position) {
  int dropped = 0;
  const unsigned long count = static_cast<unsigned long>(items.size());
  for (unsigned long i = 0; i < count; ++i) {
    // An earlier item's action may have destroyed the target or changed its provider, so both are
    // looked up afresh for each item.
    if (!layer::isLiveWindow(target) || !target->isValid()) break;
    DragItemProviderBase* provider = itemProvider(target);
    IDMItem::Handle targetItem = provider ? provider->makeTargetItem(items[i]) : items[i];
    if (!targetItem) continue;
    IDMTargetDropEvent event(target, position, i, count);
    if (targetItem->targetDrop(event)) ++dropped;
  }
  return dropped;
}

int IDMHandler::performDrop(ICnrCtl* source, ICnrObj* object, ICnrCtl* target,
                            const IPoint& position) {
  if (!target || !target->isDropTarget()) return -1;
  const std::vector<IDMItem::Handle> items = sourceItems(source, object);
  if (items.empty()) return -1;
  return deliver(target, items, position);
}

void IDMHandler::startDrag(ICnrCtl* source, ICnrObj* object) {
  ContainerView* view = source ? source->view() : nullptr;
  if (!view) return;
  std::vector<IDMItem::Handle> items = sourceItems(source, object);
  if (items.empty()) return;
  DragSession& current = session();
  current.number = nextNumber++;
  current.source = source;
  current.items = std::move(items);

  source->setSourceEmphasis(object, true);
  auto* data = new QMimeData;
  data->setData(dragFormat, QByteArray::number(current.number));
  data->setText(layer::toQt(object->iconText().str()));
  auto* drag = new QDrag(view);
  drag->setMimeData(data);
  const QPixmap picture = dragPicture(source, object, current.items.size());
  drag->setPixmap(picture);
  // A negative x puts the picture 12 pixels to the right of the pointer, centred on it vertically.
  drag->setHotSpot(QPoint(-12, picture.height() / 2));
  // exec runs an event loop in which the view can be destroyed or drop can reset the session, so
  // the guard and the number are taken before it.
  QPointer<ContainerView> guard = view;
  const quint64 number = current.number;
  drag->exec(Qt::MoveAction, Qt::MoveAction);
  // After a drop the session is already empty and its number 0; a cancelled drag still matches and
  // is cleared here, and a newer one is left alone.
  if (session().number == number) session() = DragSession{};
  if (guard && layer::isLiveWindow(source) && source->containsObject(object)) {
    source->setSourceEmphasis(object, false);
  }
}

bool IDMHandler::acceptsDrag(ICnrCtl* target, const QMimeData* data) {
  if (!target || !target->isDropTarget()) return false;
  const quint64 number = numberOf(data);
  // Between drags the session's number is 0 too, so 0 has to be refused before comparing.
  return number != 0 && number == session().number && !session().items.empty();
}

void IDMHandler::drop(ICnrCtl* target, const QMimeData* data, const IPoint& position) {
  if (!acceptsDrag(target, data)) return;
  // The copied handles keep the items alive until the posted request runs; copying must come
  // before the reset, which empties the list.
  std::vector<IDMItem::Handle> items = session().items;
  session() = DragSession{};
  // The drop actions run after the drag has ended: they may ask questions.
  ICurrentApplication::current().postRequest([target, items, position] {
    if (layer::isLiveWindow(target)) deliver(target, items, position);
  });
}
