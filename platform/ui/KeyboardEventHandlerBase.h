#pragma once
// Receives the key presses of the window and of its child widgets (such as
// the text field inside a combination box). Key releases go to key() only.
// A key that a text field uses for editing (Backspace, Delete, Left, Right,
// Home, End) goes to the text field and reaches no handler.
// Its code lives in IHandler.cpp, with the dispatch of the other handlers, on purpose.

#include "IHandler.h"
#include "IKeyboardEvent.h"

class KeyboardEventHandlerBase : public IHandler {
public:
  bool dispatchHandlerEvent(IEvent& event) override;

protected:
  // Every key event; by default passes key presses on to virtualKeyPress()
  // or characterKeyPress().
  virtual bool key(IKeyboardEvent& event);
  virtual bool virtualKeyPress(IKeyboardEvent& event);
  virtual bool characterKeyPress(IKeyboardEvent& event);
};
