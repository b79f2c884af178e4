#pragma once
// The widget of a progress indicator: a read-only horizontal scale. A shaft
// of a given breadth runs across the widget; the part from its start to the
// arm is filled; ticks stand below the shaft with their texts under them.
//
// The arm moves along armRange() pixel positions, 0 to armRange() - 1,
// from the left end of the shaft. With a tick spacing of 0 the ticks spread
// evenly over the range, the first at pixel 0 and the last at the last
// pixel; with a spacing s, tick k stands at pixel k * s. An arm moved to a
// tick stays on that tick when the widget is resized.

#include "InternalsOnly.h"

#include <QString>
#include <QWidget>

#include <vector>

class IndicatorScale : public QWidget {
public:
  IndicatorScale(unsigned long ticks, unsigned long tickSpacing,
                          QWidget* parent = nullptr);

  unsigned long numberOfTicks() const { return static_cast<unsigned long>(tickTexts_.size()); }
  void setShaftBreadth(unsigned long pixels);
  unsigned long shaftBreadth() const { return shaftBreadth_; }
  // A tick beyond the last is ignored.
  void setTickText(unsigned long tick, const QString& text);
  QString tickText(unsigned long tick) const;

  void moveArmToTick(unsigned long tick);
  void moveArmToPixel(unsigned long pixel);

  // The number of pixel positions of the arm at the widget's present width.
  unsigned long armRange() const;
  // The arm's pixel position, 0 to armRange() - 1.
  unsigned long armPixel() const;
  // The pixel of a tick at the present width.
  unsigned long tickPixel(unsigned long tick) const;
  // The tick the arm stands on; the nearest tick when it was moved to a
  // pixel between ticks.
  unsigned long armTick() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  int sideMargin() const;

  std::vector<QString> tickTexts_;
  unsigned long tickSpacing_;
  unsigned long shaftBreadth_ = 14;
  bool armOnTick_ = true;
  unsigned long armTick_ = 0;
  unsigned long armPixel_ = 0;
};
