#pragma once
// What a frame tells the X window manager beyond what Qt tells it: the
// decorations and functions its style allows, as Motif window-manager hints.

#include "InternalsOnly.h"

class QWidget;

namespace layer {

struct FrameDecorations {
  bool titleBar = false;
  bool systemMenu = false;
  bool minimizeButton = false;
  bool maximizeButton = false;
  bool sizingBorder = false;
};

// Writes the hints on the frame's X window (created, not yet mapped, or
// mapped). Does nothing on other platforms.
void tellWindowManager(QWidget* frame, const FrameDecorations& decorations);

}  // namespace layer
