#pragma once
// The application-wide filter that turns Qt's key events into keyboard
// events for the handlers of the window they reach.

#include "InternalsOnly.h"

namespace layer {

// Installs the filter once the QApplication exists; later calls do nothing.
void installKeyFilter();

}  // namespace layer
