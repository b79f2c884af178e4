#pragma once
// The application-wide filter that turns Qt's key events into keyboard
// events for the handlers of the window they reach.

#include "InternalsOnly.h"

class QKeyEvent;
class QWidget;

namespace layer {

// The frame just shown takes the keyboard: key events that the window system
// still delivers to another window go to it until it is the active window.
void handKeyboardTo(QWidget* frame);

// Installs the filter once the QApplication exists; later calls do nothing.
void installKeyFilter();

// Offers a key event that reached the widget to the keyboard handlers of the
// windows from the widget up to its frame, the newest handler first; true
// when one of them took it.
bool offerKeyToHandlers(QWidget* widget, QKeyEvent* event);

}  // namespace layer
