/*
 * Translates calls about cells, columns and rows into calls on the CellLayout of the canvas
 * widget. That layout holds the grid and is fetched through the widget on each call; this class
 * adds no data members. addToCell throws on a wrong window or a zero index, while the size setters
 * do nothing when there is no widget.
 */
#include "IMultiCellCanvas.h"

#include <QWidget>

#include <algorithm>

#include "CanvasLayouts.h"
#include "IException.h"

namespace {
IMultiCellCanvas::Style& defaultCellStyle() {
  static IMultiCellCanvas::Style style = IWindow::visible;
  return style;
}
// The unchecked cast relies on the constructor's factory having installed a CellLayout; a
// different layout on this widget would make the result invalid.
CellLayout* cellLayout(const IMultiCellCanvas* canvas) {
  return canvas->widget() ? static_cast<CellLayout*>(canvas->widget()->layout()) : nullptr;
}
// Capping before the conversion keeps a large value from becoming a negative int: 4294967295 gives
// 10000, not -1.
int clampIndex(unsigned long value) { return static_cast<int>(std::min(value, 10000ul)); }
}  // namespace

IMultiCellCanvas::Style IMultiCellCanvas::currentDefaultStyle() { return defaultCellStyle(); }
void IMultiCellCanvas::setDefaultStyle(const Style& style) { defaultCellStyle() = style; }

IMultiCellCanvas::IMultiCellCanvas(unsigned long id, IWindow* parent, IWindow* owner,
                                   const IRectangle& rect, const Style& style) {
  initializeCanvas(id, parent, owner, rect, style, [](QWidget* w) -> QLayout* { return new CellLayout(w); });
}

IMultiCellCanvas& IMultiCellCanvas::addToCell(IWindow* window, unsigned long column,
                                              unsigned long row, unsigned long columnSpan,
                                              unsigned long rowSpan) {
  CellLayout* layout = cellLayout(this);
  if (!layout || !window || !window->isValid() || window->parent() != this)
    throw IException("A window can only be placed in a cell of the canvas it was created on.");
  if (column == 0 || row == 0) throw IException("Cells of a multi-cell canvas count from 1.");
  layout->place(window->widget(), clampIndex(column), clampIndex(row), clampIndex(columnSpan),
                clampIndex(rowSpan));
  return *this;
}

IMultiCellCanvas& IMultiCellCanvas::setColumnSize(unsigned long index, unsigned long pixels,
                                                  bool expandable) {
  if (CellLayout* layout = cellLayout(this)) layout->setColumn(clampIndex(index), clampIndex(pixels), expandable);
  return *this;
}

IMultiCellCanvas& IMultiCellCanvas::setRowSize(unsigned long index, unsigned long pixels,
                                               bool expandable) {
  if (CellLayout* layout = cellLayout(this)) layout->setRow(clampIndex(index), clampIndex(pixels), expandable);
  return *this;
}

