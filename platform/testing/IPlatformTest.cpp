/*
 * Drives the program's windows, menus, containers and message boxes from a test, without a user.
 * Keys become Qt press and release events sent straight to a widget, while menu and container
 * requests call the objects' own entry points. A message box is answered through a hook in
 * layer::TestSeam: answers queued beforehand are used up in order, and what was shown is recorded
 * for the test to inspect. initialize() comes first, because it sets the Qt platform, the desktop
 * size and that hook.
 */
#include "IPlatformTest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <deque>

#include "ICnrCtl.h"
#include "ICurrentApplication.h"
#include "IMenu.h"
#include "IMessageBox.h"
#include "IPopUpMenu.h"
#include "IWindow.h"
#include "CanvasLayouts.h"
#include "TestSeam.h"
#include "Conversions.h"

namespace {

// Answers are taken from the front as boxes appear. An empty failure function means that fail()
// aborts the process.
struct SeamState {
  std::deque<unsigned long> answers;
  std::vector<IPlatformTest::MessageBoxRecord> boxes;
  std::function<void(const std::string&)> failure;
};

// The static is built on first call, so it is ready even for code that runs during static
// initialisation.
SeamState& state() {
  static SeamState s;
  return s;
}

// Picks the widget that would receive typing within this window, or null when the window has no
// widget.
QWidget* keyTarget(IWindow* window) {
  QWidget* w = window->widget();
  if (!w) return nullptr;
  QWidget* focus = w->window()->focusWidget();
  // Focus counts only inside the requested widget. If it lies elsewhere in the same top-level
  // window, the key still goes to the requested one, through its focus proxies.
  if (focus && (focus == w || w->isAncestorOf(focus))) return focus;
  while (w->focusProxy()) w = w->focusProxy();
  return w;
}

// Adds to mods the modifiers Qt pairs with the key. A result of 0 means no counterpart, and
// sendKeyPair then sends nothing.
int qtKeyOf(IKeyboardEvent::VirtualKey key, Qt::KeyboardModifiers& mods) {
  using K = IKeyboardEvent;
  // Relies on both enumerations numbering the function keys consecutively: f3 is f1 + 2 and gives
  // Key_F1 + 2, which is Key_F3.
  if (key >= K::f1 && key <= K::f24) return Qt::Key_F1 + static_cast<int>(key - K::f1);
  switch (key) {
    case K::tab: return Qt::Key_Tab;
    case K::backTab: mods |= Qt::ShiftModifier; return Qt::Key_Backtab;
    case K::backSpace: return Qt::Key_Backspace;
    // The keypad modifier goes with Key_Enter, while newLine maps to the main Key_Return.
    case K::enter: mods |= Qt::KeypadModifier; return Qt::Key_Enter;
    case K::newLine: return Qt::Key_Return;
    case K::esc: return Qt::Key_Escape;
    case K::insert: return Qt::Key_Insert;
    case K::deleteKey: return Qt::Key_Delete;
    case K::home: return Qt::Key_Home;
    case K::end: return Qt::Key_End;
    case K::pageUp: return Qt::Key_PageUp;
    case K::pageDown: return Qt::Key_PageDown;
    case K::left: return Qt::Key_Left;
    case K::up: return Qt::Key_Up;
    case K::right: return Qt::Key_Right;
    case K::down: return Qt::Key_Down;
    case K::shift: return Qt::Key_Shift;
    case K::ctrl: return Qt::Key_Control;
    case K::alt: return Qt::Key_Alt;
    case K::capsLock: return Qt::Key_CapsLock;
    case K::numLock: return Qt::Key_NumLock;
    case K::scrollLock: return Qt::Key_ScrollLock;
    case K::printScreen: return Qt::Key_Print;
    case K::pause: return Qt::Key_Pause;
    default: return 0;
  }
}

void sendKeyPair(QWidget* target, int key, Qt::KeyboardModifiers mods, const QString& text) {
  if (!target || !key) return;
  // Handling the press may delete the target, for example by closing its window. The guarded
  // pointer then turns null and the release is skipped.
  QPointer<QWidget> guard(target);
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QApplication::sendEvent(target, &press);
  if (!guard) return;
  QKeyEvent release(QEvent::KeyRelease, key, mods, text);
  QApplication::sendEvent(guard, &release);
}

}  // namespace

void IPlatformTest::initialize(int& argc, char** argv) {
  // Qt reads this variable when the application object is constructed, so it has to be set before
  // then. A value already present is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ICurrentApplication::current().setArgs(argc, argv);
  setDesktopSize(ISize(1024, 768));
  setMessageBoxSeam(true);
}

void IPlatformTest::setDesktopSize(const ISize& size) { layer::setDesktopSizeOverride(size); }

void IPlatformTest::click(IWindow* button) {
  if (!button || !button->isValid()) return;
  if (auto* b = qobject_cast<QAbstractButton*>(button->widget())) {
    if (b->isEnabled() && b->window()->isEnabled()) b->click();
  }
}

// Searches all descendants, not just direct children. True means that a button with this id was
// found, even if it was disabled and so not clicked.
bool IPlatformTest::clickButton(IWindow* window, unsigned long buttonId) {
  if (!window || !window->isValid()) return false;
  for (QAbstractButton* b : window->widget()->findChildren<QAbstractButton*>()) {
    IWindow* w = IWindow::windowFor(b);
    if (w && w->id() == buttonId) {
      click(w);
      return true;
    }
  }
  return false;
}

bool IPlatformTest::chooseMenuItem(IMenu* menu, unsigned long itemId) {
  return menu && menu->isValid() && menu->chooseItem(itemId);
}

bool IPlatformTest::choosePopUpMenuItem(unsigned long itemId) {
  IPopUpMenu* menu = IPopUpMenu::openMenu();
  return menu && menu->chooseItem(itemId);
}

bool IPlatformTest::isPopUpMenuOpen() { return IPopUpMenu::openMenu() != nullptr; }

void IPlatformTest::sendKey(IWindow* window, IKeyboardEvent::VirtualKey key) {
  if (!window) return;
  Qt::KeyboardModifiers mods = Qt::NoModifier;
  const int qtKey = qtKeyOf(key, mods);
  // Tab and the two Enter keys carry the control character a keyboard would produce; other keys
  // are sent with empty text.
  QString text;
  if (key == IKeyboardEvent::tab) text = QStringLiteral("\t");
  if (key == IKeyboardEvent::newLine || key == IKeyboardEvent::enter) text = QStringLiteral("\r");
  sendKeyPair(keyTarget(window), qtKey, mods, text);
}

void IPlatformTest::sendCharacter(IWindow* window, char character) {
  if (!window) return;
  const QString text = QString(QChar::fromLatin1(character));
  // The key code comes from the upper-case letter while the text keeps its case: 'a' is sent as
  // key 65 with text "a", and no Shift modifier is added.
  int key = text.toUpper().at(0).unicode();
  sendKeyPair(keyTarget(window), key, Qt::NoModifier, text);
}

void IPlatformTest::sendText(IWindow* window, const char* text) {
  // The target is looked up anew for each character, so if one of them moves the focus within the
  // window, the rest follow it.
  for (const char* p = text; p && *p; ++p) sendCharacter(window, *p);
}

void IPlatformTest::processPostedRequests() {
  // Work done in one round may post more for the next. Four rounds let short chains finish and
  // still end if handlers keep posting.
  for (int round = 0; round < 4; ++round) {
    QApplication::processEvents();
    QApplication::sendPostedEvents();
    ICurrentApplication::current().processPostedRequests();
  }
}

void IPlatformTest::answerNextMessageBox(unsigned long answer) { state().answers.push_back(answer); }

// The reference is to the live list, so later boxes and clearMessageBoxes() change what the caller
// sees.
const std::vector<IPlatformTest::MessageBoxRecord>& IPlatformTest::messageBoxes() {
  return state().boxes;
}

// Unused answers go too, so they cannot reach a later test's boxes. The failure handler stays set.
void IPlatformTest::clearMessageBoxes() {
  state().boxes.clear();
  state().answers.clear();
}

std::size_t IPlatformTest::pendingMessageBoxAnswers() { return state().answers.size(); }

void IPlatformTest::setFailureHandler(std::function<void(const std::string&)> handler) {
  state().failure = std::move(handler);
}

bool IPlatformTest::isMessageBoxSeamOn() { return static_cast<bool>(layer::TestSeam::messageBox); }
void IPlatformTest::setMessageBoxSeam(bool on) {
  layer::TestSeam::messageBox = on ? &IPlatformTest::messageBoxShown : nullptr;
}

unsigned long IPlatformTest::messageBoxShown(const std::string& title, const std::string& text,
                                             unsigned long severity) {
  SeamState& s = state();
  unsigned long answer = IMessageBox::cancel;
  // If a failure handler is set, fail() returns here, and the box is still recorded, with cancel
  // as its answer. Without a handler the process aborts before recording.
  if (s.answers.empty()) {
    fail("A message box was shown with no answer queued: \"" + text + "\"");
  } else {
    answer = s.answers.front();
    s.answers.pop_front();
  }
  s.boxes.push_back({title, text, severity, answer});
  return answer;
}

void IPlatformTest::setExitHandler(std::function<void(int)> handler) {
  layer::TestSeam::exit = std::move(handler);
}

bool IPlatformTest::hasExitHandler() { return static_cast<bool>(layer::TestSeam::exit); }

// Without a handler this does nothing; it never ends the process itself.
void IPlatformTest::callExitHandler(int code) {
  if (layer::TestSeam::exit) layer::TestSeam::exit(code);
}

void IPlatformTest::openContainerObject(ICnrCtl& container, ICnrObj* object) {
  container.openRequested(object);
}

bool IPlatformTest::requestContainerMenu(ICnrCtl& container, ICnrObj* object,
                                         const IPoint& desktopPosition) {
  return container.menuRequested(object, desktopPosition);
}

void IPlatformTest::requestContainerHelp(ICnrCtl& container) { container.helpRequested(); }

bool IPlatformTest::renderToPng(IWindow* window, const char* fileName) {
  if (!window || !window->isValid() || !fileName) return false;
  // Layout has to run before the grab, so that the picture shows widgets at their final places. A
  // failed save also returns false.
  layOut(window);
  return window->widget()->grab().save(layer::toQt(fileName), "PNG");
}

void IPlatformTest::layOut(IWindow* window) {
  if (window && window->isValid()) layer::layOutNow(window->widget());
}

// Returns to the caller when a handler is set, so code after a call to it must cope with going on.
void IPlatformTest::fail(const std::string& message) {
  if (state().failure) {
    state().failure(message);
    return;
  }
  std::fprintf(stderr, "%s\n", message.c_str());
  std::abort();
}
