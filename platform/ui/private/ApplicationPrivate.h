#pragma once
// What the layer's sources need of the current application: its Qt
// application, made on first use, and the report of a failure that reached
// the message loop.
// Its code lives in ICurrentApplication.cpp, with the current application, on purpose.

#include "InternalsOnly.h"

class IWindow;

namespace layer {

// Makes sure the QApplication exists.
void ensureApplication();

// Tells the learner of a failure that reached the message loop (a damaged
// profile file, a missing module): a message box with the error's text,
// owned by the frame of the window it happened in, if any. The program goes
// on with its next event.
void reportFailure(const IWindow* window, const char* text);

}  // namespace layer
