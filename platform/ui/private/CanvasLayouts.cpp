/*
 * Implements three Qt layouts: panes that share a length by weight with bars to drag between them,
 * a row of controls, and a grid of numbered columns and rows. Changes to shares, lines or cells
 * only invalidate the layout, and Qt then calls setGeometry(), which does the placing. Dragging a
 * bar is the exception: dragBar() rewrites the shares and calls setGeometry() itself. Hidden
 * widgets take no room in the split and the row, and do not enlarge a line of the grid. The last
 * functions lay out a whole window at once.
 */
#include "CanvasLayouts.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <numeric>

namespace {

// Asks isHidden() and not isVisible(), so children of a window not yet on screen count as shown.
// Items without a widget do not count, which lets callers use widget() unchecked.
bool isShown(const QLayoutItem* item) {
  const QWidget* w = item->widget();
  return w && !w->isHidden();
}

// A split bar the user drags to change the shares of the panes beside it.
class SplitBar : public QWidget {
public:
  // The index is that of the visible pane before the bar. The canvas is the Qt parent and deletes
  // the bar if nothing does so earlier.
  SplitBar(SplitLayout* layout, QWidget* canvas, int index)
      : QWidget(canvas), layout_(layout), index_(index) {
    setCursor(layout->isStacked() ? Qt::SplitVCursor : Qt::SplitHCursor);
  }
  void setIndex(int index) { index_ = index; }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.setPen(palette().mid().color());
    if (layout_->isStacked()) {
      painter.drawLine(0, height() / 2, width(), height() / 2);
    } else {
      painter.drawLine(width() / 2, 0, width() / 2, height());
    }
  }
  void mousePressEvent(QMouseEvent* event) override { dragging_ = event->button() == Qt::LeftButton; }
  void mouseMoveEvent(QMouseEvent* event) override {
    if (!dragging_) return;
    // The bar moves while it is dragged, so the position is taken in the canvas's coordinates, the
    // ones dragBar() works in.
    const QPoint p = mapToParent(event->position().toPoint());
    layout_->dragBar(index_, layout_->isStacked() ? p.y() : p.x());
  }
  void mouseReleaseEvent(QMouseEvent*) override { dragging_ = false; }

private:
  SplitLayout* layout_;
  int index_;
  bool dragging_ = false;
};

// Splits length into parts by weights; the rounding remainder goes to the last.
std::vector<int> splitByWeights(int length, const std::vector<unsigned long>& weights) {
  std::vector<int> parts(weights.size(), 0);
  if (weights.empty() || length <= 0) return parts;
  unsigned long long total = std::accumulate(weights.begin(), weights.end(), 0ull);
  // With all weights zero this avoids a division by zero, and the last part gets the whole length.
  if (total == 0) total = 1;
  int used = 0;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    // Multiplied in the wide type before dividing. A length of 100 with weights 1, 1, 1 gives 33,
    // 33, 33, and the last part then grows to 34, so the parts add up to the length.
    parts[i] = static_cast<int>(static_cast<unsigned long long>(length) * weights[i] / total);
    used += parts[i];
  }
  parts.back() += length - used;
  return parts;
}

}  // namespace

// ---------------------------------------------------------------- item list

ItemListLayout::~ItemListLayout() {
  // The layout owns its items; deleting a widget item leaves the widget itself alone.
  for (QLayoutItem* item : items_) delete item;
}

QLayoutItem* ItemListLayout::itemAt(int index) const {
  return index >= 0 && index < count() ? items_[static_cast<std::size_t>(index)] : nullptr;
}

// The caller owns the returned item. Null for an index out of range is how Qt recognises the end
// of the list.
QLayoutItem* ItemListLayout::takeAt(int index) {
  if (index < 0 || index >= count()) return nullptr;
  QLayoutItem* item = items_[static_cast<std::size_t>(index)];
  items_.erase(items_.begin() + index);
  invalidate();
  return item;
}

// ---------------------------------------------------------------- split

QLayoutItem* SplitLayout::takeAt(int index) {
  QLayoutItem* item = ItemListLayout::takeAt(index);
  // Without this, a later pane created at the same address would inherit the share.
  if (item) shares_.erase(item->widget());
  return item;
}

void SplitLayout::setBars(bool bars) {
  bars_ = bars;
  invalidate();
}

void SplitLayout::setShare(QWidget* pane, unsigned long share) {
  shares_[pane] = share;
  invalidate();
}

// 0 means that no share was set; setGeometry() relies on that.
unsigned long SplitLayout::share(QWidget* pane) const {
  auto it = shares_.find(pane);
  return it == shares_.end() ? 0 : it->second;
}

std::vector<QLayoutItem*> SplitLayout::visibleItems() const {
  std::vector<QLayoutItem*> shown;
  for (QLayoutItem* item : items_) {
    if (isShown(item)) shown.push_back(item);
  }
  return shown;
}

// Adds up the panes along the split and takes the largest one across it.
QSize SplitLayout::sizeHint() const {
  int length = 0, breadth = 0;
  for (QLayoutItem* item : visibleItems()) {
    const QSize s = item->sizeHint();
    length += stacked_ ? s.height() : s.width();
    breadth = std::max(breadth, stacked_ ? s.width() : s.height());
  }
  return stacked_ ? QSize(breadth, length) : QSize(length, breadth);
}

void SplitLayout::setGeometry(const QRect& r) {
  QLayout::setGeometry(r);
  const std::vector<QLayoutItem*> shown = visibleItems();
  // One bar fewer than visible panes, and none for a single pane.
  const int barCount = bars_ && shown.size() > 1 ? static_cast<int>(shown.size()) - 1 : 0;

  // Bars: one widget between each two panes.
  QWidget* canvas = parentWidget();
  // Surplus bars go from the end, so each remaining bar keeps its index. A drag leaves the number
  // of panes unchanged, so the bar being dragged is not deleted here.
  while (static_cast<int>(barWidgets_.size()) > barCount) {
    delete barWidgets_.back();
    barWidgets_.pop_back();
  }
  while (static_cast<int>(barWidgets_.size()) < barCount) {
    auto* bar = new SplitBar(this, canvas, static_cast<int>(barWidgets_.size()));
    barWidgets_.push_back(bar);
    // Qt does not show a child by itself when it is added to a parent that is already visible.
    bar->show();
  }

  const int length = (stacked_ ? r.height() : r.width()) - barCount * barThickness;
  std::vector<unsigned long> weights;
  bool anyShare = false;
  for (QLayoutItem* item : shown) anyShare |= share(item->widget()) != 0;
  // If no visible pane has a share, all get the same. Otherwise a pane without one gets nothing:
  // 300 pixels with shares 1, 2, 0 become 100, 200 and 0.
  for (QLayoutItem* item : shown) weights.push_back(anyShare ? share(item->widget()) : 1);
  const std::vector<int> parts = splitByWeights(std::max(0, length), weights);

  int pos = stacked_ ? r.y() : r.x();
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const QRect pane = stacked_ ? QRect(r.x(), pos, r.width(), parts[i])
                                : QRect(pos, r.y(), parts[i], r.height());
    shown[i]->widget()->setGeometry(pane);
    pos += parts[i];
    if (static_cast<int>(i) < barCount) {
      QWidget* bar = barWidgets_[i];
      bar->setGeometry(stacked_ ? QRect(r.x(), pos, r.width(), barThickness)
                                : QRect(pos, r.y(), barThickness, r.height()));
      // Panes added after the bar would otherwise lie above it.
      bar->raise();
      pos += barThickness;
    }
  }
}

void SplitLayout::dragBar(int index, int pos) {
  const std::vector<QLayoutItem*> shown = visibleItems();
  // The bar needs a visible pane on both sides.
  if (index < 0 || index + 1 >= static_cast<int>(shown.size())) return;
  QWidget* a = shown[static_cast<std::size_t>(index)]->widget();
  QWidget* b = shown[static_cast<std::size_t>(index) + 1]->widget();
  const int start = stacked_ ? a->y() : a->x();
  const int end = stacked_ ? b->y() + b->height() : b->x() + b->width();
  // The length the two panes have between them without the bar; moving the bar only divides it
  // anew and leaves the other panes as they are.
  const int both = end - start - barThickness;
  if (both <= 0) return;
  // Half the thickness is taken off so that the pointer holds the middle of the bar. A pointer
  // beyond either end leaves one of the panes with 0.
  const int first = std::clamp(pos - start - barThickness / 2, 0, both);
  // From now on the shares are the panes' lengths in pixels.
  for (QLayoutItem* item : shown) {
    QWidget* w = item->widget();
    // All shown panes must change to pixels together, since shares such as 1 and 2 would count for
    // almost nothing beside lengths in the hundreds.
    shares_[w] = static_cast<unsigned long>(std::max(1, stacked_ ? w->height() : w->width()));
  }
  // At least 1, because 0 would read as no share. With 200 pixels for both and the pointer before
  // the start, the shares become 1 and 200.
  shares_[a] = static_cast<unsigned long>(std::max(1, first));
  shares_[b] = static_cast<unsigned long>(std::max(1, both - first));
  // Applies the new shares at once within the same area, so the panes follow the pointer.
  setGeometry(geometry());
}

// ---------------------------------------------------------------- set

QSize SetLayout::sizeHint() const {
  // Padding goes between children only: with margins of 10, padding 5 and widths 40 and 60 the row
  // is 125 wide.
  int width = margin_.width(), height = 0, n = 0;
  for (QLayoutItem* item : items_) {
    if (!isShown(item)) continue;
    const QSize s = item->sizeHint();
    width += (n++ ? pad_.width() : 0) + s.width();
    height = std::max(height, s.height());
  }
  return QSize(width + margin_.width(), height + 2 * margin_.height());
}

void SetLayout::setGeometry(const QRect& r) {
  QLayout::setGeometry(r);
  // Children keep their natural widths while the row has room for them;
  // otherwise every child gives up the same share of its width.
  int wanted = 0, shown = 0;
  for (QLayoutItem* item : items_) {
    if (!isShown(item)) continue;
    wanted += item->sizeHint().width();
    ++shown;
  }
  const int room = r.width() - 2 * margin_.width() - std::max(0, shown - 1) * pad_.width();
  // The test for a positive width also guards the division below.
  const bool squeeze = wanted > 0 && room < wanted;
  int x = r.x() + margin_.width();
  const int y = r.y() + margin_.height();
  for (QLayoutItem* item : items_) {
    if (!isShown(item)) continue;
    QSize s = item->sizeHint();
    // Widths 100 and 50 in a room of 120 become 80 and 40. Each child keeps at least one pixel,
    // and heights stay natural.
    if (squeeze) s.setWidth(std::max(1, s.width() * std::max(0, room) / wanted));
    item->widget()->setGeometry(QRect(QPoint(x, y), s));
    x += s.width() + pad_.width();
  }
}

// ---------------------------------------------------------------- cells

CellLayout::~CellLayout() {
  for (Cell& cell : cells_) delete cell.item;
}

// Column 0 marks an item not yet placed: sizes() ignores it and setGeometry() gives it an empty
// rectangle.
void CellLayout::addItem(QLayoutItem* item) { cells_.push_back({item, 0, 0, 1, 1}); }

// The widget must have been added before; for an unknown one nothing happens. Spans below 1 count
// as 1.
void CellLayout::place(QWidget* w, int column, int row, int columns, int rows) {
  for (Cell& cell : cells_) {
    if (cell.item->widget() == w) {
      cell.column = column;
      cell.row = row;
      cell.columns = std::max(1, columns);
      cell.rows = std::max(1, rows);
      invalidate();
      return;
    }
  }
}

void CellLayout::setColumn(int index, int pixels, bool expandable) {
  columns_[index] = {std::max(0, pixels), expandable};
  invalidate();
}

void CellLayout::setRow(int index, int pixels, bool expandable) {
  rows_[index] = {std::max(0, pixels), expandable};
  invalidate();
}

QLayoutItem* CellLayout::itemAt(int index) const {
  return index >= 0 && index < count() ? cells_[static_cast<std::size_t>(index)].item : nullptr;
}

QLayoutItem* CellLayout::takeAt(int index) {
  if (index < 0 || index >= count()) return nullptr;
  QLayoutItem* item = cells_[static_cast<std::size_t>(index)].item;
  cells_.erase(cells_.begin() + index);
  invalidate();
  return item;
}

// The sizes of columns (or rows) 1 to n; index 0 unused. available < 0 asks
// for the natural sizes only.
std::vector<int> CellLayout::sizes(bool columns, int available) const {
  const std::map<int, Line>& lines = columns ? columns_ : rows_;
  // The map is sorted, so its last key is the highest line set.
  int n = lines.empty() ? 0 : lines.rbegin()->first;
  for (const Cell& cell : cells_) {
    // A cell in column 2 that spans 3 reaches column 4. Hidden cells count here too, so their line
    // numbers stay valid indexes.
    if (cell.column > 0) n = std::max(n, (columns ? cell.column + cell.columns : cell.row + cell.rows) - 1);
  }
  std::vector<int> size(static_cast<std::size_t>(n) + 1, 0);
  for (const auto& [index, line] : lines) {
    if (index >= 1 && index <= n) size[static_cast<std::size_t>(index)] = line.pixels;
  }
  for (const Cell& cell : cells_) {
    if (cell.column <= 0 || !isShown(cell.item)) continue;
    // A cell across several lines enlarges none of them; it makes do with what the others give.
    if ((columns ? cell.columns : cell.rows) != 1) continue;
    const int index = columns ? cell.column : cell.row;
    const QSize hint = cell.item->minimumSize().expandedTo(QSize(0, 0));
    const QSize natural = cell.item->sizeHint();
    const bool isSet = lines.count(index) != 0;
    // A line with a set size grows only if a widget's minimum needs more; a line without one takes
    // the natural size of its largest widget.
    const int need = columns ? (isSet ? hint.width() : natural.width())
                             : (isSet ? hint.height() : natural.height());
    size[static_cast<std::size_t>(index)] = std::max(size[static_cast<std::size_t>(index)], need);
  }
  if (available < 0) return size;
  const int used = std::accumulate(size.begin(), size.end(), 0);
  std::vector<int> growing;
  for (const auto& [index, line] : lines) {
    if (line.expandable && index >= 1 && index <= n) growing.push_back(index);
  }
  // Only lines marked expandable take spare room, and nothing shrinks when there is too little.
  if (used < available && !growing.empty()) {
    const int extra = available - used;
    const int each = extra / static_cast<int>(growing.size());
    for (int index : growing) size[static_cast<std::size_t>(index)] += each;
    // The last growing line takes the rounding remainder: 110 spare pixels over three lines give
    // 36, 36 and 38.
    size[static_cast<std::size_t>(growing.back())] += extra - each * static_cast<int>(growing.size());
  }
  return size;
}

QSize CellLayout::sizeHint() const {
  const std::vector<int> w = sizes(true, -1);
  const std::vector<int> h = sizes(false, -1);
  return QSize(std::accumulate(w.begin(), w.end(), 0), std::accumulate(h.begin(), h.end(), 0));
}

// The layout asks for no minimum, so it does not keep the canvas from becoming smaller than its
// cells.
QSize CellLayout::minimumSize() const { return QSize(0, 0); }

void CellLayout::setGeometry(const QRect& r) {
  QLayout::setGeometry(r);
  const std::vector<int> w = sizes(true, r.width());
  const std::vector<int> h = sizes(false, r.height());
  // Entry i is the start of line i, and one extra entry holds the end of the last line. Widths 50
  // and 30 from x 10 give starts 10 and 60 and the end 90.
  std::vector<int> x(w.size() + 1, r.x()), y(h.size() + 1, r.y());
  for (std::size_t i = 1; i < w.size(); ++i) x[i + 1] = x[i] + w[i];
  for (std::size_t i = 1; i < h.size(); ++i) y[i + 1] = y[i] + h[i];
  for (const Cell& cell : cells_) {
    QWidget* widget = cell.item->widget();
    if (!widget) continue;
    if (cell.column <= 0) {
      widget->setGeometry(QRect());
      continue;
    }
    const auto c0 = static_cast<std::size_t>(cell.column);
    const auto r0 = static_cast<std::size_t>(cell.row);
    // Limits the span to that last entry. In the example above, a cell in column 1 across two
    // columns is 90 - 10 = 80 wide.
    const auto c1 = std::min(c0 + static_cast<std::size_t>(cell.columns), w.size());
    const auto r1 = std::min(r0 + static_cast<std::size_t>(cell.rows), h.size());
    widget->setGeometry(QRect(x[c0], y[r0], x[c1] - x[c0], y[r1] - y[r0]));
  }
}

namespace {
void layOutTree(QWidget* w) {
  // Runs before the children are listed, because placing the panes of a split can create or delete
  // bars among them.
  if (QLayout* layout = w->layout()) {
    layout->invalidate();
    layout->activate();
  }
  for (QObject* child : w->children()) {
    // Child windows with a frame of their own are not part of this layout and are passed over.
    if (child->isWidgetType() && !static_cast<QWidget*>(child)->isWindow())
      layOutTree(static_cast<QWidget*>(child));
  }
}
}  // namespace

void layer::layOutNow(QWidget* w) {
  if (!w) return;
  // Starts at the top, since the room for w is decided by the layouts above it.
  QWidget* top = w->window();
  top->ensurePolished();
  layOutTree(top);
}
