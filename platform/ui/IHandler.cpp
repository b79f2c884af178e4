/*
 * Links handlers and windows in both directions, sorts incoming events to virtual methods by their
 * dynamic type, and walks commands up a chain of windows. A handler's windows_ and a window's
 * handlers_ mirror each other, so attaching, detaching and destruction here update both sides. A
 * true answer from a handler ends the walk; the default command and key methods answer false and
 * let it go on.
 */
#include "IHandler.h"

#include <algorithm>

#include "CommandEventHandlerBase.h"
#include "IFrameHandler.h"
#include "IFrameWindow.h"
#include "IWindow.h"
#include "KeyboardEventHandlerBase.h"
#include "CommandRouting.h"
#include "KeyFilter.h"
#include "WindowTracker.h"

IHandler::~IHandler() {
  for (IWindow* window : windows_) {
    auto& list = window->handlers_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }
}

IHandler& IHandler::handleEventsFor(IWindow* window) {
  if (!window || !window->isValid()) return *this;
  auto& list = window->handlers_;
  // Erasing first and appending again makes a repeated attachment the newest one, with no second
  // entry.
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  list.push_back(this);
  if (std::find(windows_.begin(), windows_.end(), window) == windows_.end()) windows_.push_back(window);
  layer::installKeyFilter();
  return *this;
}

IHandler& IHandler::stopHandlingEventsFor(IWindow* window) {
  // The pointer is only compared until it is found, so null or an unattached window is harmless
  // here.
  auto it = std::find(windows_.begin(), windows_.end(), window);
  if (it == windows_.end()) return *this;
  windows_.erase(it);
  auto& list = window->handlers_;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  return *this;
}

bool IHandler::isHandlingEventsFor(const IWindow* window) const {
  return std::find(windows_.begin(), windows_.end(), window) != windows_.end();
}

// ---------------------------------------------------------------- bases

bool CommandEventHandlerBase::dispatchHandlerEvent(IEvent& event) {
  if (auto* command = dynamic_cast<ICommandEvent*>(&event)) return onCommand(*command);
  return false;
}

bool CommandEventHandlerBase::onCommand(ICommandEvent&) { return false; }

bool IFrameHandler::dispatchHandlerEvent(IEvent& event) {
  if (auto* frameEvent = dynamic_cast<IFrameEvent*>(&event)) return closed(*frameEvent);
  if (auto* command = dynamic_cast<ICommandEvent*>(&event)) return onCommand(*command);
  return false;
}

// Closing is the default: an override that wants to keep the frame open must answer true without
// destroying it.
bool IFrameHandler::closed(IFrameEvent& event) {
  if (IWindow* frame = event.window(); frame && frame->isValid()) frame->destroyWindow();
  return true;
}
bool IFrameHandler::onCommand(ICommandEvent&) { return false; }

bool KeyboardEventHandlerBase::dispatchHandlerEvent(IEvent& event) {
  if (auto* keyEvent = dynamic_cast<IKeyboardEvent*>(&event)) return key(*keyEvent);
  return false;
}

bool KeyboardEventHandlerBase::key(IKeyboardEvent& event) {
  if (event.isUpTransition()) return false;
  // An event that is both virtual and a character goes to virtualKeyPress only, even when that
  // answers false.
  if (event.isVirtual()) return virtualKeyPress(event);
  if (event.isCharacter()) return characterKeyPress(event);
  return false;
}

bool KeyboardEventHandlerBase::virtualKeyPress(IKeyboardEvent&) { return false; }
bool KeyboardEventHandlerBase::characterKeyPress(IKeyboardEvent&) { return false; }

namespace layer {

// Offers the command to the receiver, then to its owner or, without one, its parent. The walk ends
// at the first frame: from a button's canvas it reaches the frame, but not the frame's owner.
void sendCommand(IWindow* source, IWindow* firstReceiver, unsigned long id,
                 ICommandEvent::Source kind) {
  IWindow* window = firstReceiver;
  while (window && isLiveWindow(window)) {
    // Read before dispatch, because a handler may destroy the window.
    const bool isFrame = window->isFrameWindow();
    ICommandEvent event(window, id, kind, kind == ICommandEvent::pushButton ? source : nullptr);
    if (window->dispatch(event)) return;
    if (!isLiveWindow(window) || isFrame) return;
    window = window->owner() ? window->owner() : window->parent();
  }
}

}  // namespace layer
