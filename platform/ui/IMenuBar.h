#pragma once
// The menu bar of a frame, built from a menu template of the resources; it
// lies at the top of the frame and its commands go to the frame.

#include "IMenu.h"
#include "IResourceId.h"

class IFrameWindow;

class IMenuBar : public IMenu {
public:
  IMenuBar(const IResourceId& menuId, IFrameWindow* frame);
  ~IMenuBar() override;
};
