/*
 * Keeps a vector of object pointers and a Qt list widget in step: the object at index i is shown
 * by row i, and lookups between objects and items go through that index. Adding, removing and
 * sorting therefore change both sides, while cursor, selection and source emphasis live only in
 * the widget and are read back from it. Requests from the view become events dispatched to the
 * handlers. An object may sit in several containers, so its list of holders and its removed-from
 * mark decide which container deletes it. Once the window is destroyed the widget pointer is null.
 */
#include "ICnrCtl.h"

#include <map>
#include <tuple>

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QPointer>

#include <algorithm>
#include <map>

#include "ContainerObjectIterator.h"
#include "ICnrEnterEvent.h"
#include "ICnrHelpEvent.h"
#include "ICnrMenuEvent.h"
#include "ContainerView.h"
#include "IDMHandler.h"
#include "IHelpWindow.h"
#include "IResources.h"
#include "ApplicationPrivate.h"
#include "Conversions.h"

namespace {

ICnrCtl::Style& defaultStyle() {
  static ICnrCtl::Style style = IWindow::visible | ICnrCtl::singleSelection;
  return style;
}

ICnrCtl::Attribute& defaultAttributes() {
  static ICnrCtl::Attribute attributes = ICnrCtl::iconView;
  return attributes;
}

// Byte-wise text comparison with optional case folding of ASCII letters.
char fold(char c, bool caseSensitive) {
  return (!caseSensitive && c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Compares in place, without copying. The length check comes first so that no index runs past the
// end: "cde" at position 2 of "abcd" needs 5 characters of 4 and fails. An empty needle matches at
// every position up to the end.
bool equalAt(const std::string& haystack, std::size_t at, const std::string& needle,
             bool caseSensitive) {
  if (at + needle.size() > haystack.size()) return false;
  for (std::size_t i = 0; i < needle.size(); ++i) {
    if (fold(haystack[at + i], caseSensitive) != fold(needle[i], caseSensitive)) return false;
  }
  return true;
}

// The pointer image drawn into a pixmap of exactly size, scaled to fit.
// Each image is scaled once for each size: the objects that show the same
// icon share it.
QIcon iconPixmap(unsigned long iconId, const ISize& size) {
  if (iconId == 0 || !IResources::instance().hasPointer(iconId)) return QIcon();
  const QImage image = IResources::instance().pointerImage(iconId);
  if (image.isNull() || size.width() <= 0 || size.height() <= 0) return QIcon();
  const QSize box(static_cast<int>(size.width()), static_cast<int>(size.height()));
  // Keyed by the image itself, so that an image added again under the same
  // id is scaled anew.
  static std::map<std::tuple<qint64, int, int>, QIcon> scaledIcons;
  const auto key = std::make_tuple(image.cacheKey(), box.width(), box.height());
  if (auto it = scaledIcons.find(key); it != scaledIcons.end()) return it->second;
  const QImage scaled = image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  QPixmap pixmap(box);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  // Centres the scaled image, since keeping the aspect ratio can leave a gap: 64 x 32 in a 32 x 32
  // box scales to 32 x 16 and is drawn at (0, 8).
  painter.drawImage((box.width() - scaled.width()) / 2, (box.height() - scaled.height()) / 2,
                    scaled);
  painter.end();
  // Bounds the cache by dropping it whole: at 257 entries the next new icon empties it first.
  // Icons already set on items stay valid, because QIcon shares its data by reference count.
  if (scaledIcons.size() > 256) scaledIcons.clear();
  return scaledIcons[key] = QIcon(pixmap);
}

}  // namespace

ICnrCtl::Style ICnrCtl::currentDefaultStyle() { return defaultStyle(); }
void ICnrCtl::setDefaultStyle(const Style& style) { defaultStyle() = style; }
ICnrCtl::Attribute ICnrCtl::currentDefaultAttributes() { return defaultAttributes(); }
void ICnrCtl::setDefaultAttributes(const Attribute& attributes) { defaultAttributes() = attributes; }

ICnrCtl::ICnrCtl(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rect,
                 const Style& style, const Attribute& attributes)
    : style_(style) {
  layer::ensureApplication();
  view_widget_ = new ContainerView(this, nullptr);
  if (style.contains(multipleSelection)) {
    view_widget_->setSelectionMode(QAbstractItemView::MultiSelection);
  } else if (style.contains(extendedSelection)) {
    view_widget_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  } else {
    view_widget_->setSelectionMode(QAbstractItemView::SingleSelection);
  }
  initialize(view_widget_, id, parent, owner);
  if (attributes.contains(flowedNameView))
    view_ = View::flowedName;
  else if (attributes.contains(flowedTextView))
    view_ = View::flowedText;
  else
    view_ = View::icon;
  applyView();
  if (!rect.isEmpty()) moveSizeTo(rect);
  if (!style.contains(IWindow::visible)) view_widget_->hide();
  IHelpWindow::installHelpKey();
}

ICnrCtl::~ICnrCtl() {
  deleteOwnedObjects();
  IDMHandler::forget(this);
}

void ICnrCtl::windowDestroyed() {
  // Cleared first so that deleteOwnedObjects and anything it triggers no longer touch the widget.
  view_widget_ = nullptr;
  deleteOwnedObjects();
  IDMHandler::forget(this);
}

bool ICnrCtl::isMultipleSelection() const {
  return style_.contains(multipleSelection) || style_.contains(extendedSelection);
}

int ICnrCtl::indexOf(const ICnrObj* object) const {
  const auto it = std::find(objects_.begin(), objects_.end(), object);
  return it == objects_.end() ? -1 : static_cast<int>(it - objects_.begin());
}

QListWidgetItem* ICnrCtl::itemFor(const ICnrObj* object) const {
  const int index = indexOf(object);
  if (index < 0 || !view_widget_) return nullptr;
  return view_widget_->item(index);
}

ICnrObj* ICnrCtl::objectFor(const QListWidgetItem* item) const {
  if (!item || !view_widget_) return nullptr;
  const int row = view_widget_->row(item);
  return row >= 0 && row < static_cast<int>(objects_.size()) ? objects_[row] : nullptr;
}

bool ICnrCtl::containsObject(const ICnrObj* object) const { return indexOf(object) >= 0; }

void ICnrCtl::updateIcon(QListWidgetItem* item, const ICnrObj* object) {
  item->setIcon(iconPixmap(object->iconId(), iconSize_));
}

ICnrCtl& ICnrCtl::addObject(const ICnrObj* newObject, ICnrObj*) {
  auto* object = const_cast<ICnrObj*>(newObject);
  if (!object || containsObject(object)) return *this;
  // An object coming back to the container that removed it leaves the deletion list, so that it is
  // never in both objects_ and removed_ and deleted twice. A mark set by another container stays.
  if (object->removedFrom_ == this) {
    removed_.erase(std::remove(removed_.begin(), removed_.end(), object), removed_.end());
    object->removedFrom_ = nullptr;
  }
  objects_.push_back(object);
  object->holders_.push_back(this);
  if (view_widget_) {
    auto* item = new QListWidgetItem(layer::toQt(object->iconText().str()));
    updateIcon(item, object);
    view_widget_->addItem(item);
  }
  return *this;
}

// Drops the links between the object and this container without deleting the object. The row is
// taken out at the index found before the erase; takeItem hands the item back to the caller, hence
// the delete.
void ICnrCtl::forget(ICnrObj* object) {
  const int index = indexOf(object);
  if (index >= 0) {
    objects_.erase(objects_.begin() + index);
    if (view_widget_) delete view_widget_->takeItem(index);
  }
  removed_.erase(std::remove(removed_.begin(), removed_.end(), object), removed_.end());
  if (object->removedFrom_ == this) object->removedFrom_ = nullptr;
  auto& holders = object->holders_;
  holders.erase(std::remove(holders.begin(), holders.end(), this), holders.end());
}

ICnrCtl& ICnrCtl::removeObject(ICnrObj* object, IBase::Boolean fromAllContainers) {
  if (!object) return *this;
  if (fromAllContainers) {
    // Works on a copy because each removeObject call erases its container from the object's own
    // holders_ list.
    const std::vector<ICnrCtl*> holders = object->holders_;
    for (ICnrCtl* container : holders) container->removeObject(object, false);
    return *this;
  }
  if (!containsObject(object)) return *this;
  forget(object);
  // Comes after forget, which would otherwise wipe the new entry. One container at a time has the
  // object on its deletion list: the first to remove it with deletion on sets the mark, and later
  // removals elsewhere leave it alone.
  if (deleteObjects_ && !object->removedFrom_) {
    removed_.push_back(object);
    object->removedFrom_ = this;
  }
  return *this;
}

ICnrCtl& ICnrCtl::setDeleteObjectsWhenDestroyed(bool deleteObjects) {
  deleteObjects_ = deleteObjects;
  return *this;
}

// Both lists are swapped into locals first, so a destructor that calls back finds this container
// already empty. Links to this container are then cleared on all the objects before the first is
// deleted, since the tests at the end read them. With an object held by A and B, both set to
// delete, A leaves it because holders_ still has B; when B goes, holders_ is empty and the object
// is deleted.
void ICnrCtl::deleteOwnedObjects() {
  std::vector<ICnrObj*> held;
  held.swap(objects_);
  std::vector<ICnrObj*> removed;
  removed.swap(removed_);
  if (view_widget_) view_widget_->clear();
  for (ICnrObj* object : held) {
    auto& holders = object->holders_;
    holders.erase(std::remove(holders.begin(), holders.end(), this), holders.end());
  }
  for (ICnrObj* object : removed) {
    if (object->removedFrom_ == this) object->removedFrom_ = nullptr;
  }
  if (!deleteObjects_) return;
  for (ICnrObj* object : held) {
    // An object marked as removed from another container is left to that one, which still has the
    // pointer in its removed_ list.
    if (object->holders_.empty() && !object->removedFrom_) delete object;
  }
  for (ICnrObj* object : removed) {
    if (object->holders_.empty() && !object->removedFrom_) delete object;
  }
}

void ICnrCtl::objectChanged(ICnrObj* object) {
  if (QListWidgetItem* item = itemFor(object)) {
    item->setText(layer::toQt(object->iconText().str()));
    updateIcon(item, object);
  }
}

// Views.

void ICnrCtl::applyView() {
  if (!view_widget_) return;
  ContainerView* v = view_widget_;
  v->setIconSize(QSize(static_cast<int>(iconSize_.width()), static_cast<int>(iconSize_.height())));
  v->setResizeMode(QListView::Adjust);
  v->setMovement(QListView::Static);
  v->setWrapping(true);
  if (view_ == View::icon) {
    v->setViewMode(QListView::IconMode);
    v->setFlow(QListView::LeftToRight);
    v->setWordWrap(true);
    v->setSpacing(6);
    const int textHeight = v->fontMetrics().height();
    // Cells leave room for two lines of text and are at least 84 wide: an icon width of 32 gives
    // 60 and so 84, a width of 64 gives 92.
    const int width = std::max<int>(static_cast<int>(iconSize_.width()) + 28, 84);
    v->setGridSize(QSize(width, static_cast<int>(iconSize_.height()) + 2 * textHeight + 14));
    v->setShowIcons(true);
  } else {
    v->setViewMode(QListView::ListMode);
    v->setFlow(QListView::TopToBottom);
    v->setWordWrap(false);
    v->setGridSize(QSize());
    v->setSpacing(1);
    v->setShowIcons(view_ == View::flowedName);
  }
  v->doItemsLayout();
}

ICnrCtl& ICnrCtl::showFlowedNameView() {
  view_ = View::flowedName;
  applyView();
  return *this;
}

ICnrCtl& ICnrCtl::showFlowedTextView() {
  view_ = View::flowedText;
  applyView();
  return *this;
}

ICnrCtl& ICnrCtl::showIconView() {
  view_ = View::icon;
  applyView();
  return *this;
}

ICnrCtl& ICnrCtl::setIconSize(const ISize& size) {
  // Each side is held to 1..512 by itself, so 0 x 1000 becomes 1 x 512 and iconPixmap never gets
  // an empty box from here.
  iconSize_ = ISize(std::clamp<long>(size.width(), 1, 512), std::clamp<long>(size.height(), 1, 512));
  if (view_widget_) {
    for (std::size_t i = 0; i < objects_.size(); ++i) {
      updateIcon(view_widget_->item(static_cast<int>(i)), objects_[i]);
    }
  }
  applyView();
  return *this;
}

ICnrCtl& ICnrCtl::arrangeIconView() {
  if (view_widget_) view_widget_->doItemsLayout();
  return *this;
}

// Cursor, selection, emphasis.

ICnrObj* ICnrCtl::cursoredObject() const {
  if (!view_widget_) return nullptr;
  return objectFor(view_widget_->currentItem());
}

ICnrCtl& ICnrCtl::setCursor(const ICnrObj* object) {
  if (!object && view_widget_) {
    // No object: no object has the cursor any more; the selection stays.
    view_widget_->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    return *this;
  }
  QListWidgetItem* item = itemFor(object);
  if (!item) return *this;
  const QModelIndex index = view_widget_->indexFromItem(item);
  // In multiple and extended selection the cursor moves alone; in single selection the selected
  // object has to follow it, so the old selection is replaced.
  view_widget_->selectionModel()->setCurrentIndex(
      index, isMultipleSelection() ? QItemSelectionModel::NoUpdate
                                   : QItemSelectionModel::ClearAndSelect);
  view_widget_->scrollToItem(item);
  return *this;
}

ICnrCtl& ICnrCtl::setSelected(const ICnrObj* object, bool selected) {
  QListWidgetItem* item = itemFor(object);
  if (!item) return *this;
  const QModelIndex index = view_widget_->indexFromItem(item);
  // Single selection clears the previous object here, since a plain Select through the selection
  // model would add to it. The cursor does not move in either branch.
  if (!isMultipleSelection() && selected) {
    view_widget_->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
  } else {
    view_widget_->selectionModel()->select(
        index, selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
  }
  return *this;
}

bool ICnrCtl::isSelected(const ICnrObj* object) const {
  QListWidgetItem* item = itemFor(object);
  return item && item->isSelected();
}

std::vector<ICnrObj*> ICnrCtl::selectedObjects() const {
  std::vector<ICnrObj*> selected;
  for (ICnrObj* object : objects_) {
    if (isSelected(object)) selected.push_back(object);
  }
  return selected;
}

ICnrCtl& ICnrCtl::setSourceEmphasis(const ICnrObj* object, bool on) {
  if (QListWidgetItem* item = itemFor(object)) item->setData(ContainerView::sourceEmphasisRole, on);
  return *this;
}

bool ICnrCtl::hasSourceEmphasis(const ICnrObj* object) const {
  QListWidgetItem* item = itemFor(object);
  return item && item->data(ContainerView::sourceEmphasisRole).toBool();
}

bool ICnrCtl::hasEmphasis(const ICnrObj* object, ICnrObj::Attribute attribute) const {
  switch (attribute) {
    case ICnrObj::none: return containsObject(object);
    // The null test matters when there is no cursor: null would otherwise equal the null
    // cursoredObject.
    case ICnrObj::cursored: return object && object == cursoredObject();
    case ICnrObj::selected: return isSelected(object);
    case ICnrObj::sourceEmphasis: return hasSourceEmphasis(object);
  }
  return false;
}

// Sorting and walks.

ICnrCtl& ICnrCtl::sort(const CompareFn& compare) {
  if (objects_.size() < 2) return *this;
  // Cursor, selection and emphasis are read before the sort, because they are looked up by row and
  // the rows match objects_ only until it is reordered. They also vanish with the items when the
  // widget is cleared.
  const ICnrObj* cursor = cursoredObject();
  const std::vector<ICnrObj*> selected = selectedObjects();
  std::vector<ICnrObj*> emphasized;
  for (ICnrObj* object : objects_) {
    if (hasSourceEmphasis(object)) emphasized.push_back(object);
  }
  std::stable_sort(objects_.begin(), objects_.end(), [&](ICnrObj* a, ICnrObj* b) {
    return compare.isEqual(a, b, this) < 0;
  });
  if (view_widget_) {
    const QSignalBlocker blocker(view_widget_);
    view_widget_->clear();
    for (ICnrObj* object : objects_) {
      auto* item = new QListWidgetItem(layer::toQt(object->iconText().str()));
      updateIcon(item, object);
      view_widget_->addItem(item);
    }
    for (ICnrObj* object : emphasized) setSourceEmphasis(object);
    if (cursor) setCursor(cursor);
    // In single selection setCursor has already selected the cursored object. In the other modes,
    // or without a cursor, it selected nothing, so the saved selection is put back here.
    if (isMultipleSelection() || !cursor) {
      view_widget_->clearSelection();
      for (ICnrObj* object : selected) setSelected(object);
    }
  }
  return *this;
}

ICnrCtl& ICnrCtl::sortByIconText(bool ascending) {
  class ByText : public CompareFn {
  public:
    explicit ByText(bool up) : up_(up) {}
    int isEqual(ICnrObj* a, ICnrObj* b, ICnrCtl*) const override {
      const int order = a->iconText().str().compare(b->iconText().str());
      // Negating leaves equal texts at 0, so they keep their order in a descending sort as well.
      return up_ ? order : -order;
    }

  private:
    bool up_;
  };
  return sort(ByText(ascending));
}

bool ICnrCtl::allObjectsDo(ContainerObjectIterator& iterator) {
  // Walks a copy so that a step may add or remove objects. Added ones are not visited, and removed
  // ones are recognised by address alone, without reading an object that may be gone.
  const std::vector<ICnrObj*> walk = objects_;
  for (ICnrObj* object : walk) {
    if (!containsObject(object)) continue;  // taken out by an earlier step
    if (!iterator.applyTo(object)) return false;
  }
  return true;
}

ICnrCtl& ICnrCtl::refresh(const ICnrObj* object) {
  if (!view_widget_) return *this;
  if (!object) {
    view_widget_->viewport()->update();
    return *this;
  }
  if (QListWidgetItem* item = itemFor(object)) {
    objectChanged(const_cast<ICnrObj*>(object));
    view_widget_->viewport()->update(view_widget_->visualItemRect(item));
  }
  return *this;
}

// Cursors.

ICnrCtl::ObjectCursor::ObjectCursor(const ICnrCtl& container, ICnrObj::Attribute attribute)
    : container_(container), attribute_(attribute) {}

bool ICnrCtl::ObjectCursor::matches(const ICnrObj* object) const {
  return container_.hasEmphasis(object, attribute_);
}

bool ICnrCtl::ObjectCursor::seekFrom(std::size_t index) {
  const auto& objects = container_.objects_;
  for (std::size_t i = index; i < objects.size(); ++i) {
    if (matches(objects[i])) {
      current_ = objects[i];
      return true;
    }
  }
  current_ = nullptr;
  return false;
}

bool ICnrCtl::ObjectCursor::setToFirst() { return seekFrom(0); }

bool ICnrCtl::ObjectCursor::setToNext() {
  // Only the position of the current object counts, not whether it still has the emphasis, so a
  // step may deselect it and the walk still goes on to the next.
  const int index = container_.indexOf(current_);
  if (index < 0) {
    current_ = nullptr;
    return false;
  }
  return seekFrom(static_cast<std::size_t>(index) + 1);
}

bool ICnrCtl::ObjectCursor::isValid() const {
  // Membership and emphasis are tested anew on each call, so current() answers null once the
  // object is deselected or taken out, although current_ itself stays.
  return current_ && container_.containsObject(current_) && matches(current_);
}

ICnrCtl::TextCursor::TextCursor(const ICnrCtl& container, const IString& text, bool caseSensitive,
                                bool prefix, bool exactLength)
    : container_(container),
      text_(text.str()),
      caseSensitive_(caseSensitive),
      prefix_(prefix),
      exactLength_(exactLength) {}

// exactLength is tested first and overrides prefix. For the search text "ab", the object text
// "abc" fails with exactLength but matches with prefix, and "cab" matches only when both are off.
bool ICnrCtl::TextCursor::matches(const IString& objectText) const {
  const std::string& object = objectText.str();
  if (exactLength_) return object.size() == text_.size() && equalAt(object, 0, text_, caseSensitive_);
  if (prefix_) return equalAt(object, 0, text_, caseSensitive_);
  if (text_.size() > object.size()) return false;
  for (std::size_t at = 0; at + text_.size() <= object.size(); ++at) {
    if (equalAt(object, at, text_, caseSensitive_)) return true;
  }
  return false;
}

bool ICnrCtl::TextCursor::seekFrom(std::size_t index) {
  const auto& objects = container_.objects_;
  for (std::size_t i = index; i < objects.size(); ++i) {
    if (matches(objects[i]->iconText())) {
      current_ = objects[i];
      return true;
    }
  }
  current_ = nullptr;
  return false;
}

bool ICnrCtl::TextCursor::setToFirst() { return seekFrom(0); }

bool ICnrCtl::TextCursor::setToNext() {
  const int index = container_.indexOf(current_);
  if (index < 0) {
    current_ = nullptr;
    return false;
  }
  return seekFrom(static_cast<std::size_t>(index) + 1);
}

bool ICnrCtl::TextCursor::isValid() const {
  return current_ && container_.containsObject(current_);
}

bool ICnrCtl::removeObjectAt(TextCursor& cursor) {
  // Fetched before invalidate, which makes current() answer null.
  ICnrObj* object = cursor.current();
  cursor.invalidate();
  if (!object) return false;
  removeObject(object);
  return true;
}

// Notifications from the view.

void ICnrCtl::openRequested(ICnrObj* object) {
  if (!object) return;
  ICnrEnterEvent event(this, object);
  dispatch(event);
}

void ICnrCtl::helpRequested() {
  ICnrHelpEvent event(this, cursoredObject());
  if (dispatch(event)) return;
  if (isValid()) IHelpWindow::showContextHelpFor(this);
}

bool ICnrCtl::menuRequested(ICnrObj* object, const IPoint& position) {
  ICnrMenuEvent event(this, object, position);
  const bool shown = dispatch(event);
  if (!view_widget_) return shown;
  // Source emphasis lasts as long as the menu is open.
  QPointer<ContainerView> view = view_widget_;
  // Captures a guarded pointer, since the menu can hide long after this method has returned and
  // the view may be gone by then. It clears all rows, so it need not know which objects were
  // marked.
  auto clear = [view] {
    if (!view) return;
    for (int i = 0; i < view->count(); ++i) {
      view->item(i)->setData(ContainerView::sourceEmphasisRole, false);
    }
  };
  // A menu opened by the handler is found as the active pop-up; with none open, the emphasis has
  // nothing to last for and is cleared at once.
  if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
    QObject::connect(menu, &QMenu::aboutToHide, view, clear);
  } else {
    clear();
  }
  return shown;
}

ICnrObj* ICnrCtl::objectAt(const IPoint& position) const {
  if (!view_widget_) return nullptr;
  // Container coordinates have y growing upwards from the bottom edge, while Qt's grows downwards:
  // in a view 200 high, y 0 becomes 199 and y 199 becomes 0.
  const QPoint qt(static_cast<int>(position.x()),
                  view_widget_->height() - 1 - static_cast<int>(position.y()));
  const QPoint inViewport = view_widget_->viewport()->mapFrom(view_widget_, qt);
  return objectFor(view_widget_->itemAt(inViewport));
}
