#pragma once
// The panes the results and the scores windows share: texts centred in
// their cells and labelled scales on a multi-cell grid, and the Quit button
// under the client.

#include "IFrameWindow.h"
#include "IProgressIndicator.h"
#include "IPushButton.h"
#include "IStaticText.h"
#include "IString.h"
#include "ResourceIds.h"

// A text centred in its cell, deleted with the grid.
inline IStaticText* centredText(unsigned long id, IWindow* grid, const IString& text) {
  auto* line = new IStaticText(id, grid, grid, IRectangle(), IStaticText::currentDefaultStyle());
  line->setAutoDeleteObject();
  line->setAlignment(IStaticText::centerCenter);
  line->setText(text);
  return line;
}

// A scale of tickCount ticks labelled 0, labelStep, 2 * labelStep and so on,
// its shaft 25 pixels broad, deleted with the grid.
inline IProgressIndicator* labelledScale(unsigned long id, IWindow* grid, unsigned long tickCount,
                                         unsigned long labelStep) {
  auto* scale = new IProgressIndicator(id, grid, grid, IRectangle(), tickCount, 0,
                                       IProgressIndicator::currentDefaultStyle());
  scale->setAutoDeleteObject();
  scale->setShaftBreadth(25);
  for (unsigned long tick = 0; tick < tickCount; ++tick) {
    scale->setTickText(tick, IString(labelStep * tick));
  }
  return scale;
}

// A Quit button under the frame's client, behind a thin line.
inline IPushButton* addQuitButton(IFrameWindow* frame, unsigned long id) {
  auto* button = new IPushButton(id, frame, frame, IRectangle(), IPushButton::currentDefaultStyle());
  button->setAutoDeleteObject();
  button->setText(IResourceId(StringId::quit));
  frame->addExtension(button, IFrameWindow::belowClient, 30, IFrameWindow::thinLine);
  return button;
}
