#pragma once
// A point in a 2D coordinate space.
#include <cmath>

namespace rt {

struct Point {
  double x = 0;
  double y = 0;

  Point() = default;
  Point(double px, double py) : x(px), y(py) {}

  double length() const { return std::hypot(x, y); }
  Point add(const Point& o) const { return {x + o.x, y + o.y}; }
  Point subtract(const Point& o) const { return {x - o.x, y - o.y}; }
  bool equals(const Point& o) const { return x == o.x && y == o.y; }
  bool operator==(const Point& o) const = default;

  static double distance(const Point& a, const Point& b) { return a.subtract(b).length(); }
  // The point at `f` of the way from b to a (f = 1 gives a, as the classic runtime defines it).
  static Point interpolate(const Point& a, const Point& b, double f) {
    return {b.x + (a.x - b.x) * f, b.y + (a.y - b.y) * f};
  }
  static Point polar(double len, double angleRadians) {
    return {len * std::cos(angleRadians), len * std::sin(angleRadians)};
  }
};

}  // namespace rt
