/*
 * Watches key presses and releases for the whole application. A key that reaches a native window
 * may be passed on to the frame shown last, while that frame is not yet active. A key that reaches
 * a widget is translated into a keyboard event and offered to the windows from that widget
 * upwards. A true answer from the filter ends Qt's own handling of the event; false lets it go on.
 */
#include "KeyFilter.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "IKeyboardEvent.h"
#include "IWindow.h"
#include "ApplicationFilter.h"

namespace {

// Keys without a counterpart give noVirtualKey, and the caller then looks at the text typed.
IKeyboardEvent::VirtualKey virtualKeyOf(const QKeyEvent& e) {
  using K = IKeyboardEvent;
  const int key = e.key();
  // Relies on f1 and its followers having consecutive values: F3 becomes f1 + 2.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
    return static_cast<K::VirtualKey>(K::f1 + (key - Qt::Key_F1));
  switch (key) {
    case Qt::Key_Tab: return (e.modifiers() & Qt::ShiftModifier) ? K::backTab : K::tab;
    case Qt::Key_Backtab: return K::backTab;
    case Qt::Key_Backspace: return K::backSpace;
    case Qt::Key_Enter: return K::enter;
    // Return on the main keys is newLine; with the keypad modifier it is enter.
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

// The keys a line edit needs for moving its cursor and deleting text.
bool isEditingKey(IKeyboardEvent::VirtualKey key) {
  using K = IKeyboardEvent;
  return key == K::backSpace || key == K::deleteKey || key == K::left || key == K::right ||
         key == K::home || key == K::end;
}

// The frame shown last, until the window system has made it the active
// window: keys typed at once reach the window that had the keyboard before,
// and go on to this one. The hand-over gives up after a second, in case the
// window system never activates the frame.
QPointer<QWidget> keyboardTaker;
QDeadlineTimer keyboardTakerDeadline;

// Answers true when the key was passed on, so that the old window does not handle it as well.
bool handOver(QObject* watched, QEvent* event) {
  if (!keyboardTaker) return false;
  QWidget* taker = keyboardTaker;
  // Any of these ends the hand-over for good: the frame is active, hidden or disabled, the time is
  // up, or a modal widget is open.
  if (QApplication::activeWindow() == taker || !taker->isVisible() || !taker->isEnabled() ||
      keyboardTakerDeadline.hasExpired() || QApplication::activeModalWidget()) {
    keyboardTaker = nullptr;
    return false;
  }
  QWindow* target = taker->windowHandle();
  // The copy sent below passes through this filter again with target as the receiver; without this
  // test it would be sent again without end. A frame with no native window yet keeps its claim for
  // a later key.
  if (!target || watched == target) return false;
  auto* keyEvent = static_cast<QKeyEvent*>(event);
  QKeyEvent copy(keyEvent->type(), keyEvent->key(), keyEvent->modifiers(), keyEvent->nativeScanCode(),
                 keyEvent->nativeVirtualKey(), keyEvent->nativeModifiers(), keyEvent->text(),
                 keyEvent->isAutoRepeat(), static_cast<quint16>(keyEvent->count()));
  QCoreApplication::sendEvent(target, &copy);
  return true;
}

// Tells the two stages of delivery apart: Qt gives a key to the native window first and then to a
// widget inside it.
class KeyFilter : public QObject {
public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
    if (!watched->isWidgetType()) return qobject_cast<QWindow*>(watched) && handOver(watched, event);
    return layer::offerKeyToHandlers(static_cast<QWidget*>(watched), static_cast<QKeyEvent*>(event));
  }
};

}  // namespace

bool layer::offerKeyToHandlers(QWidget* widget, QKeyEvent* keyEvent) {
  const QEvent::Type type = keyEvent->type();
  const IKeyboardEvent::VirtualKey key = virtualKeyOf(*keyEvent);
  unsigned long character = 0;
  if (key == IKeyboardEvent::noVirtualKey) {
    const QString text = keyEvent->text();
    // Only the first character counts; a key with no text, or with an unprintable first character,
    // is left to Qt.
    if (text.isEmpty() || !text[0].isPrint()) return false;
    character = text[0].unicode();
  }
  // Handlers do not see editing keys typed in a line edit, but its ordinary characters are still
  // offered to them.
  if (qobject_cast<QLineEdit*>(widget) && isEditingKey(key)) return false;
  const Qt::KeyboardModifiers mods = keyEvent->modifiers();
  // Widgets without a window of the layer are passed over. The walk ends at the frame or at a
  // top-level widget, because the parent of a top-level widget is its owner, which should not
  // receive the key.
  for (QWidget* w = widget; w; w = w->parentWidget()) {
    if (IWindow* window = IWindow::windowFor(w)) {
      IKeyboardEvent keyboardEvent(window, key, character, type == QEvent::KeyRelease,
                                   mods & Qt::ShiftModifier, mods & Qt::ControlModifier,
                                   mods & Qt::AltModifier);
      if (window->dispatch(keyboardEvent)) return true;
      if (window->isFrameWindow()) break;
    }
    if (w->isWindow()) break;
  }
  return false;
}

// A newer frame replaces an earlier one and gets a full second of its own.
void layer::handKeyboardTo(QWidget* frame) {
  keyboardTaker = frame;
  keyboardTakerDeadline.setRemainingTime(1000);
}

void layer::installKeyFilter() { layer::installApplicationFilter<KeyFilter>(); }

