#pragma once
// The information area of a frame: a line of text below the client (the
// first of the frame's extensions below it, with a thin separator line),
// as high as the maximum character height of its font until the frame's
// setExtensionSize changes it. It shows its default text.

#include "IResourceId.h"
#include "IString.h"
#include "IWindow.h"

class IFrameWindow;

class IInfoArea : public IWindow {
public:
  explicit IInfoArea(IFrameWindow* frame);

  IInfoArea& setDefaultText(const IResourceId& textId);
  IInfoArea& setDefaultText(const char* text);
  IString defaultText() const { return defaultText_; }
  // The text shown now.
  IString text() const;

private:
  IFrameWindow* frame_;
  IString defaultText_;
};
