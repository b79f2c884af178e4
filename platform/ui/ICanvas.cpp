/*
 * Hosts child windows on a plain widget whose Qt layout comes from a function the caller passes
 * in, and adds or takes out their widgets as children come and go.
 */
#include "ICanvas.h"

#include <QLayout>
#include <QWidget>

void ICanvas::initializeCanvas(unsigned long id, IWindow* parent, IWindow* owner,
                               const IRectangle& rect, const Style& style,
                               QLayout* (*makeLayout)(QWidget*)) {
  auto* canvas = new QWidget;
  makeLayout(canvas);
  initializeChild(canvas, id, parent, owner, rect, style);
}

QLayout* ICanvas::canvasLayout() const { return widget() ? widget()->layout() : nullptr; }

void ICanvas::childAdded(IWindow* child) {
  // Frame windows are top-level widgets, so they stay out of the layout.
  if (QLayout* layout = canvasLayout(); layout && child->widget() && !child->isFrameWindow())
    layout->addWidget(child->widget());
}

void ICanvas::childRemoved(IWindow* child) {
  if (QLayout* layout = canvasLayout(); layout && child->widget()) layout->removeWidget(child->widget());
}
