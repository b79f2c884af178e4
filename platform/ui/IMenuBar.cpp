/*
 * Creates the bar's widget, fills it from the template and only then hands it to the frame; the
 * destructor takes the window down again.
 */
#include "IMenuBar.h"

#include <QMenuBar>

#include "IFrameWindow.h"
#include "IResources.h"

IMenuBar::IMenuBar(const IResourceId& menuId, IFrameWindow* frame) {
  auto* bar = new QMenuBar(frame && frame->isValid() ? frame->widget() : nullptr);
  bar->setNativeMenuBar(false);
  initialize(bar, menuId, frame, frame);
  buildItems(bar, IResources::instance().menu(menuId));
  if (frame) frame->setMenuBar(this);
}

IMenuBar::~IMenuBar() {
  prepareDestruction();
  destroyWindow();
}
