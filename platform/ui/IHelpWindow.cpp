/*
 * Chooses the help panel for a frame, control or menu item and shows it in a viewer window that is
 * created on first use. F1 enters through an event filter, which lets keyboard handlers go first
 * for controls and then calls the static help functions. Those pick a help window from a shared
 * list, look the id up in its help table and subtable, and fall back to general help. General and
 * keys help show a message when no panel is known. The list holds plain pointers, so the
 * constructor's build step and the destructor must keep it in step with the living objects.
 */
#include "IHelpWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <vector>

#include "ICnrCtl.h"
#include "IFrameWindow.h"
#include "IHelpEvent.h"
#include "IHelpHandler.h"
#include "IHelpLibraries.h"
#include "HelpViewer.h"
#include "IResources.h"
#include "ApplicationFilter.h"
#include "ApplicationPrivate.h"
#include "ContainerAccess.h"
#include "Conversions.h"
#include "KeyFilter.h"
#include "WindowTracker.h"

struct IHelpWindow::Viewer {
  // The viewer is a Qt child of the frame's widget when the frame is live, so Qt may delete it
  // first. The QPointer then turns null and ensureViewer builds another.
  QPointer<HelpViewer> widget;
};

namespace {

// Every help window, the oldest first.
std::vector<IHelpWindow*>& helpWindows() {
  static std::vector<IHelpWindow*> all;
  return all;
}

const IHelpTableEntry* tableEntry(unsigned long table, unsigned long windowId) {
  if (!table || !IResources::instance().hasHelpTable(table)) return nullptr;
  for (const IHelpTableEntry& entry : IResources::instance().helpTable(table)) {
    if (entry.windowId == windowId) return &entry;
  }
  return nullptr;
}

// Returns 0 for a missing subtable as well as a missing item, so callers treat panel 0 as no
// panel. The first matching entry wins.
unsigned long panelInSubtable(unsigned long subtable, unsigned long itemId) {
  if (!subtable || !IResources::instance().hasHelpSubtable(subtable)) return 0;
  for (const IHelpSubtableEntry& entry : IResources::instance().helpSubtable(subtable)) {
    if (entry.itemId == itemId) return entry.panel;
  }
  return 0;
}

const char* const itemIdProperty = "lexomireItemId";

// Closing one pop-up can make the one beneath it active, hence the loop. The limit of 16 keeps a
// pop-up that refuses to close from hanging the program.
void closePopUps() {
  for (int guard = 0; guard < 16; ++guard) {
    QWidget* popUp = QApplication::activePopupWidget();
    if (!popUp) break;
    popUp->close();
  }
}

// F1: the help of the menu item or control it is pressed on. On a control
// the keyboard handlers of its windows see the key first, as they see every
// other key; one that takes it leaves no help to show.
class HelpKeyFilter : public QObject {
public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // The keypad modifier is ignored, while F1 with Shift, Ctrl or Alt passes through as an
    // ordinary key.
    if (key->key() != Qt::Key_F1 || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
      return false;
    }
    // Qt can deliver a key to the native window object before the widget; letting that one pass
    // avoids handling the key twice.
    if (!watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    // The first receiver is the focus widget (or the popup menu); the key is
    // consumed there, so it never travels on to the parents.
    QAction* action = nullptr;
    QWidget* menuWidget = nullptr;
    if (auto* menu = qobject_cast<QMenu*>(widget)) {
      action = menu->activeAction();
      menuWidget = menu;
    } else if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
      action = bar->activeAction();
      menuWidget = bar;
    }
    if (menuWidget) {
      // With no active item, or one without an id, the key is swallowed and no help appears.
      if (!action || !action->property(itemIdProperty).isValid()) return true;
      const unsigned long itemId = action->property(itemIdProperty).toULongLong();
      // The id and window are fetched before the menus close, since closing may delete the menu
      // and its actions.
      IWindow* window = IWindow::windowAt(menuWidget);
      closePopUps();
      if (window) IHelpWindow::showMenuItemHelpFor(window, itemId);
      return true;
    }
    if (layer::offerKeyToHandlers(widget, key)) return true;
    IWindow* window = IWindow::windowAt(widget);
    if (!window || !IHelpWindow::helpWindowFor(window)) {
      // A container gets its help request even when no help window serves it. The cast of a null
      // window gives null, so a widget outside any window just ends here.
      if (auto* container = dynamic_cast<ICnrCtl*>(window)) {
        ContainerAccess::helpRequested(*container);
      }
      return true;  // the handlers have had the key already
    }
    if (auto* container = dynamic_cast<ICnrCtl*>(window)) {
      ContainerAccess::helpRequested(*container);
    } else {
      IHelpWindow::showContextHelpFor(window);
    }
    return true;
  }
};

}  // namespace

// Appends with a blank between: "a" followed by "b c" gives "a b c". Null and empty names change
// nothing.
IHelpWindow::Settings& IHelpWindow::Settings::addLibraries(const char* names) {
  if (names && *names) {
    if (!libraries_.empty()) libraries_ += ' ';
    libraries_ += names;
  }
  return *this;
}

IHelpWindow::IHelpWindow(const IResourceId& helpTable, IFrameWindow* frame) {
  build(helpTable.id(), frame);
}

IHelpWindow::IHelpWindow(const Settings& settings, IFrameWindow* frame) {
  // Must come first: the calls below use libraries_ and viewer_, which build creates. A title id
  // of 0 keeps the title set there.
  build(settings.helpTable(), frame);
  addLibraries(settings.libraries().c_str());
  if (settings.title()) setTitle(IResourceId(settings.title()));
}

void IHelpWindow::build(unsigned long table, IFrameWindow* frame) {
  layer::ensureApplication();
  table_ = table;
  frame_ = frame;
  libraries_ = std::make_unique<IHelpLibraries>();
  viewer_ = std::make_unique<Viewer>();
  title_ = "Help";
  helpWindows().push_back(this);
  installHelpKey();
}

IHelpWindow::~IHelpWindow() {
  auto& all = helpWindows();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
  // QPointer does not own its widget, so it is deleted by hand. This happens in the body, while
  // libraries_, to which the viewer was given a raw pointer, still exists.
  delete viewer_->widget.data();
}

IHelpWindow& IHelpWindow::addLibraries(const char* names) {
  libraries_->add(names);
  return *this;
}

std::string IHelpWindow::libraries() const {
  std::string list;
  for (const std::string& name : libraries_->names()) list += (list.empty() ? "" : " ") + name;
  return list;
}

IHelpWindow& IHelpWindow::setTitle(const IResourceId& titleId) {
  return setTitle(IResources::instance().string(titleId.id()).c_str());
}

IHelpWindow& IHelpWindow::setTitle(const char* title) {
  // Kept even without a viewer, because ensureViewer applies it later. Null becomes an empty
  // title.
  title_ = title ? title : "";
  if (viewer_->widget) viewer_->widget->setWindowTitle(layer::toQt(title_));
  return *this;
}

namespace {
// Places the viewer so that the whole window, decoration included, covers
// the rectangle; the decoration is taken to be that of the frame it serves.
void placeOnCover(QWidget* viewer, const IRectangle& cover, const QWidget* frame) {
  const QRect outer = layer::toScreen(cover);
  const QMargins decoration =
      frame && frame->windowHandle() ? frame->windowHandle()->frameMargins() : QMargins();
  // resize counts the content only, while move places the outer corner, so only the size loses the
  // margins. An outer 400 by 300 with margins of 5 left, right and below and 30 above leaves 390
  // by 265.
  viewer->resize(outer.marginsRemoved(decoration).size());
  viewer->move(outer.topLeft());
}
}  // namespace

IHelpWindow& IHelpWindow::setCoverPageSize(const IRectangle& rect) {
  cover_ = rect;
  // An empty rectangle returns later viewers to the default placement; an existing viewer stays
  // where it is.
  hasCover_ = !rect.isEmpty();
  if (viewer_->widget && hasCover_) placeOnCover(viewer_->widget, cover_, viewer_->widget->parentWidget());
  return *this;
}

HelpViewer* IHelpWindow::viewer() const { return viewer_->widget.data(); }

HelpViewer* IHelpWindow::ensureViewer() {
  if (viewer_->widget) return viewer_->widget;
  // frame_ may outlive its frame, so it is checked for being live before it is used. Without a
  // live frame the viewer has no parent.
  QWidget* parent = (frame_ && layer::isLiveWindow(frame_)) ? frame_->widget() : nullptr;
  auto* viewer = new HelpViewer(libraries_.get(), parent);
  // The window flag keeps the viewer a window of its own despite its parent. With delete-on-close
  // off, closing it only hides it and the next show reuses it.
  viewer->setWindowFlag(Qt::Window, true);
  viewer->setAttribute(Qt::WA_DeleteOnClose, false);
  viewer->setWindowTitle(layer::toQt(title_));
  if (hasCover_) {
    placeOnCover(viewer, cover_, parent);
  } else {
    // Beside the middle of the frame, kept on the desktop.
    const ISize desktop = layer::desktopSize();
    QSize size(620, 500);
    size = size.boundedTo(QSize(static_cast<int>(desktop.width()), static_cast<int>(desktop.height())));
    QPoint centre(static_cast<int>(desktop.width()) / 2, static_cast<int>(desktop.height()) / 2);
    if (parent) centre = parent->frameGeometry().center() + QPoint(80, 40);
    QRect place(QPoint(0, 0), size);
    place.moveCenter(centre);
    // On a desktop 1024 wide a viewer of 620 can start at 404 at most, so a left edge of 600
    // becomes 404. The inner max keeps the upper bound from falling below 0, which std::clamp
    // requires.
    place.moveLeft(std::clamp(place.left(), 0, std::max(0, static_cast<int>(desktop.width()) - size.width())));
    place.moveTop(std::clamp(place.top(), 0, std::max(0, static_cast<int>(desktop.height()) - size.height())));
    viewer->setGeometry(place);
  }
  viewer_->widget = viewer;
  return viewer;
}

void IHelpWindow::showViewer() {
  HelpViewer* viewer = ensureViewer();
  viewer->show();
  viewer->raise();
  viewer->activateWindow();
}

unsigned long IHelpWindow::extendedHelpPanel() const {
  if (!frame_ || !layer::isLiveWindow(frame_)) return 0;
  const IHelpTableEntry* entry = tableEntry(table_, frame_->id());
  return entry ? entry->extendedHelpPanel : 0;
}

unsigned long IHelpWindow::subtablePanel(unsigned long itemId) const {
  if (!frame_ || !layer::isLiveWindow(frame_)) return 0;
  const IHelpTableEntry* entry = tableEntry(table_, frame_->id());
  return entry ? panelInSubtable(entry->subtableId, itemId) : 0;
}

// General and keys help end in the panel overload once a number is found. Otherwise the viewer
// opens with a message, so a request still gives a visible answer.
IHelpWindow& IHelpWindow::show(HelpType type) {
  if (type == contents) {
    showViewer();
    viewer_->widget->showContents();
    return *this;
  }
  if (type == general) {
    const unsigned long panel = extendedHelpPanel();
    if (panel) return show(IResourceId(panel));
    showViewer();
    viewer_->widget->showMessage(QStringLiteral("Help is not available"),
                                 QStringLiteral("The help table %1 has no help for this window.")
                                     .arg(table_));
    return *this;
  }
  // Keys help: the frame's help handler names the panel.
  unsigned long panel = 0;
  if (frame_ && layer::isLiveWindow(frame_)) {
    IHelpEvent query(frame_, IHelpEvent::keysHelpQuery);
    // The result counts only if a handler answers true; a result of 0 still leads to the message
    // below.
    if (frame_->dispatch(query)) panel = query.result();
  }
  if (panel) return show(IResourceId(panel));
  showViewer();
  viewer_->widget->showMessage(QStringLiteral("Help is not available"),
                               QStringLiteral("This window has no keys help."));
  return *this;
}

IHelpWindow& IHelpWindow::show(const IResourceId& panel) {
  showViewer();
  HelpViewer* viewer = viewer_->widget;
  // A panel already on show is not loaded again. Number 0 is let through, since currentPanel is
  // also 0 when no panel is on show.
  if (viewer->currentPanel() != panel.id() || panel.id() == 0) viewer->showPanel(panel.id());
  return *this;
}

IHelpWindow& IHelpWindow::hide() {
  if (viewer_->widget) viewer_->widget->hide();
  return *this;
}

bool IHelpWindow::isVisible() const { return viewer_->widget && viewer_->widget->isVisible(); }

unsigned long IHelpWindow::shownPanel() const {
  // A hidden viewer may still remember its panel, so visibility decides first.
  return isVisible() ? viewer_->widget->currentPanel() : 0;
}

IHelpWindow* IHelpWindow::helpWindowFor(const IWindow* window) {
  const IWindow* frame = window ? window->frameWindow() : nullptr;
  // A window outside any frame, such as a pop-up menu, starts from its owner's frame.
  if (!frame && window) frame = window->owner() ? window->owner()->frameWindow() : nullptr;
  // Climbs from frame to owning frame until one has a help window. The depth limit ends the search
  // if the owners form a ring.
  for (int depth = 0; frame && depth < 64; ++depth) {
    const auto& all = helpWindows();
    // Searched from the back, so the newest help window wins when several serve one frame.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
      if ((*it)->frame_ == frame) return *it;
    }
    const IWindow* owner = frame->owner();
    frame = owner ? owner->frameWindow() : nullptr;
  }
  return nullptr;
}

// Answers false only when no help window is found. Each id from the control up to its frame is
// looked up in the same subtable, that of the help window's frame. If control 101 has no entry but
// its parent 200 maps to panel 12, panel 12 is shown.
bool IHelpWindow::showContextHelpFor(IWindow* window) {
  IHelpWindow* help = helpWindowFor(window);
  if (!help) return false;
  for (const IWindow* w = window; w; w = w->parent()) {
    if (const unsigned long panel = help->subtablePanel(w->id())) {
      help->show(IResourceId(panel));
      return true;
    }
    if (w->isFrameWindow()) break;
  }
  help->show(general);
  return true;
}

// The window must not be null. An item's panel is sought under the window's own id first, then in
// the subtable of the help window's frame; general help comes last.
bool IHelpWindow::showMenuItemHelpFor(IWindow* window, unsigned long itemId) {
  // A pop-up menu's help comes from its own entry in the help table (for
  // example the entry of a container's pop-up menu), else from the frame's.
  IWindow* owner = window;
  if (!window->frameWindow() && window->owner()) owner = window->owner();
  IHelpWindow* help = helpWindowFor(owner);
  if (!help) return false;
  unsigned long panel = 0;
  if (const IHelpTableEntry* entry = tableEntry(help->table_, window->id())) {
    panel = panelInSubtable(entry->subtableId, itemId);
  }
  if (!panel) panel = help->subtablePanel(itemId);
  if (panel)
    help->show(IResourceId(panel));
  else
    help->show(general);
  return true;
}

void IHelpWindow::installHelpKey() { layer::installApplicationFilter<HelpKeyFilter>(); }

// The help handler.

IHelpHandler& IHelpHandler::handleEventsFor(IFrameWindow* frame) {
  // The qualified name is needed: a plain call would choose this overload again and recurse
  // without end.
  IHandler::handleEventsFor(frame);
  return *this;
}

IHelpHandler& IHelpHandler::stopHandlingEventsFor(IFrameWindow* frame) {
  IHandler::stopHandlingEventsFor(frame);
  return *this;
}

bool IHelpHandler::dispatchHandlerEvent(IEvent& event) {
  auto* help = dynamic_cast<IHelpEvent*>(&event);
  // Other events and other kinds answer false, so they travel on to the window's remaining
  // handlers.
  if (help && help->kind() == IHelpEvent::keysHelpQuery) return queryKeysHelpPanel(event);
  return false;
}

// Without an override the query stays unanswered, and show(keys) displays its message unless
// another handler names a panel.
bool IHelpHandler::queryKeysHelpPanel(IEvent&) { return false; }
