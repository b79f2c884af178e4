#pragma once
// What tests need to drive windows headless (QT_QPA_PLATFORM=offscreen):
// press buttons, choose menu items, send keys, run posted requests, answer
// message boxes in advance, render windows, set the desktop size.
// A library of its own that only tests and benchmarks link; the product
// keeps just the seam it drives (message boxes and exit).

#include <functional>
#include <string>
#include <vector>

#include "IGeometry.h"
#include "IKeyboardEvent.h"

class ICnrCtl;
class ICnrObj;
class IMenu;
class IWindow;

class IPlatformTest {
public:
  // Creates the QApplication (offscreen unless QT_QPA_PLATFORM says
  // otherwise), sets a 1024 x 768 desktop and turns the message-box seam on.
  static void initialize(int& argc, char** argv);

  // The desktop's size as the layer sees it (screen coordinates are mapped
  // to it); the offscreen screen's own size otherwise.
  static void setDesktopSize(const ISize& size);

  // Clicks a push button or radio button, as the user would.
  static void click(IWindow* button);
  // Clicks the push button with that id inside the window (searched among
  // all its child windows); false when there is none.
  static bool clickButton(IWindow* window, unsigned long buttonId);
  // Chooses an item of a menu (menu bar or pop-up), as the user would: the
  // command goes to the menu's owner. Disabled items, and the items of a
  // disabled submenu, do nothing. Answers whether the item was chosen.
  static bool chooseMenuItem(IMenu* menu, unsigned long itemId);
  // Chooses an item of the pop-up menu shown last and still open.
  static bool choosePopUpMenuItem(unsigned long itemId);
  // Whether a pop-up menu is open now.
  static bool isPopUpMenuOpen();

  // Sends a key press and release to the window's focus widget (the window's
  // own when it has none inside).
  static void sendKey(IWindow* window, IKeyboardEvent::VirtualKey key);
  static void sendCharacter(IWindow* window, char character);
  static void sendText(IWindow* window, const char* text);

  // Runs the requests posted to the message loop (close requests, deferred
  // deletions) and Qt's pending events.
  static void processPostedRequests();

  // Message boxes: answers given in advance, in order. Every box shown is
  // recorded. A box shown with no answer queued is reported to the failure
  // handler at once (by default the process aborts) and answered Cancel.
  struct MessageBoxRecord {
    std::string title;
    std::string text;
    unsigned long severity;
    unsigned long answer;
  };
  static void answerNextMessageBox(unsigned long answer);
  static const std::vector<MessageBoxRecord>& messageBoxes();
  static void clearMessageBoxes();
  static std::size_t pendingMessageBoxAnswers();
  static void setFailureHandler(std::function<void(const std::string&)> handler);
  static bool isMessageBoxSeamOn();

  // ICurrentApplication::exit calls this in place of ending the process.
  static void setExitHandler(std::function<void(int)> handler);
  static bool hasExitHandler();
  static void callExitHandler(int code);

  // Lays the window out and renders it (a frame with its title bar area
  // omitted) to a PNG file; false when it cannot be written.
  static bool renderToPng(IWindow* window, const char* fileName);

  // Lays out a window and its children now (Qt lays out lazily).
  static void layOut(IWindow* window);

  // Containers, as the user would reach them: opening an object (Enter or a
  // double click), the pop-up menu request over an object (none over empty
  // space) at a desktop position, and the help key.
  static void openContainerObject(ICnrCtl& container, ICnrObj* object);
  static bool requestContainerMenu(ICnrCtl& container, ICnrObj* object,
                                   const IPoint& desktopPosition);
  static void requestContainerHelp(ICnrCtl& container);

  // What message boxes call under the seam: records the box and answers it.
  static unsigned long messageBoxShown(const std::string& title, const std::string& text,
                                       unsigned long severity);
  static void setMessageBoxSeam(bool on);

  // Reports a failure through the failure handler.
  static void fail(const std::string& message);
};
