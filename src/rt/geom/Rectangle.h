/*
 * Holds a rectangle as position and size, and works out right and bottom edges on demand. The set
 * operations go through edges: intersection and unite pick the inner or outer edges and rebuild a
 * size with fromEdges, and isEmpty decides which results count.
 */
#pragma once
// An axis-aligned rectangle given by its top-left corner and size.
#include <algorithm>

#include "rt/geom/Point.h"

namespace rt {

struct Rectangle {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  Rectangle() = default;
  Rectangle(double rx, double ry, double w, double h) : x(rx), y(ry), width(w), height(h) {}
  static Rectangle fromEdges(double l, double t, double r, double b) { return {l, t, r - l, b - t}; }

  double left() const { return x; }
  double top() const { return y; }
  double right() const { return x + width; }
  double bottom() const { return y + height; }
  Point topLeft() const { return {x, y}; }
  Point bottomRight() const { return {right(), bottom()}; }

  // Written as a negated "greater than", so a NaN size counts as empty along with zero and
  // negative ones.
  bool isEmpty() const { return !(width > 0) || !(height > 0); }
  // Right and bottom edges are outside, as the classic runtime tests them.
  bool contains(double px, double py) const { return px >= x && px < right() && py >= y && py < bottom(); }
  bool containsPoint(const Point& p) const { return contains(p.x, p.y); }
  bool containsRect(const Rectangle& r) const {
    return !r.isEmpty() && r.x >= x && r.y >= y && r.right() <= right() && r.bottom() <= bottom();
  }
  bool intersects(const Rectangle& r) const { return !intersection(r).isEmpty(); }
  // (0,0,10,10) with (5,5,10,10) gives edges 5,5,10,10, so {5,5,5,5}. Rectangles that are apart or
  // only touch give a size of zero or less, returned as the all-zero rectangle.
  Rectangle intersection(const Rectangle& r) const {
    Rectangle i = fromEdges(std::max(x, r.x), std::max(y, r.y), std::min(right(), r.right()),
                            std::min(bottom(), r.bottom()));
    return i.isEmpty() ? Rectangle{} : i;
  }
  // An empty rectangle does not widen the union.
  Rectangle unite(const Rectangle& r) const {
    if (isEmpty()) return r;
    if (r.isEmpty()) return *this;
    return fromEdges(std::min(x, r.x), std::min(y, r.y), std::max(right(), r.right()),
                     std::max(bottom(), r.bottom()));
  }
  void offset(double dx, double dy) { x += dx, y += dy; }
  // The size grows by twice the shift, which keeps the centre in place; negative amounts shrink.
  void inflate(double dx, double dy) { x -= dx, y -= dy, width += 2 * dx, height += 2 * dy; }
  bool operator==(const Rectangle& o) const = default;
};

}  // namespace rt
