#pragma once
// A grid of cells; columns and rows count from 1. A window is placed in a
// cell and may span several. A column is as wide as set with setColumnSize
// (or as its widest child needs, when that is more or nothing is set); the
// width left over is shared equally by the columns set to grow. Rows alike.
// A child not placed in any cell is not shown.

#include "ICanvas.h"

class IMultiCellCanvas : public ICanvas {
public:
  static Style currentDefaultStyle();
  static void setDefaultStyle(const Style& style);

  IMultiCellCanvas(unsigned long id, IWindow* parent, IWindow* owner,
                   const IRectangle& rect = IRectangle(),
                   const Style& style = currentDefaultStyle());

  IMultiCellCanvas& addToCell(IWindow* window, unsigned long column, unsigned long row,
                              unsigned long columnSpan = 1, unsigned long rowSpan = 1);
  IMultiCellCanvas& setColumnSize(unsigned long index, unsigned long pixels, bool expandable = false);
  IMultiCellCanvas& setRowSize(unsigned long index, unsigned long pixels, bool expandable = false);
};
