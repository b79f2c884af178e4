#pragma once
// A progress indicator: a read-only horizontal scale with a number of
// ticks, tick texts and an arm that the program moves to a tick or to a
// pixel (IndicatorScale draws it). The arm range, the number of
// pixel positions the arm can take, depends on the laid-out width: asking
// for it lays the window out first.

#include "IString.h"
#include "IWindow.h"

class IndicatorScale;

class IProgressIndicator : public IWindow {
public:
  using Style = IWindow::Style;
  static constexpr Style horizontal{0x100};
  static constexpr Style ribbonStrip{0x200};
  static constexpr Style snapToTick{0x400};
  // visible | horizontal | ribbonStrip until changed.
  static Style currentDefaultStyle();
  static void setDefaultStyle(const Style& style);

  IProgressIndicator(unsigned long id, IWindow* parent, IWindow* owner,
                     const IRectangle& rect = IRectangle(), unsigned long numberOfTicks = 2,
                     unsigned long tickSpacing = 0, const Style& style = currentDefaultStyle());

  unsigned long numberOfTicks() const;
  IProgressIndicator& setShaftBreadth(unsigned long pixels);
  unsigned long shaftBreadth() const;
  IProgressIndicator& setTickText(unsigned long tick, const char* text);
  IString tickText(unsigned long tick) const;

  IProgressIndicator& moveArmToTick(unsigned long tick);
  IProgressIndicator& moveArmToPixel(unsigned long pixel);

  // The length of the scale in pixels (positions 0 to armRange() - 1), at
  // most 65535, once the window is laid out.
  unsigned long armRange() const;
  // The arm's pixel position and the tick it stands on (the nearest tick
  // after a move to a pixel).
  unsigned long armPixelOffset() const;
  unsigned long armTickOffset() const;
  // The pixel of a tick.
  unsigned long tickPosition(unsigned long tick) const;

  IndicatorScale* scale() const;
};
