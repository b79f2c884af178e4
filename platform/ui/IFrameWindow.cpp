#include "IFrameWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QFrame>
#include <QIcon>
#include <QLayout>
#include <QMargins>
#include <QPointer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

#include "ICurrentApplication.h"
#include "IFrameEvent.h"
#include "IMenuBar.h"
#include "IResources.h"
#include "FrameWidget.h"
#include "KeyFilter.h"
#include "ApplicationPrivate.h"
#include "Conversions.h"
#include "WindowManagerHints.h"
#include "WindowTracker.h"

namespace {

IFrameWindow::Style& defaultFrameStyle() {
  static IFrameWindow::Style style = IFrameWindow::titleBar | IFrameWindow::systemMenu |
                                     IFrameWindow::minimizeButton | IFrameWindow::maximizeButton |
                                     IFrameWindow::sizingBorder | IFrameWindow::windowList |
                                     IFrameWindow::shellPosition;
  return style;
}

// The window system's decoration around a frame, as last seen on a shown
// frame; frames not yet shown are placed with it.
QMargins& lastFrameMargins() {
  static QMargins margins;
  return margins;
}

QMargins frameMargins(const QWidget* w) {
  if (w->isVisible() && w->windowHandle()) {
    QMargins m = w->windowHandle()->frameMargins();
    lastFrameMargins() = m;
    return m;
  }
  return lastFrameMargins();
}

unsigned long shellCount = 0;

}  // namespace

// ---------------------------------------------------------------- widget

FrameWidget::FrameWidget(IFrameWindow* frame, QWidget* ownerWindow)
    : QWidget(ownerWindow, Qt::Window), frame_(frame) {}

void FrameWidget::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (frame_) frame_->close();
}

void FrameWidget::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (frame_) {
    const IFrameWindow::Style& style = frame_->style();
    layer::tellWindowManager(this, {style.contains(IFrameWindow::titleBar),
                                    style.contains(IFrameWindow::systemMenu),
                                    style.contains(IFrameWindow::minimizeButton),
                                    style.contains(IFrameWindow::maximizeButton),
                                    style.contains(IFrameWindow::sizingBorder)});
  }
  // The window manager decorates a new window a moment after it is shown,
  // without an event that says so: look a few times for its decoration.
  decorationChecks_ = 0;
  if (!decorationWatch_) {
    decorationWatch_ = new QTimer(this);
    decorationWatch_->setInterval(50);
    QObject::connect(decorationWatch_, &QTimer::timeout, this, [this] {
      const bool known = windowHandle() && !windowHandle()->frameMargins().isNull();
      if (known || ++decorationChecks_ >= 40) decorationWatch_->stop();
      replaceWhenDecorated();
    });
  }
  decorationWatch_->start();
  // Where the decoration is known when the frame is shown, place it at once.
  if (frame_ && !replacing_ && windowHandle() && windowHandle()->frameMargins() != applied_) {
    replacing_ = true;
    frame_->applyGeometry();
    replacing_ = false;
  }
}

void FrameWidget::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // A frame without a minimize button that the window manager minimizes all
  // the same would leave the learner without a window: it comes back.
  if (event->type() == QEvent::WindowStateChange && frame_ && (windowState() & Qt::WindowMinimized) &&
      !frame_->style().contains(IFrameWindow::minimizeButton)) {
    QPointer<FrameWidget> self(this);
    ICurrentApplication::current().postRequest([self] {
      if (self && self->isVisible()) {
        self->setWindowState(self->windowState() & ~Qt::WindowMinimized);
        self->show();
      }
    });
  }
}

void FrameWidget::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  replaceWhenDecorated();
}

void FrameWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  replaceWhenDecorated();
}

void FrameWidget::replaceWhenDecorated() {
  if (!frame_ || replacing_ || !isVisible() || !windowHandle()) return;
  if (windowHandle()->frameMargins() == applied_) return;
  replacing_ = true;
  QPointer<FrameWidget> self(this);
  ICurrentApplication::current().postRequest([self] {
    if (!self) return;
    self->replacing_ = false;
    if (self->frame_) self->frame_->applyGeometry();
  });
}

// ---------------------------------------------------------------- frame

IFrameWindow::Style IFrameWindow::defaultStyle() { return defaultFrameStyle(); }
void IFrameWindow::setDefaultStyle(const Style& style) { defaultFrameStyle() = style; }

IFrameWindow::IFrameWindow(const IResourceId& id, const Style& style) { build(id, nullptr, style); }

IFrameWindow::IFrameWindow(const IResourceId& id, IWindow* owner, const Style& style) {
  build(id, owner, style);
}

void IFrameWindow::build(const IResourceId& id, IWindow* owner, const Style& style) {
  layer::ensureApplication();
  style_ = style;
  if (owner && !owner->isValid()) owner = nullptr;
  QWidget* ownerTop = owner ? owner->widget()->window() : nullptr;
  frame_ = new FrameWidget(this, ownerTop);

  // A frame with an owner is a dialog to the window system: it carries the
  // transient-for hint, so the window manager keeps it above its owner.
  Qt::WindowFlags flags = (ownerTop ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint;
  if (style.contains(titleBar)) flags |= Qt::WindowTitleHint;
  if (style.contains(systemMenu)) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (style.contains(minimizeButton)) flags |= Qt::WindowMinimizeButtonHint;
  if (style.contains(maximizeButton)) flags |= Qt::WindowMaximizeButtonHint;
  if (!style.contains(titleBar) && !style.contains(sizingBorder) && !style.contains(dialogBorder) &&
      !style.contains(border))
    flags |= Qt::FramelessWindowHint;
  inWindowList_ = style.contains(windowList);
  if (!inWindowList_ && !ownerTop) flags |= Qt::Tool;
  frame_->setWindowFlags(flags);
  frame_->setAttribute(Qt::WA_DeleteOnClose, false);
  frame_->setFocusPolicy(Qt::ClickFocus);
  if (style.contains(dialogBackground)) {
    frame_->setBackgroundRole(QPalette::Window);
    frame_->setAutoFillBackground(true);
  }

  auto* layout = new QVBoxLayout(frame_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  initialize(frame_, id, nullptr, owner);

  IResources& resources = IResources::instance();
  setTitle(resources.hasString(id) ? resources.string(id).c_str() : "");
  if (style.contains(icon) && resources.hasPointer(id)) frame_->setWindowIcon(resources.pointer(id));

  if (!owner) {
    counted_ = true;
    ICurrentApplication::current().ownerlessFrameCreated();
  }
  wanted_ = nextShellRect();
  applyGeometry();
  relayout();
  if (style.contains(visible)) show();
}

IFrameWindow::~IFrameWindow() {
  prepareDestruction();
  destroyWindow();
  windowDestroyed();
}

void IFrameWindow::windowDestroyed() {
  frame_ = nullptr;
  client_ = nullptr;
  infoArea_ = nullptr;
  menuBar_ = nullptr;
  extensions_.clear();
  if (counted_) {
    counted_ = false;
    ICurrentApplication::current().ownerlessFrameDestroyed();
  }
}

QWidget* IFrameWindow::childContainer() const { return frame_; }

void IFrameWindow::childRemoved(IWindow* child) {
  bool changed = false;
  if (child == client_) client_ = nullptr, changed = true;
  if (child == infoArea_) infoArea_ = nullptr, changed = true;
  if (menuBar_ && child == static_cast<IWindow*>(menuBar_)) menuBar_ = nullptr, changed = true;
  for (auto it = extensions_.begin(); it != extensions_.end();) {
    if (it->window == child) {
      delete it->line;
      it = extensions_.erase(it);
      changed = true;
    } else {
      ++it;
    }
  }
  if (changed && frame_) relayout();
}

// Rebuilds the vertical order: extensions above, client, information area,
// extensions below (the menu bar is the layout's own menu bar).
void IFrameWindow::relayout() {
  if (!frame_) return;
  auto* layout = static_cast<QVBoxLayout*>(frame_->layout());
  while (QLayoutItem* item = layout->takeAt(0)) delete item;
  auto addWidget = [layout](QWidget* w, int stretch) {
    layout->addWidget(w, stretch);
    w->show();
  };
  for (Extension& e : extensions_) {
    if (e.location != aboveClient || !e.window->isValid()) continue;
    addWidget(e.window->widget(), 0);
    if (e.line) addWidget(e.line, 0);
  }
  if (client_ && client_->isValid()) addWidget(client_->widget(), 1);
  else layout->addStretch(1);
  if (infoArea_ && infoArea_->isValid()) addWidget(infoArea_->widget(), 0);
  for (Extension& e : extensions_) {
    if (e.location != belowClient || !e.window->isValid()) continue;
    if (e.line) addWidget(e.line, 0);
    addWidget(e.window->widget(), 0);
  }
  layout->invalidate();
}

static void adopt(QWidget* frame, IWindow* window) {
  if (window && window->isValid() && window->widget()->parentWidget() != frame)
    window->widget()->setParent(frame);
}

IFrameWindow& IFrameWindow::setClient(IWindow* client) {
  if (client == client_) return *this;
  if (client_ && client_->isValid()) client_->widget()->hide();
  client_ = client;
  adopt(frame_, client);
  relayout();
  return *this;
}

IFrameWindow& IFrameWindow::addExtension(IWindow* extension, Location location,
                                         unsigned long height, SeparatorType separator) {
  if (!frame_ || !extension || !extension->isValid()) return *this;
  removeExtension(extension);
  adopt(frame_, extension);
  extension->widget()->setFixedHeight(static_cast<int>(std::min(height, 10000ul)));
  // An extension spans the frame's width and never widens the frame: a
  // status line with a long text is cut instead.
  extension->widget()->setSizePolicy(QSizePolicy::Ignored, extension->widget()->sizePolicy().verticalPolicy());
  QFrame* line = nullptr;
  if (separator != none) {
    line = new QFrame(frame_);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(separator == thickLine ? QFrame::Sunken : QFrame::Plain);
    line->setLineWidth(1);
    line->setFixedHeight(separator == thickLine ? 2 : 1);
    line->setForegroundRole(QPalette::Mid);
  }
  extensions_.push_back({extension, location, height, separator, line});
  relayout();
  return *this;
}

IFrameWindow& IFrameWindow::setExtensionSize(IWindow* extension, unsigned long height) {
  for (Extension& e : extensions_) {
    if (e.window == extension) {
      e.height = height;
      if (e.window->isValid()) e.window->widget()->setFixedHeight(static_cast<int>(std::min(height, 10000ul)));
    }
  }
  return *this;
}

IFrameWindow& IFrameWindow::removeExtension(IWindow* extension) {
  for (auto it = extensions_.begin(); it != extensions_.end(); ++it) {
    if (it->window == extension) {
      delete it->line;
      extensions_.erase(it);
      relayout();
      break;
    }
  }
  return *this;
}

unsigned long IFrameWindow::extensionSize(const IWindow* extension) const {
  for (const Extension& e : extensions_) {
    if (e.window == extension) return e.height;
  }
  return 0;
}

IFrameWindow& IFrameWindow::setInfoArea(IWindow* infoArea) {
  infoArea_ = infoArea;
  adopt(frame_, infoArea);
  relayout();
  return *this;
}

void IFrameWindow::setMenuBar(IMenuBar* menuBar) {
  menuBar_ = menuBar;
  if (frame_) frame_->layout()->setMenuBar(menuBar ? static_cast<IWindow*>(menuBar)->widget() : nullptr);
}

IFrameWindow& IFrameWindow::setTitle(const char* title) {
  title_ = title ? title : "";
  // A window manager shows the program's name in a title bar without text;
  // a blank keeps it empty.
  if (frame_) frame_->setWindowTitle(title_.empty() ? QStringLiteral(" ") : layer::toQt(title_));
  return *this;
}

std::string IFrameWindow::title() const { return frame_ ? title_ : std::string(); }

IFrameWindow& IFrameWindow::close() {
  if (!frame_) return *this;
  QPointer<QWidget> target(frame_);
  ICurrentApplication::current().postRequest([target] {
    if (!target) return;
    IWindow* window = IWindow::windowFor(target);
    if (window && window->isFrameWindow()) static_cast<IFrameWindow*>(window)->handleCloseRequest();
  });
  return *this;
}

void IFrameWindow::handleCloseRequest() {
  if (!isValid()) return;
  IFrameEvent event(this);
  if (dispatch(event)) return;
  if (layer::isLiveWindow(this) && isValid()) destroyWindow();
}

IFrameWindow& IFrameWindow::removeFromWindowList() {
  inWindowList_ = false;
  if (frame_ && !frame_->parentWidget()) {
    const bool wasVisible = frame_->isVisible();
    const QRect g = frame_->geometry();
    frame_->setWindowFlag(Qt::Tool, true);
    frame_->setGeometry(g);
    if (wasVisible) frame_->show();
  }
  return *this;
}

IFrameWindow& IFrameWindow::addToWindowList() {
  inWindowList_ = true;
  if (frame_ && !frame_->parentWidget()) {
    const bool wasVisible = frame_->isVisible();
    const QRect g = frame_->geometry();
    frame_->setWindowFlag(Qt::Tool, false);
    frame_->setGeometry(g);
    if (wasVisible) frame_->show();
  }
  return *this;
}

// ---------------------------------------------------------------- geometry

void IFrameWindow::applyGeometry() {
  if (!frame_) return;
  const QRect outer = layer::toScreen(wanted_);
  const QMargins m = frameMargins(frame_);
  frame_->setAppliedMargins(m);
  QRect inner = outer.marginsRemoved(m);
  if (inner.width() < 1) inner.setWidth(1);
  if (inner.height() < 1) inner.setHeight(1);
  // move() places the whole frame, decoration included, even while the
  // decoration is not known yet; the size is the inside's.
  // A frame without a sizing border has the size asked for and no other, so
  // the window manager neither resizes nor maximizes it.
  if (style_.contains(sizingBorder)) {
    frame_->setMinimumSize(0, 0);
    frame_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    frame_->resize(inner.size());
  } else {
    frame_->setFixedSize(inner.size());
  }
  frame_->move(outer.topLeft());
  // move() on a created window places its inside by the decoration Qt knows
  // at that moment, which is none until the window manager has told it: the
  // title bar would end above the screen. Placing the frame's position as
  // the whole frame's lets the window manager put the frame's upper left
  // corner there whether or not the decoration is known yet.
  if (QWindow* handle = frame_->windowHandle(); handle && frame_->testAttribute(Qt::WA_WState_Created)) {
    handle->setFramePosition(outer.topLeft());
  }
}

IRectangle IFrameWindow::rect() const {
  if (!frame_) return IRectangle();
  const QRect outer = frame_->geometry().marginsAdded(frameMargins(frame_));
  return layer::fromScreen(outer);
}

ISize IFrameWindow::size() const { return rect().size(); }

IWindow& IFrameWindow::moveTo(const IPoint& lowerLeft) {
  return moveSizeTo(IRectangle(lowerLeft, rect().size()));
}

IWindow& IFrameWindow::sizeTo(const ISize& newSize) {
  const IRectangle r = rect();
  // The upper left corner stays where it is.
  return moveSizeTo(IRectangle(r.minX(), r.maxY() - newSize.height(), r.minX() + newSize.width(), r.maxY()));
}

IWindow& IFrameWindow::moveSizeTo(const IRectangle& r) {
  wanted_ = r;
  applyGeometry();
  return *this;
}

IWindow& IFrameWindow::show(bool visibleNow) {
  if (!frame_) return *this;
  if (visibleNow) {
    frame_->show();
    frame_->raise();
    // The frame takes the keyboard as it is shown, so that keys typed at
    // once reach it and not the window that had the focus before.
    frame_->activateWindow();
    layer::handKeyboardTo(frame_);
  } else {
    frame_->hide();
  }
  return *this;
}

IWindow& IFrameWindow::setFocus() {
  if (!frame_) return *this;
  if (frame_->isVisible()) frame_->activateWindow();
  QWidget* target = frame_->focusWidget();
  if (!target && client_ && client_->isValid()) {
    QWidget* c = client_->widget();
    target = c->focusPolicy() != Qt::NoFocus ? c : nullptr;
    if (!target) {
      for (QWidget* w = c->nextInFocusChain(); w && w != c; w = w->nextInFocusChain()) {
        if (c->isAncestorOf(w) && w->focusPolicy() & Qt::TabFocus && w->isEnabled()) {
          target = w;
          break;
        }
      }
    }
  }
  (target ? target : frame_)->setFocus(Qt::OtherFocusReason);
  return *this;
}

IRectangle IFrameWindow::nextShellRect() {
  const ISize desktop = layer::desktopSize();
  const long w = std::max(320L, desktop.width() * 5 / 8);
  const long h = std::max(240L, desktop.height() * 5 / 8);
  const long step = 28;
  long x = desktop.width() / 16 + step * static_cast<long>(shellCount);
  long top = desktop.height() - desktop.height() / 16 - step * static_cast<long>(shellCount);
  if (x + w > desktop.width() || top - h < 0) {
    shellCount = 0;
    x = desktop.width() / 16;
    top = desktop.height() - desktop.height() / 16;
  }
  ++shellCount;
  return IRectangle(x, top - h, x + w, top);
}
