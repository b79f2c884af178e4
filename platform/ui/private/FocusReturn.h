#pragma once
// Gives the keyboard back when a window of the program that had it goes, as
// a window manager would: without one, the window system leaves the focus
// on no window at all.

#include "InternalsOnly.h"

namespace layer {

// Installs the watch once the QApplication exists; later calls do nothing.
void installFocusReturn();

}  // namespace layer
