#pragma once
// Internals shared by the window layer's sources; not for the program.

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

#include <string>

#include "ICommandEvent.h"
#include "IGeometry.h"

class IWindow;
class QWidget;

namespace layer {

// The desktop's size (the seam's size when set, else the primary screen's).
ISize desktopSize();
void setDesktopSizeOverride(const ISize& size);

// A rectangle in desktop coordinates to Qt's global coordinates and back.
QRect toQtRect(const IRectangle& r, long containerHeight);
IRectangle fromQtRect(const QRect& r, long containerHeight);
inline QRect toScreen(const IRectangle& r) { return toQtRect(r, desktopSize().height()); }
inline IRectangle fromScreen(const QRect& r) { return fromQtRect(r, desktopSize().height()); }

// Text of the program (bytes, taken as UTF-8 with Latin-1 as the fallback)
// to Qt and back.
QString toQt(const char* text);
QString toQt(const std::string& text);
std::string fromQt(const QString& text);
// A text with "~" marking the mnemonic to Qt's "&" form: a literal "&"
// becomes "&&", "~~" a literal "~".
QString mnemonicText(const char* text);
// The reverse: a Qt text back in the platform's form ("~" before the
// mnemonic, "~~" for a literal tilde).
std::string tildeText(const QString& text);

// Makes sure the QApplication exists.
void ensureApplication();

// Sends the command from the control (a push button, a menu) to its owner,
// and on up the owner chain to the first frame, until a handler answers true.
void sendCommand(IWindow* source, IWindow* firstReceiver, unsigned long id,
                 ICommandEvent::Source kind);

// Whether the IWindow object still exists.
bool isLiveWindow(const IWindow* window);

// Installs the application-wide key filter that feeds keyboard handlers.
void installKeyFilter();

}  // namespace layer

namespace layer {
// Lays out the top-level window of w and every widget in it now, hidden
// ones included (Qt lays out lazily, and not at all while hidden).
void layOutNow(QWidget* w);

// Tells the learner of a failure that reached the message loop (a damaged
// profile file, a missing module): a message box with the error's text,
// owned by the frame of the window it happened in, if any. The program goes
// on with its next event.
void reportFailure(const IWindow* window, const char* text);
}  // namespace layer
