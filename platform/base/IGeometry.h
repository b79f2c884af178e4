#pragma once
// Points, sizes and rectangles in desktop coordinates: the origin lies at the
// lower left corner of the screen and y grows upwards. Conversion to the
// window system's top-left origin happens in the window layer only.

class IPoint {
public:
  constexpr IPoint() = default;
  constexpr IPoint(long x, long y) : x_(x), y_(y) {}
  constexpr long x() const { return x_; }
  constexpr long y() const { return y_; }
  constexpr bool operator==(const IPoint&) const = default;

private:
  long x_ = 0;
  long y_ = 0;
};

class ISize {
public:
  constexpr ISize() = default;
  constexpr ISize(long width, long height) : width_(width), height_(height) {}
  constexpr long width() const { return width_; }
  constexpr long height() const { return height_; }
  constexpr bool operator==(const ISize&) const = default;

private:
  long width_ = 0;
  long height_ = 0;
};

// A rectangle from its lower left corner (minX, minY) to its upper right
// corner (maxX, maxY), the upper right corner excluded.
class IRectangle {
public:
  constexpr IRectangle() = default;
  constexpr IRectangle(long minX, long minY, long maxX, long maxY)
      : minX_(minX), minY_(minY), maxX_(maxX), maxY_(maxY) {}
  constexpr IRectangle(const IPoint& lowerLeft, const IPoint& upperRight)
      : IRectangle(lowerLeft.x(), lowerLeft.y(), upperRight.x(), upperRight.y()) {}
  constexpr IRectangle(const IPoint& lowerLeft, const ISize& size)
      : IRectangle(lowerLeft.x(), lowerLeft.y(), lowerLeft.x() + size.width(),
                   lowerLeft.y() + size.height()) {}

  constexpr long minX() const { return minX_; }
  constexpr long minY() const { return minY_; }
  constexpr long maxX() const { return maxX_; }
  constexpr long maxY() const { return maxY_; }
  constexpr long left() const { return minX_; }
  constexpr long bottom() const { return minY_; }
  constexpr long right() const { return maxX_; }
  constexpr long top() const { return maxY_; }
  constexpr long width() const { return maxX_ - minX_; }
  constexpr long height() const { return maxY_ - minY_; }
  constexpr IPoint bottomLeft() const { return IPoint(minX_, minY_); }
  constexpr IPoint topRight() const { return IPoint(maxX_, maxY_); }
  constexpr ISize size() const { return ISize(width(), height()); }
  constexpr bool isEmpty() const { return width() <= 0 || height() <= 0; }

  // The rectangle shrunk by d on every side.
  constexpr IRectangle shrunkBy(long d) const {
    return IRectangle(minX_ + d, minY_ + d, maxX_ - d, maxY_ - d);
  }
  constexpr bool operator==(const IRectangle&) const = default;

private:
  long minX_ = 0;
  long minY_ = 0;
  long maxX_ = 0;
  long maxY_ = 0;
};
