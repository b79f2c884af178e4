#pragma once
// The widget of a notebook: a tab widget whose tabs can stand on the right
// with their texts written across (not turned on their side), aligned as
// the notebook's style says.

#include "InternalsOnly.h"

#include <QTabBar>
#include <QTabWidget>

class INotebookTabBar : public QTabBar {
public:
  explicit INotebookTabBar(QWidget* parent = nullptr) : QTabBar(parent) {}
  void setTextAlignment(Qt::Alignment alignment) { alignment_ = alignment; update(); }

protected:
  QSize tabSizeHint(int index) const override;
  void paintEvent(QPaintEvent* event) override;

private:
  bool isVertical() const;
  Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
};

class NotebookWidget : public QTabWidget {
public:
  explicit NotebookWidget(QWidget* parent = nullptr);
  INotebookTabBar* notebookTabBar() const { return tabBar_; }

private:
  INotebookTabBar* tabBar_;
};
