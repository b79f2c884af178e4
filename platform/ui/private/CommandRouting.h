#pragma once
// How a command travels from the control it comes from to a handler.
// Its code lives in IHandler.cpp, with the handlers that answer the commands, on purpose.

#include "InternalsOnly.h"

#include "ICommandEvent.h"

class IWindow;

namespace layer {

// Sends the command from the control (a push button, a menu) to its owner,
// and on up the owner chain to the first frame, until a handler answers true.
void sendCommand(IWindow* source, IWindow* firstReceiver, unsigned long id,
                 ICommandEvent::Source kind);

}  // namespace layer
