#pragma once
// The common base of the canvases: a child window that lays out the child
// windows created on it, in the order they were created.

#include "IWindow.h"

class QLayout;

class ICanvas : public IWindow {
protected:
  ICanvas() = default;
  // Builds the canvas widget with the layout made by makeLayout.
  void initializeCanvas(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rect,
                        const Style& style, QLayout* (*makeLayout)(QWidget*));
  void childAdded(IWindow* child) override;
  void childRemoved(IWindow* child) override;
  QLayout* canvasLayout() const;
};
