#pragma once
// A command: a push button pressed, a menu item or pop-up menu item chosen.
// parameter1's low 16 bits are the command id, parameter2 the source.

#include "IEvent.h"

class ICommandEvent : public IEvent {
public:
  enum Source : unsigned long { unknown = 0, pushButton = 1, menu = 2, accelerator = 3 };

  ICommandEvent(IWindow* window, unsigned long commandId, Source source, IWindow* control = nullptr)
      : IEvent(window, commandId & 0xFFFFul, source), control_(control) {}

  unsigned long commandId() const { return parameter1() & 0xFFFFul; }
  Source source() const { return static_cast<Source>(parameter2()); }
  // The push button that sent the command, or null for menus.
  IWindow* controlWindow() const { return control_; }

private:
  IWindow* control_;
};
