#pragma once
// A key press or release in a window or in one of its child widgets.
// A key either carries a virtual key (isVirtual(), virtualKey()) or is a
// character key (isCharacter(), character()), never both; Space is a
// character. The virtual-key codes are the platform's numbering below.

#include "IEvent.h"

class IKeyboardEvent : public IEvent {
public:
  enum VirtualKey : unsigned long {
    noVirtualKey = 0,
    tab = 1,
    backTab = 2,        // Shift+Tab
    backSpace = 3,
    enter = 5,          // the keypad's Enter key
    newLine = 6,        // the main Enter (Return) key
    esc = 7,
    insert = 8,
    deleteKey = 9,
    home = 10,
    end = 11,
    pageUp = 12,
    pageDown = 13,
    left = 14,
    up = 15,
    right = 16,
    down = 17,
    shift = 18,
    ctrl = 19,
    alt = 20,
    capsLock = 21,
    numLock = 22,
    scrollLock = 23,
    printScreen = 24,
    pause = 25,
    f1 = 31,            // f1 + n - 1 for Fn, n = 1 to 24
    f24 = 54,
  };

  IKeyboardEvent(IWindow* window, VirtualKey key, unsigned long character, bool upTransition,
                 bool shiftDown = false, bool ctrlDown = false, bool altDown = false)
      : IEvent(window, key, character),
        up_(upTransition), shift_(shiftDown), ctrl_(ctrlDown), alt_(altDown) {}

  bool isVirtual() const { return parameter1() != noVirtualKey; }
  VirtualKey virtualKey() const { return static_cast<VirtualKey>(parameter1()); }
  bool isCharacter() const { return !isVirtual() && parameter2() != 0; }
  // The character's code (Unicode) for a character key, else 0.
  unsigned long character() const { return isVirtual() ? 0 : parameter2(); }
  bool isUpTransition() const { return up_; }
  bool isShiftDown() const { return shift_; }
  bool isCtrlDown() const { return ctrl_; }
  bool isAltDown() const { return alt_; }

private:
  bool up_;
  bool shift_;
  bool ctrl_;
  bool alt_;
};
