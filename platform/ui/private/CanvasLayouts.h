#pragma once
// The layouts of the canvases: a split canvas's panes by shares, a set
// canvas's row, a multi-cell canvas's grid. Each works on the real widgets
// whenever Qt (or layer::layOutNow) lays the canvas out.

#include "InternalsOnly.h"

#include <QLayout>
#include <QSize>
#include <QWidget>

#include <map>
#include <vector>

// The children of a canvas in the order they were added, owned by the
// layout: what a split canvas's and a set canvas's layouts share.
class ItemListLayout : public QLayout {
public:
  explicit ItemListLayout(QWidget* canvas) : QLayout(canvas) { setContentsMargins(0, 0, 0, 0); }
  ~ItemListLayout() override;

  void addItem(QLayoutItem* item) override { items_.push_back(item); }
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;
  int count() const override { return static_cast<int>(items_.size()); }

protected:
  std::vector<QLayoutItem*> items_;
};

// Panes stacked (top to bottom) or side by side (left to right) in the order
// they were added; each gets its share of the length left after the split
// bars, the shares taken as weights (percentages when they add up to 100).
class SplitLayout : public ItemListLayout {
public:
  explicit SplitLayout(QWidget* canvas) : ItemListLayout(canvas) {}

  void setStacked(bool stacked) { stacked_ = stacked; invalidate(); }
  bool isStacked() const { return stacked_; }
  void setBars(bool bars);
  bool hasBars() const { return bars_; }
  void setShare(QWidget* pane, unsigned long share);
  unsigned long share(QWidget* pane) const;
  static constexpr int barThickness = 5;

  // Moves the bar between pane index and index + 1 to pixel position pos.
  void dragBar(int index, int pos);

  QLayoutItem* takeAt(int index) override;  // forgets the pane's share too
  QSize sizeHint() const override;
  QSize minimumSize() const override { return QSize(0, 0); }
  void setGeometry(const QRect& r) override;

private:
  std::vector<QLayoutItem*> visibleItems() const;
  std::map<QWidget*, unsigned long> shares_;
  std::vector<QWidget*> barWidgets_;
  bool stacked_ = false;
  bool bars_ = true;
};

// A row from the top left corner: margin, then each child at its preferred
// size with pad between them.
class SetLayout : public ItemListLayout {
public:
  explicit SetLayout(QWidget* canvas) : ItemListLayout(canvas) {}
  void setMargin(const QSize& margin) { margin_ = margin; invalidate(); }
  void setPad(const QSize& pad) { pad_ = pad; invalidate(); }
  QSize margin() const { return margin_; }
  QSize pad() const { return pad_; }

  QSize sizeHint() const override;
  // A row may be given less width than it would like (a frame sized by the
  // program): its children then share the width there is.
  QSize minimumSize() const override { return QSize(0, sizeHint().height()); }
  void setGeometry(const QRect& r) override;

private:
  QSize margin_{10, 10};
  QSize pad_{10, 10};
};

// A grid of cells counted from 1. A column (row) is as wide (high) as set,
// or as its children need when nothing is set or they need more; the
// space left over goes in equal parts to the columns (rows) that may grow.
class CellLayout : public QLayout {
public:
  explicit CellLayout(QWidget* canvas) : QLayout(canvas) { setContentsMargins(0, 0, 0, 0); }
  ~CellLayout() override;

  void place(QWidget* w, int column, int row, int columns, int rows);
  void setColumn(int index, int pixels, bool expandable);
  void setRow(int index, int pixels, bool expandable);

  void addItem(QLayoutItem* item) override;
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;
  int count() const override { return static_cast<int>(cells_.size()); }
  QSize sizeHint() const override;
  QSize minimumSize() const override;
  void setGeometry(const QRect& r) override;

  struct Line {
    int pixels = -1;  // -1: not set
    bool expandable = false;
  };

private:
  struct Cell {
    QLayoutItem* item;
    int column, row, columns, rows;
  };
  std::vector<int> sizes(bool columns, int available) const;
  std::vector<Cell> cells_;
  std::map<int, Line> columns_;
  std::map<int, Line> rows_;
};

namespace layer {
// Lays out the top-level window of w and every widget in it now, hidden
// ones included (Qt lays out lazily, and not at all while hidden).
void layOutNow(QWidget* w);
}  // namespace layer
