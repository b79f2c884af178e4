#pragma once
// A modal message box owned by a window. Its title is the title bar text of
// its owner when the owner is a frame with a title bar, and none otherwise.
//
// Severity 0 shows the text with an "OK" button and no icon; severity 1 (and
// any other) shows it with the warning icon and the buttons "Enter" (the
// default) and "Cancel". The answer is enter (0) for Enter and OK, cancel (2)
// for Cancel, Escape or the window's close button of a box with Cancel.
// A help id is accepted and kept; the box shows no help button.

#include "IResourceId.h"

class IWindow;

class IMessageBox {
public:
  enum Severity : unsigned long { information = 0, warning = 1 };
  enum Response : unsigned long { enter = 0, ok = 0, cancel = 2 };

  explicit IMessageBox(IWindow* owner);

  Response show(const char* text, unsigned long severity, unsigned long helpId = 0);
  // The title the box shows.
  const char* title() const;

private:
  IWindow* owner_;
};
