/*
 * Draws the scale and converts between ticks and pixels. The arm's place is stored either as a
 * tick or as a pixel, and armOnTick_ says which one counts. Nothing computed from the width is
 * stored: sideMargin() gives armRange(), that gives tickPixel() and armPixel(), and painting uses
 * the same methods as the callers, so the picture and the answers agree after a resize.
 */
#include "IndicatorScale.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

#include <algorithm>

namespace {

constexpr int armWidth = 11;
constexpr int tickLength = 5;
constexpr int gap = 3;
// armRange() stays within this limit however wide the widget is.
constexpr unsigned long maximumRange = 65535;

}  // namespace

// At most 1000 ticks are kept: asking for 5000 gives 1000, and numberOfTicks() reports that.
IndicatorScale::IndicatorScale(unsigned long ticks, unsigned long tickSpacing,
                                                 QWidget* parent)
    : QWidget(parent), tickTexts_(std::min<unsigned long>(ticks, 1000)), tickSpacing_(tickSpacing) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  setFocusPolicy(Qt::NoFocus);
}

// The breadth is held between 2 and 200 pixels. It is part of the size hint's height, so the
// layout is told as well.
void IndicatorScale::setShaftBreadth(unsigned long pixels) {
  shaftBreadth_ = std::clamp<unsigned long>(pixels, 2, 200);
  updateGeometry();
  update();
}

void IndicatorScale::setTickText(unsigned long tick, const QString& text) {
  if (tick >= tickTexts_.size()) return;
  tickTexts_[tick] = text;
  // A text changes the hinted width, and the first or last one can also change the side margins
  // and with them the arm's range.
  updateGeometry();
  update();
}

QString IndicatorScale::tickText(unsigned long tick) const {
  return tick < tickTexts_.size() ? tickTexts_[tick] : QString();
}

// Texts are centred under their ticks, so half of the first or last one reaches past the shaft's
// end. The wider of the two decides: 40 pixels give 20 + 2 = 22. The arm needs at least 11 / 2 + 2
// = 7.
int IndicatorScale::sideMargin() const {
  const QFontMetrics metrics(font());
  int widest = 0;
  if (!tickTexts_.empty()) {
    widest = std::max(metrics.horizontalAdvance(tickTexts_.front()),
                      metrics.horizontalAdvance(tickTexts_.back()));
  }
  return std::max(armWidth / 2 + 2, widest / 2 + 2);
}

// A width of 200 with margins of 22 gives 156 positions. A widget too narrow for its margins gives
// 0, which callers must test before they use range - 1.
unsigned long IndicatorScale::armRange() const {
  const int length = width() - 2 * sideMargin();
  return length > 0 ? std::min<unsigned long>(static_cast<unsigned long>(length), maximumRange) : 0;
}

unsigned long IndicatorScale::tickPixel(unsigned long tick) const {
  const unsigned long range = armRange();
  if (range == 0) return 0;
  unsigned long pixel = 0;
  if (tickSpacing_ > 0) {
    pixel = tick * tickSpacing_;
  } else if (tickTexts_.size() > 1) {
    // Rounded to the nearest pixel.
    pixel = (tick * (range - 1) * 2 + (tickTexts_.size() - 1)) / ((tickTexts_.size() - 1) * 2);
  }
  // With a fixed spacing, ticks may lie past the end; they gather on the last pixel.
  return std::min(pixel, range - 1);
}

unsigned long IndicatorScale::armPixel() const {
  const unsigned long range = armRange();
  if (range == 0) return 0;
  // The stored pixel is limited only when read, so an arm pushed in by a narrow widget returns to
  // its place when the widget widens.
  return armOnTick_ ? tickPixel(armTick_) : std::min(armPixel_, range - 1);
}

unsigned long IndicatorScale::armTick() const {
  if (armOnTick_ || tickTexts_.empty()) return armTick_;
  const unsigned long pixel = armPixel();
  unsigned long best = 0;
  unsigned long bestDistance = ~0UL;
  for (unsigned long k = 0; k < tickTexts_.size(); ++k) {
    const unsigned long p = tickPixel(k);
    const unsigned long distance = p > pixel ? p - pixel : pixel - p;
    // A strict comparison gives a tie to the lower tick: with ticks at 0 and 10, pixel 5 answers
    // tick 0.
    if (distance < bestDistance) {
      best = k;
      bestDistance = distance;
    }
  }
  return best;
}

void IndicatorScale::moveArmToTick(unsigned long tick) {
  armOnTick_ = true;
  // A tick past the end means the last one; without ticks it is 0.
  armTick_ = tickTexts_.empty() ? 0 : std::min<unsigned long>(tick, tickTexts_.size() - 1);
  update();
}

void IndicatorScale::moveArmToPixel(unsigned long pixel) {
  armOnTick_ = false;
  armPixel_ = pixel;
  update();
}

QSize IndicatorScale::sizeHint() const {
  const QFontMetrics metrics(font());
  // The 6 is the arm's overhang, 3 pixels above and 3 below the shaft. At a breadth of 14 the
  // height is 35 plus the text height.
  const int height = static_cast<int>(shaftBreadth_) + 6 + gap + tickLength + gap + metrics.height() + 4;
  int labels = 0;
  for (const QString& text : tickTexts_) labels += metrics.horizontalAdvance(text) + 6;
  return QSize(std::max(160, labels + 2 * sideMargin()), height);
}

// Leaves the arm 20 positions between the margins.
QSize IndicatorScale::minimumSizeHint() const {
  return QSize(2 * sideMargin() + 20, sizeHint().height());
}

void IndicatorScale::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, true);
  const QPalette& colors = palette();
  const QFontMetrics metrics(font());
  const int margin = sideMargin();
  const unsigned long range = armRange();
  const int breadth = static_cast<int>(shaftBreadth_);
  const int contentHeight = breadth + 6 + gap + tickLength + gap + metrics.height();
  // Centres the contents, or starts at the upper edge when the widget is too low. The added 3
  // makes room for the arm above the shaft.
  const int top = std::max(0, (height() - contentHeight) / 2) + 3;
  const int shaftLeft = margin;
  const int shaftRight = margin + static_cast<int>(range);
  // The shaft reaches half an arm past both ends of the range, so that the arm stays on it at the
  // first and last pixel.
  const QRectF shaft(shaftLeft - armWidth / 2.0, top, (shaftRight - shaftLeft) + armWidth, breadth);

  // The shaft: a sunken groove.
  painter.setPen(QPen(colors.color(QPalette::Mid), 1));
  painter.setBrush(colors.color(QPalette::Base));
  painter.drawRoundedRect(shaft.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);

  const int armX = shaftLeft + static_cast<int>(armPixel());
  // The ribbon from the start of the shaft to the arm.
  if (range > 0) {
    QRectF ribbon(shaft.left() + 1.5, shaft.top() + 1.5, armX - shaft.left() - 1.5, breadth - 3);
    if (ribbon.width() > 0) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(colors.color(QPalette::Highlight));
      painter.drawRoundedRect(ribbon, 2, 2);
    }
  }

  // Ticks and their texts.
  painter.setPen(QPen(colors.color(QPalette::WindowText), 1));
  const int tickTop = top + breadth + 3 + gap;
  // A text that would run into the one before it is left out, so that the
  // texts stay readable on a short scale; the last one always stands.
  double textEnd = -1e9;
  const double lastStart = tickTexts_.empty() || range == 0
                               ? 1e9
                               : shaftLeft + static_cast<double>(tickPixel(tickTexts_.size() - 1)) -
                                     metrics.horizontalAdvance(tickTexts_.back()) / 2.0;
  for (unsigned long k = 0; k < tickTexts_.size() && range > 0; ++k) {
    // The half pixel puts the thin line on the middle of a pixel column, which keeps it sharp
    // under antialiasing.
    const double x = shaftLeft + static_cast<double>(tickPixel(k)) + 0.5;
    painter.drawLine(QPointF(x, tickTop), QPointF(x, tickTop + tickLength));
    if (tickTexts_[k].isEmpty()) continue;
    const int w = metrics.horizontalAdvance(tickTexts_[k]);
    const double start = x - w / 2.0;
    const bool last = k + 1 == tickTexts_.size();
    // Texts keep 4 pixels between them: after one that ends at 50, a text starting at 53 is
    // skipped. A text too close to the start of the last one is skipped too; its tick is still
    // drawn.
    if (!last && (start < textEnd + 4 || start + w + 4 > lastStart)) continue;
    painter.drawText(QPointF(start, tickTop + tickLength + gap + metrics.ascent()), tickTexts_[k]);
    textEnd = start + w;
  }

  // The arm: a raised knob across the shaft.
  if (range > 0) {
    const QRectF arm(armX - armWidth / 2.0 + 0.5, top - 3 + 0.5, armWidth - 1, breadth + 6 - 1);
    painter.setPen(QPen(colors.color(QPalette::Dark), 1));
    painter.setBrush(colors.color(QPalette::Button));
    painter.drawRoundedRect(arm, 2.5, 2.5);
    painter.setPen(QPen(colors.color(QPalette::Mid), 1));
    painter.drawLine(QPointF(armX + 0.5, arm.top() + 3), QPointF(armX + 0.5, arm.bottom() - 3));
  }
}
