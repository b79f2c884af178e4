/*
 * Passes calls on to an IndicatorScale widget, which holds the ticks, texts and arm; nothing is
 * cached here. Setters do nothing and getters return 0 or an empty text once the widget is gone.
 * The four pixel and arm queries first force a layout, since their results depend on the scale's
 * current width.
 */
#include "IProgressIndicator.h"

#include "IndicatorScale.h"
#include "ApplicationPrivate.h"
#include "CanvasLayouts.h"
#include "Conversions.h"

namespace {
IProgressIndicator::Style& defaultStyle() {
  // A local static is set up on first use, so the default can be read even while other static
  // objects are being constructed.
  static IProgressIndicator::Style style =
      IWindow::visible | IProgressIndicator::horizontal | IProgressIndicator::ribbonStrip;
  return style;
}
}  // namespace

IProgressIndicator::Style IProgressIndicator::currentDefaultStyle() { return defaultStyle(); }
void IProgressIndicator::setDefaultStyle(const Style& style) { defaultStyle() = style; }

IProgressIndicator::IProgressIndicator(unsigned long id, IWindow* parent, IWindow* owner,
                                       const IRectangle& rect, unsigned long numberOfTicks,
                                       unsigned long tickSpacing, const Style& style) {
  layer::ensureApplication();
  auto* scale = new IndicatorScale(numberOfTicks, tickSpacing);
  initialize(scale, id, parent, owner);
  // An empty rectangle counts as no request: position and size stay as initialize() left them.
  if (!rect.isEmpty()) moveSizeTo(rect);
  if (!style.contains(IWindow::visible)) scale->hide();
}

IndicatorScale* IProgressIndicator::scale() const {
  // The unchecked cast relies on the constructor handing an IndicatorScale to initialize(); a null
  // widget stays null.
  return static_cast<IndicatorScale*>(widget());
}

unsigned long IProgressIndicator::numberOfTicks() const {
  return scale() ? scale()->numberOfTicks() : 0;
}

IProgressIndicator& IProgressIndicator::setShaftBreadth(unsigned long pixels) {
  if (scale()) scale()->setShaftBreadth(pixels);
  return *this;
}

unsigned long IProgressIndicator::shaftBreadth() const { return scale() ? scale()->shaftBreadth() : 0; }

IProgressIndicator& IProgressIndicator::setTickText(unsigned long tick, const char* text) {
  if (scale()) scale()->setTickText(tick, layer::toQt(text));
  return *this;
}

IString IProgressIndicator::tickText(unsigned long tick) const {
  return scale() ? IString(layer::fromQt(scale()->tickText(tick))) : IString();
}

IProgressIndicator& IProgressIndicator::moveArmToTick(unsigned long tick) {
  if (scale()) scale()->moveArmToTick(tick);
  return *this;
}

IProgressIndicator& IProgressIndicator::moveArmToPixel(unsigned long pixel) {
  if (scale()) scale()->moveArmToPixel(pixel);
  return *this;
}

unsigned long IProgressIndicator::armRange() const {
  if (!scale()) return 0;
  // Without this, a layout still pending after a resize would give the range of the old width.
  layer::layOutNow(scale());
  return scale()->armRange();
}

unsigned long IProgressIndicator::armPixelOffset() const {
  if (!scale()) return 0;
  layer::layOutNow(scale());
  return scale()->armPixel();
}

unsigned long IProgressIndicator::armTickOffset() const {
  if (!scale()) return 0;
  layer::layOutNow(scale());
  return scale()->armTick();
}

unsigned long IProgressIndicator::tickPosition(unsigned long tick) const {
  if (!scale()) return 0;
  layer::layOutNow(scale());
  return scale()->tickPixel(tick);
}
