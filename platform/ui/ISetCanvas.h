#pragma once
// A row of child windows in the order they were created, each at its
// preferred size: the margin from the canvas's upper left corner, the pad
// between neighbours. A canvas smaller than its row clips it.

#include "ICanvas.h"

class ISetCanvas : public ICanvas {
public:
  static Style currentDefaultStyle();
  static void setDefaultStyle(const Style& style);

  ISetCanvas(unsigned long id, IWindow* parent, IWindow* owner,
             const IRectangle& rect = IRectangle(), const Style& style = currentDefaultStyle());

  ISetCanvas& setMargin(const ISize& margin);
  ISetCanvas& setPad(const ISize& pad);
  ISize margin() const;
  ISize pad() const;
};
