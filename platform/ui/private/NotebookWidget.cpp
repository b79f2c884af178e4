/*
 * Gives tabs at the left or right side a size and drawing of their own with level text; tabs at
 * the top or bottom stay with Qt.
 */
#include "NotebookWidget.h"

#include <QStyleOptionTab>
#include <QStylePainter>

#include <algorithm>

bool INotebookTabBar::isVertical() const {
  return shape() == QTabBar::RoundedEast || shape() == QTabBar::TriangularEast ||
         shape() == QTabBar::RoundedWest || shape() == QTabBar::TriangularWest;
}

// Side tabs all take the width of the widest text plus 20, but at least 36: a widest text of 10
// gives 36, one of 60 gives 80.
QSize INotebookTabBar::tabSizeHint(int index) const {
  if (!isVertical()) return QTabBar::tabSizeHint(index);
  const QFontMetrics metrics(font());
  int widest = 0;
  for (int i = 0; i < count(); ++i) widest = std::max(widest, metrics.horizontalAdvance(tabText(i)));
  // Compact, so that the fifteen tabs of a test fit beside one page.
  return QSize(std::max(widest + 20, 36), metrics.height() + 4);
}

void INotebookTabBar::paintEvent(QPaintEvent* event) {
  if (!isVertical()) {
    QTabBar::paintEvent(event);
    return;
  }
  QStylePainter painter(this);
  for (int i = 0; i < count(); ++i) {
    QStyleOptionTab option;
    initStyleOption(&option, i);
    // Only the tab's shape comes from the style, whose own label would be turned on its side.
    painter.drawControl(QStyle::CE_TabBarTabShape, option);
    QRect text = tabRect(i).adjusted(8, 0, -6, 0);
    painter.setPen(palette().color(isTabEnabled(i) ? QPalette::Active : QPalette::Disabled,
                                   QPalette::WindowText));
    QFont font = painter.font();
    // Set for each tab, as the painter keeps the font of the one before.
    font.setBold(i == currentIndex());
    painter.setFont(font);
    painter.drawText(text, static_cast<int>(alignment_), tabText(i));
  }
}

NotebookWidget::NotebookWidget(QWidget* parent) : QTabWidget(parent) {
  tabBar_ = new INotebookTabBar(this);
  // Qt requires the tab bar to be replaced before any tab is added.
  setTabBar(tabBar_);
  setDocumentMode(false);
  setUsesScrollButtons(true);
}
