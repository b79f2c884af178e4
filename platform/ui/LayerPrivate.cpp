/*
 * Translates between the program's conventions and Qt's: rectangles with y upwards, text with "~"
 * mnemonics, commands and keys. Commands and keys both end in IWindow::dispatch(), but travel
 * differently: sendCommand() climbs by owner, while the key filter climbs the widget parents from
 * the widget that got the key. Both stop at the first frame or at the first handler that answers
 * true. The rest forces an immediate layout and shows failures in a message box.
 */
#include "LayerPrivate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QScreen>
#include <QWidget>

#include <optional>

#include "ICurrentApplication.h"
#include "IFrameWindow.h"
#include "IMessageBox.h"
#include "IKeyboardEvent.h"
#include "IWindow.h"

namespace {

std::optional<ISize>& desktopOverride() {
  static std::optional<ISize> size;
  return size;
}

}  // namespace

namespace layer {

ISize desktopSize() {
  // Tested first, so with a size set no application is created just to measure the screen.
  if (desktopOverride()) return *desktopOverride();
  ensureApplication();
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect g = screen->geometry();
    return ISize(g.width(), g.height());
  }
  // Used when Qt reports no screen at all.
  return ISize(1024, 768);
}

void setDesktopSizeOverride(const ISize& size) { desktopOverride() = size; }

// Flips the y axis: in a container 600 high, y from 100 to 150 gives a Qt top of 450 and a height
// of 50. Negative widths and heights become 0.
QRect toQtRect(const IRectangle& r, long containerHeight) {
  return QRect(static_cast<int>(r.minX()), static_cast<int>(containerHeight - r.maxY()),
               static_cast<int>(std::max(0L, r.width())), static_cast<int>(std::max(0L, r.height())));
}

IRectangle fromQtRect(const QRect& r, long containerHeight) {
  // Uses y plus height, because QRect::bottom() is one less than the real edge.
  long bottom = containerHeight - (r.y() + r.height());
  return IRectangle(r.x(), bottom, r.x() + r.width(), bottom + r.height());
}

QString toQt(const char* text) {
  if (!text) return QString();
  QByteArray bytes(text);
  QString s = QString::fromUtf8(bytes);
  // Qt puts the replacement character where bytes are not valid UTF-8. A lone byte E9 therefore
  // ends up here and is read as "é".
  if (s.contains(QChar::ReplacementCharacter)) return QString::fromLatin1(bytes);
  return s;
}

QString toQt(const std::string& text) { return toQt(text.c_str()); }

std::string fromQt(const QString& text) { return text.toUtf8().toStdString(); }

std::string tildeText(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    // The pair must be tested before the single "&", or a literal ampersand would turn into two
    // mnemonic marks. "&Save && ~" becomes "~Save & ~~".
    if (c == u'&' && i + 1 < text.size() && text[i + 1] == u'&') {
      out += u'&';
      ++i;
    } else if (c == u'&') {
      out += u'~';
    } else if (c == u'~') {
      out += QStringLiteral("~~");
    } else {
      out += c;
    }
  }
  return fromQt(out);
}

// "~Save & Exit" becomes "&Save && Exit"; a tilde at the very end has no partner and becomes "&".
QString mnemonicText(const char* text) {
  QString in = toQt(text);
  QString out;
  out.reserve(in.size() + 2);
  for (qsizetype i = 0; i < in.size(); ++i) {
    QChar c = in[i];
    if (c == u'&') {
      out += QStringLiteral("&&");
    } else if (c == u'~') {
      if (i + 1 < in.size() && in[i + 1] == u'~') {
        out += u'~';
        ++i;
      } else {
        out += u'&';
      }
    } else {
      out += c;
    }
  }
  return out;
}

void ensureApplication() {
  if (!QApplication::instance()) ICurrentApplication::current().setArgs(0, nullptr);
}

void sendCommand(IWindow* source, IWindow* firstReceiver, unsigned long id,
                 ICommandEvent::Source kind) {
  IWindow* window = firstReceiver;
  while (window && isLiveWindow(window)) {
    // Read before dispatch, since a handler may destroy the window.
    const bool isFrame = window->isFrameWindow();
    // Each receiver gets a fresh event that names it as the window; the source control is passed
    // on for push buttons only.
    ICommandEvent event(window, id, kind, kind == ICommandEvent::pushButton ? source : nullptr);
    if (window->dispatch(event)) return;
    if (!isLiveWindow(window) || isFrame) return;
    // The next window is tested for life at the top of the loop before it is used.
    window = window->owner() ? window->owner() : window->parent();
  }
}

}  // namespace layer

// ---------------------------------------------------------------- keys

namespace {

IKeyboardEvent::VirtualKey virtualKeyOf(const QKeyEvent& e) {
  using K = IKeyboardEvent;
  const int key = e.key();
  // Relies on the function keys being numbered in sequence on both sides: F5 gives f1 + 4.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
    return static_cast<K::VirtualKey>(K::f1 + (key - Qt::Key_F1));
  switch (key) {
    // Shift+Tab may arrive as Tab with Shift or as Backtab; both give backTab.
    case Qt::Key_Tab: return (e.modifiers() & Qt::ShiftModifier) ? K::backTab : K::tab;
    case Qt::Key_Backtab: return K::backTab;
    case Qt::Key_Backspace: return K::backSpace;
    case Qt::Key_Enter: return K::enter;
    // The main Return key is newLine, the one on the keypad enter.
    case Qt::Key_Return: return (e.modifiers() & Qt::KeypadModifier) ? K::enter : K::newLine;
    case Qt::Key_Escape: return K::esc;
    case Qt::Key_Insert: return K::insert;
    case Qt::Key_Delete: return K::deleteKey;
    case Qt::Key_Home: return K::home;
    case Qt::Key_End: return K::end;
    case Qt::Key_PageUp: return K::pageUp;
    case Qt::Key_PageDown: return K::pageDown;
    case Qt::Key_Left: return K::left;
    case Qt::Key_Up: return K::up;
    case Qt::Key_Right: return K::right;
    case Qt::Key_Down: return K::down;
    case Qt::Key_Shift: return K::shift;
    case Qt::Key_Control: return K::ctrl;
    case Qt::Key_Alt: return K::alt;
    case Qt::Key_CapsLock: return K::capsLock;
    case Qt::Key_NumLock: return K::numLock;
    case Qt::Key_ScrollLock: return K::scrollLock;
    case Qt::Key_Print: return K::printScreen;
    case Qt::Key_Pause: return K::pause;
    default: return K::noVirtualKey;
  }
}

bool isEditingKey(IKeyboardEvent::VirtualKey key) {
  using K = IKeyboardEvent;
  return key == K::backSpace || key == K::deleteKey || key == K::left || key == K::right ||
         key == K::home || key == K::end;
}

class KeyFilter : public QObject {
public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
    // Objects that are not widgets see keys too, and only widgets can lead to an IWindow.
    if (!watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    const IKeyboardEvent::VirtualKey key = virtualKeyOf(*keyEvent);
    unsigned long character = 0;
    if (key == IKeyboardEvent::noVirtualKey) {
      const QString text = keyEvent->text();
      // A key with neither a virtual key nor a printable first character goes on to Qt without
      // reaching a handler.
      if (text.isEmpty() || !text[0].isPrint()) return false;
      character = text[0].unicode();
    }
    if (qobject_cast<QLineEdit*>(widget) && isEditingKey(key)) return false;
    const Qt::KeyboardModifiers mods = keyEvent->modifiers();
    for (QWidget* w = widget; w; w = w->parentWidget()) {
      if (IWindow* window = IWindow::windowFor(w)) {
        IKeyboardEvent keyboardEvent(window, key, character, type == QEvent::KeyRelease,
                                     mods & Qt::ShiftModifier, mods & Qt::ControlModifier,
                                     mods & Qt::AltModifier);
        // True swallows the key, so the widget itself does not see it.
        if (window->dispatch(keyboardEvent)) return true;
        if (window->isFrameWindow()) break;
      }
      if (w->isWindow()) break;
    }
    return false;
  }
};

}  // namespace

void layer::installKeyFilter() {
  static KeyFilter* filter = nullptr;
  // Without an application nothing is remembered, so a later call can still install the filter.
  if (filter || !QApplication::instance()) return;
  filter = new KeyFilter;
  filter->setParent(QApplication::instance());
  QApplication::instance()->installEventFilter(filter);
}

namespace {
void layOutTree(QWidget* w) {
  if (QLayout* layout = w->layout()) {
    // activate() does nothing for a layout that thinks it is up to date, hence the invalidate()
    // first. Parents go before children, whose sizes depend on them.
    layout->invalidate();
    layout->activate();
  }
  for (QObject* child : w->children()) {
    if (child->isWidgetType() && !static_cast<QWidget*>(child)->isWindow())
      layOutTree(static_cast<QWidget*>(child));
  }
}
}  // namespace

void layer::layOutNow(QWidget* w) {
  if (!w) return;
  QWidget* top = w->window();
  // Applies style and fonts first, since size hints depend on them.
  top->ensurePolished();
  layOutTree(top);
}

namespace layer {
void reportFailure(const IWindow* window, const char* text) {
  // The window may have been destroyed by the handler that failed, so it is tested before its
  // frame is asked for.
  IWindow* frame = window && isLiveWindow(window) ? window->frameWindow() : nullptr;
  IMessageBox(frame).show(text, IMessageBox::information, 0);
}
}  // namespace layer
