/*
 * Turns style bits and calls into settings of a SplitLayout, which arranges the panes and holds
 * orientation, bars and shares. The style is read once, in the constructor; later changes go
 * through the setters. Without a layout the setters do nothing and the getters return
 * verticalSplit, false or 0.
 */
#include "ISplitCanvas.h"

#include <QWidget>

#include "CanvasLayouts.h"

namespace {
ISplitCanvas::Style& defaultSplitStyle() {
  static ISplitCanvas::Style style = IWindow::visible | ISplitCanvas::vertical;
  return style;
}
SplitLayout* splitLayout(const ISplitCanvas* canvas) {
  return canvas->widget() ? static_cast<SplitLayout*>(canvas->widget()->layout()) : nullptr;
}
}  // namespace

ISplitCanvas::Style ISplitCanvas::currentDefaultStyle() { return defaultSplitStyle(); }
void ISplitCanvas::setDefaultStyle(const Style& style) { defaultSplitStyle() = style; }

ISplitCanvas::ISplitCanvas(unsigned long id, IWindow* parent, IWindow* owner,
                           const IRectangle& rect, const Style& style) {
  initializeCanvas(id, parent, owner, rect, style, [](QWidget* w) -> QLayout* { return new SplitLayout(w); });
  // initializeCanvas() must have run the factory by now, as the layout is used without a null
  // check.
  SplitLayout* layout = splitLayout(this);
  // Side by side wins: horizontal alone stacks the panes, while both bits or neither put them side
  // by side. Adding horizontal to a style that has vertical therefore changes nothing.
  layout->setStacked(style.contains(horizontal) && !style.contains(vertical));
  layout->setBars(!style.contains(noSplitBars));
}

ISplitCanvas& ISplitCanvas::setOrientation(Orientation o) {
  if (SplitLayout* layout = splitLayout(this)) layout->setStacked(o == horizontalSplit);
  return *this;
}

ISplitCanvas::Orientation ISplitCanvas::orientation() const {
  SplitLayout* layout = splitLayout(this);
  return layout && layout->isStacked() ? horizontalSplit : verticalSplit;
}

ISplitCanvas& ISplitCanvas::setSplitBars(bool bars) {
  if (SplitLayout* layout = splitLayout(this)) layout->setBars(bars);
  return *this;
}

bool ISplitCanvas::hasSplitBars() const {
  SplitLayout* layout = splitLayout(this);
  return layout && layout->hasBars();
}

ISplitCanvas& ISplitCanvas::setChildShare(IWindow* child, unsigned long share) {
  // Shares are kept per Qt widget, so a child without one is skipped.
  if (SplitLayout* layout = splitLayout(this); layout && child && child->widget())
    layout->setShare(child->widget(), share);
  return *this;
}

unsigned long ISplitCanvas::childShare(IWindow* child) const {
  SplitLayout* layout = splitLayout(this);
  return layout && child && child->widget() ? layout->share(child->widget()) : 0;
}
