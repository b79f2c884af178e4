#pragma once
// Panes stacked top to bottom or side by side left to right, in the order
// they were created, with or without split bars the user can drag. A pane's
// share is its percentage of the canvas's height (stacked) or width (side by
// side) after the bars; panes without a share count as 0 once any has one,
// and share equally when none has.

#include "ICanvas.h"

class ISplitCanvas : public ICanvas {
public:
  static constexpr Style horizontal{0x100};   // panes stacked, split bars horizontal
  static constexpr Style vertical{0x200};     // panes side by side, split bars vertical
  static constexpr Style noSplitBars{0x400};

  enum Orientation { horizontalSplit, verticalSplit };

  // visible, panes side by side, split bars.
  static Style currentDefaultStyle();
  static void setDefaultStyle(const Style& style);

  ISplitCanvas(unsigned long id, IWindow* parent, IWindow* owner,
               const IRectangle& rect = IRectangle(), const Style& style = currentDefaultStyle());

  ISplitCanvas& setOrientation(Orientation orientation);
  Orientation orientation() const;
  ISplitCanvas& setSplitBars(bool bars);
  bool hasSplitBars() const;
  ISplitCanvas& setChildShare(IWindow* child, unsigned long share);
  unsigned long childShare(IWindow* child) const;
};
