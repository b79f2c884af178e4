#pragma once
// The application-wide filter that turns Qt's key events into keyboard
// events for the handlers of the window they reach.
#ifndef LEXOMIRE_UI_INTERNALS
#error "a header of the window layer's private side: the program uses the public headers only"
#endif

namespace layer {

// Installs the filter once the QApplication exists; later calls do nothing.
void installKeyFilter();

}  // namespace layer
