/*
 * Ties each window object to one QWidget and keeps the two lifetimes in step. Two shared tables
 * carry the state: registry() leads from a widget to its window, and liveWindows() holds the
 * objects whose destruction has not begun, so a pointer can be tested before it is used. A window
 * loses its widget by one of two paths: destroyWindow() when the layer starts it, widgetGone()
 * when Qt deletes the widget first. Both take the widget out of the registry before the window's
 * own callbacks run. Child rectangles are kept, and the tracker applies them again at each resize
 * of the parent.
 */
#include "IWindow.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "IEvent.h"
#include "IFont.h"
#include "IFrameEvent.h"
#include "IFrameWindow.h"
#include "IHandler.h"
#include "ApplicationPrivate.h"
#include "Conversions.h"
#include "WindowTracker.h"

namespace {

std::unordered_map<const QWidget*, IWindow*>& registry() {
  static std::unordered_map<const QWidget*, IWindow*> map;
  return map;
}

std::unordered_set<const IWindow*>& liveWindows() {
  static std::unordered_set<const IWindow*> set;
  return set;
}

// The desktop: no widget of its own; its size is the screen's.
class IDesktopWindow : public IWindow {
public:
  // Has no widget, so isValid() is false and a window created with the desktop as parent stays
  // top-level.
  IDesktopWindow() = default;
  ISize size() const override { return layer::desktopSize(); }
  IRectangle rect() const override { return IRectangle(IPoint(0, 0), layer::desktopSize()); }
  IWindow& moveTo(const IPoint&) override { return *this; }
  IWindow& sizeTo(const ISize&) override { return *this; }
  IWindow& moveSizeTo(const IRectangle&) override { return *this; }
};

}  // namespace

// Compares the pointer only and does not follow it, so it may be asked about an object that is
// already deleted.
bool layer::isLiveWindow(const IWindow* window) {
  return window && liveWindows().count(window) != 0;
}

// ---------------------------------------------------------------- tracker

WindowTracker::WindowTracker(IWindow* window, QObject* watched) : window_(window) {
  destroyed_ = QObject::connect(watched, &QObject::destroyed, this,
                                [this] { window_->widgetGone(); });
}

void WindowTracker::release() {
  // Without this, the layer's own delete of the widget would call back into widgetGone().
  QObject::disconnect(destroyed_);
  window_ = nullptr;
}

bool WindowTracker::eventFilter(QObject* watched, QEvent* event) {
  if (window_ && event->type() == QEvent::Resize) {
    // Qt sends the resize event after the new size is set, so placeChild() already reads the new
    // height. Children without a stored rectangle are left to their layout.
    for (auto& [widget, child] : registry()) {
      if (child->parent() == window_ && child->hasPlacement_) window_->placeChild(child);
    }
  }
  return QObject::eventFilter(watched, event);
}

// ---------------------------------------------------------------- IWindow

IWindow::IWindow() { liveWindows().insert(this); }

void IWindow::prepareDestruction() { liveWindows().erase(this); }

IWindow::~IWindow() {
  // Comes before destroyWindow(), which then neither calls windowDestroyed() on this
  // half-destroyed object nor deletes it a second time.
  liveWindows().erase(this);
  destroyWindow();
  // destroyWindow() returns at once for a window without a widget, so handlers still attached are
  // unlinked here.
  for (IHandler* handler : handlers_) {
    auto& list = handler->windows_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }
  handlers_.clear();
}

void IWindow::initialize(QWidget* widget, unsigned long id, IWindow* parent, IWindow* owner) {
  widget_ = widget;
  id_ = id;
  parent_ = parent;
  owner_ = owner;
  registry()[widget] = this;
  if (parent && parent->isValid() && !widget->parentWidget())
    widget->setParent(parent->childContainer());
  tracker_ = new WindowTracker(this, widget);
  widget->installEventFilter(tracker_);
  // The inner area can change size apart from the widget, so it is watched too. childContainer()
  // is virtual: a derived class must have its container ready before it calls initialize().
  if (childContainer() != widget) childContainer()->installEventFilter(tracker_);
  // Comes last, so that the parent finds the child registered and inside its container. The style
  // and rectangle of initializeChild() are applied only afterwards.
  if (parent && parent->isValid()) parent->childAdded(this);
}

void IWindow::initializeChild(QWidget* widget, unsigned long id, IWindow* parent, IWindow* owner,
                              const IRectangle& rect, const Style& style) {
  layer::ensureApplication();
  initialize(widget, id, parent, owner ? owner : parent);
  // A widget that takes no focus by nature gets it only through tabStop; one that does is reduced
  // to focus by click when the bit is missing.
  if (style.contains(tabStop)) widget->setFocusPolicy(Qt::StrongFocus);
  else if (widget->focusPolicy() != Qt::NoFocus) widget->setFocusPolicy(Qt::ClickFocus);
  if (style.contains(disabled)) widget->setEnabled(false);
  if (!rect.isEmpty()) moveSizeTo(rect);
  // Done after placing, so the window does not appear at a wrong spot first. The explicit false
  // also keeps Qt from showing the child together with its parent.
  widget->setVisible(style.contains(visible));
}

IWindow& IWindow::enableTabStop(bool tabStopOn) {
  // A widget that refuses focus altogether is left so, whatever is asked.
  if (!widget_ || widget_->focusPolicy() == Qt::NoFocus) return *this;
  widget_->setFocusPolicy(tabStopOn ? Qt::StrongFocus : Qt::ClickFocus);
  return *this;
}

bool IWindow::isTabStop() const { return widget_ && widget_->focusPolicy() == Qt::StrongFocus; }

IWindow& IWindow::setOwner(IWindow* owner) {
  owner_ = owner;
  return *this;
}

void IWindow::childAdded(IWindow*) {}
void IWindow::childRemoved(IWindow*) {}

QWidget* IWindow::childContainer() const { return widget_; }

IWindow* IWindow::windowFor(const QWidget* w) {
  auto it = registry().find(w);
  return it == registry().end() ? nullptr : it->second;
}

IWindow* IWindow::windowAt(const QWidget* w) {
  for (; w; w = w->parentWidget()) {
    if (IWindow* window = windowFor(w)) return window;
  }
  return nullptr;
}

// Climbs by parent, not by owner, so an owned frame finds itself and not the frame that owns it.
IFrameWindow* IWindow::frameWindow() const {
  for (const IWindow* w = this; w; w = w->parent()) {
    if (w->isFrameWindow()) return static_cast<IFrameWindow*>(const_cast<IWindow*>(w));
  }
  return nullptr;
}

IWindow* IWindow::desktopWindow() {
  static IDesktopWindow desktop;
  return &desktop;
}

IWindow& IWindow::show(bool visibleNow) {
  if (widget_) widget_->setVisible(visibleNow);
  return *this;
}

bool IWindow::isVisible() const { return widget_ && widget_->isVisible(); }

IWindow& IWindow::enable(bool enabled) {
  if (widget_) widget_->setEnabled(enabled);
  return *this;
}

bool IWindow::isEnabled() const { return widget_ && widget_->isEnabled(); }

IWindow& IWindow::setFocus() {
  if (widget_) {
    // A hidden top-level window is not activated; Qt remembers the focus widget and uses it once
    // the window becomes active.
    if (QWidget* top = widget_->window(); top->isVisible()) top->activateWindow();
    widget_->setFocus(Qt::OtherFocusReason);
  }
  return *this;
}

bool IWindow::hasFocus() const {
  if (!widget_) return false;
  // Asks the focus widget of this top-level window, so the answer can be true while another window
  // is active. A focused child widget counts as well.
  QWidget* focus = widget_->window()->focusWidget();
  return focus && (focus == widget_ || widget_->isAncestorOf(focus));
}

IWindow& IWindow::refresh() {
  if (widget_) widget_->repaint();
  return *this;
}

IWindow& IWindow::setAutoDeleteObject(bool autoDelete) {
  autoDelete_ = autoDelete;
  return *this;
}

IWindow& IWindow::setFont(const IFont& font) {
  if (widget_) widget_->setFont(font.qtFont());
  return *this;
}

IFont IWindow::font() const { return IFont(this); }

ISize IWindow::size() const {
  if (!widget_) return ISize();
  return ISize(widget_->width(), widget_->height());
}

IRectangle IWindow::rect() const {
  if (!widget_) return IRectangle();
  if (widget_->isWindow()) return layer::fromScreen(widget_->frameGeometry());
  QWidget* p = widget_->parentWidget();
  return layer::fromQtRect(widget_->geometry(), p ? p->height() : 0);
}

IWindow& IWindow::moveTo(const IPoint& lowerLeft) {
  IRectangle r = rect();
  return moveSizeTo(IRectangle(lowerLeft, r.size()));
}

// The y axis points up, so the lower edge moves: a rectangle from (10, 20) to (110, 70) sized to
// 50 by 30 becomes (10, 40) to (60, 70).
IWindow& IWindow::sizeTo(const ISize& size) {
  IRectangle r = rect();
  // Keep the upper left corner where it is, as the toolkit does.
  return moveSizeTo(IRectangle(r.minX(), r.maxY() - size.height(), r.minX() + size.width(), r.maxY()));
}

IWindow& IWindow::moveSizeTo(const IRectangle& r) {
  if (!widget_) return *this;
  if (widget_->isWindow()) {
    widget_->setGeometry(layer::toScreen(r));
    return *this;
  }
  // Stored before placing, because placeChild() reads it now and again at each later resize.
  placement_ = r;
  hasPlacement_ = true;
  if (parent_ && parent_->isValid()) parent_->placeChild(this);
  else if (QWidget* p = widget_->parentWidget()) widget_->setGeometry(layer::toQtRect(r, p->height()));
  return *this;
}

void IWindow::placeChild(IWindow* child) {
  if (!child->widget_ || !child->hasPlacement_) return;
  QWidget* p = child->widget_->parentWidget();
  if (!p) return;
  // The distance to the parent's lower edge stays fixed: with y from 20 to 50, the Qt top is 150
  // in a parent 200 high and 210 once it is 260 high.
  child->widget_->setGeometry(layer::toQtRect(child->placement_, p->height()));
}

bool IWindow::dispatch(IEvent& event) {
  if (handlers_.empty()) return false;
  // Handlers may attach or detach others while they run, so the loop walks a copy and checks below
  // that each one is still attached.
  std::vector<IHandler*> handlers = handlers_;
  for (auto it = handlers.rbegin(); it != handlers.rend(); ++it) {
    if (!layer::isLiveWindow(this)) return true;  // the window went away: nothing more to do
    if (std::find(handlers_.begin(), handlers_.end(), *it) == handlers_.end()) continue;
    event.setWindow(this);
    try {
      if ((*it)->dispatchHandlerEvent(event)) return true;
    } catch (const std::exception& error) {
      // Qt cannot carry an exception through its event loop: the failure is
      // reported here and the event ends. A close request still closes the
      // frame, so that a file that cannot be written never keeps the learner
      // from leaving.
      layer::reportFailure(this, error.what());
      // False for a frame event lets its default action go on; any other event counts as handled.
      return dynamic_cast<IFrameEvent*>(&event) == nullptr;
    }
  }
  return false;
}

// Called when Qt destroyed the widget without the layer's destroyWindow.
void IWindow::widgetGone() {
  if (!widget_) return;
  // Qt emits destroyed() late in the widget's destruction, so the pointer serves only as a key
  // here.
  registry().erase(widget_);
  widget_ = nullptr;
  if (tracker_) {
    tracker_->release();
    // This runs inside a slot that belongs to the tracker, so deleting it at once would destroy
    // the running lambda.
    tracker_->deleteLater();
    tracker_ = nullptr;
  }
  if (parent_ && layer::isLiveWindow(parent_)) parent_->childRemoved(this);
  for (IHandler* handler : handlers_) {
    auto& list = handler->windows_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }
  handlers_.clear();
  windowDestroyed();
  if (autoDelete_ && layer::isLiveWindow(this)) delete this;
}

void IWindow::destroyWindow() {
  if (!widget_) return;
  // Turns null if the widget dies on the way, which makes the later delete harmless.
  QPointer<QWidget> top = widget_;

  // The windows of this tree: this one and those whose widgets lie inside it
  // (frames they own are separate top-level widgets, not inside).
  auto collectTree = [this]() {
    std::vector<IWindow*> tree;
    for (auto& [w, window] : registry()) {
      if (window == this) continue;
      if (widget_->isAncestorOf(w)) tree.push_back(window);
    }
    return tree;
  };

  // First the frames owned by a window of the tree, the deepest owners last.
  for (;;) {
    std::vector<IWindow*> tree = collectTree();
    tree.push_back(this);
    std::unordered_set<IWindow*> members(tree.begin(), tree.end());
    IWindow* ownedFrame = nullptr;
    // The scan starts afresh for each frame, because destroying one changes the registry and can
    // take further windows with it.
    for (auto& [w, window] : registry()) {
      if (window->isFrameWindow() && window != this && members.count(window->owner_) &&
          !members.count(window)) {
        ownedFrame = window;
        break;
      }
    }
    if (!ownedFrame) break;
    ownedFrame->destroyWindow();
    if (!widget_) return;  // destroyed by a destructor on the way
  }

  // Parents before children, in creation order where Qt keeps it.
  std::vector<IWindow*> tree{this};
  for (QWidget* child : widget_->findChildren<QWidget*>()) {
    // isAncestorOf() is false for a separate top-level widget, even if it is a Qt child. Qt
    // deletes such a widget with this one, and its own tracker then reports it.
    if (IWindow* window = windowFor(child); window && widget_->isAncestorOf(child)) tree.push_back(window);
  }
  // The whole tree is detached before any widget is deleted, so no lookup during the deletion can
  // reach a dying widget.
  for (IWindow* window : tree) {
    registry().erase(window->widget_);
    window->widget_ = nullptr;
    if (window->tracker_) {
      window->tracker_->release();
      delete window->tracker_;
      window->tracker_ = nullptr;
    }
  }
  std::unordered_set<IWindow*> members(tree.begin(), tree.end());
  // Only the top of the tree is reported; the parents of the other windows are going away
  // themselves.
  if (parent_ && layer::isLiveWindow(parent_) && !members.count(parent_)) parent_->childRemoved(this);
  for (IWindow* window : tree) {
    for (IHandler* handler : window->handlers_) {
      auto& list = handler->windows_;
      list.erase(std::remove(list.begin(), list.end(), window), list.end());
    }
    window->handlers_.clear();
  }
  delete top.data();
  // Each window is told before any is deleted. Both loops test for life again, since a callback or
  // a destructor may already have deleted another window of the tree.
  for (IWindow* window : tree) {
    if (layer::isLiveWindow(window)) window->windowDestroyed();
  }
  for (IWindow* window : tree) {
    if (layer::isLiveWindow(window) && window->autoDelete_) delete window;
  }
}
