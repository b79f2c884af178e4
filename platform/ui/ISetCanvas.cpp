/*
 * Gives a canvas a SetLayout, which places the children, and passes margin and pad to it as Qt
 * sizes. The layout holds both values, with no copy here: without a widget the setters do nothing
 * and the getters return a default ISize.
 */
#include "ISetCanvas.h"

#include <QWidget>

#include "CanvasLayouts.h"

namespace {
ISetCanvas::Style& defaultSetStyle() {
  static ISetCanvas::Style style = IWindow::visible;
  return style;
}
SetLayout* setLayout(const ISetCanvas* canvas) {
  // The cast relies on the constructor's factory having made a SetLayout; another layout on the
  // widget would break it.
  return canvas->widget() ? static_cast<SetLayout*>(canvas->widget()->layout()) : nullptr;
}
QSize toQSize(const ISize& s) {
  // Negative lengths become 0, so a size of (-5, 8) is passed on as 0 by 8.
  return QSize(static_cast<int>(std::max(0L, s.width())), static_cast<int>(std::max(0L, s.height())));
}
}  // namespace

ISetCanvas::Style ISetCanvas::currentDefaultStyle() { return defaultSetStyle(); }
void ISetCanvas::setDefaultStyle(const Style& style) { defaultSetStyle() = style; }

ISetCanvas::ISetCanvas(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rect,
                       const Style& style) {
  initializeCanvas(id, parent, owner, rect, style, [](QWidget* w) -> QLayout* { return new SetLayout(w); });
}

ISetCanvas& ISetCanvas::setMargin(const ISize& margin) {
  if (SetLayout* layout = setLayout(this)) layout->setMargin(toQSize(margin));
  return *this;
}

ISetCanvas& ISetCanvas::setPad(const ISize& pad) {
  if (SetLayout* layout = setLayout(this)) layout->setPad(toQSize(pad));
  return *this;
}

ISize ISetCanvas::margin() const {
  SetLayout* layout = setLayout(this);
  return layout ? ISize(layout->margin().width(), layout->margin().height()) : ISize();
}

ISize ISetCanvas::pad() const {
  SetLayout* layout = setLayout(this);
  return layout ? ISize(layout->pad().width(), layout->pad().height()) : ISize();
}
