/*
 * Composes, inverts and builds affine matrices; rotate and scale go through concat, so they act
 * after the transform already held.
 */
#include "rt/geom/Matrix.h"

#include <algorithm>
#include <cmath>

namespace rt {

Matrix operator*(const Matrix& m1, const Matrix& m2) {
  return {m1.a * m2.a + m1.b * m2.c,          m1.a * m2.b + m1.b * m2.d,
          m1.c * m2.a + m1.d * m2.c,          m1.c * m2.b + m1.d * m2.d,
          m1.tx * m2.a + m1.ty * m2.c + m2.tx, m1.tx * m2.b + m1.ty * m2.d + m2.ty};
}

// The product is complete before it is assigned, so m may be this same matrix.
void Matrix::concat(const Matrix& m) { *this = *this * m; }

Matrix Matrix::inverted() const {
  double det = determinant();
  if (det == 0 || !std::isfinite(det)) return {0, 0, 0, 0, 0, 0};
  Matrix r{d / det, -b / det, -c / det, a / det, 0, 0};
  // The inverse must undo the translation after scaling: a scale of 2 with tx 10 gives a = 0.5 and
  // tx = -5, so 16 maps back to 3.
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  return r;
}

void Matrix::invert() { *this = inverted(); }

void Matrix::rotate(double radians) {
  double cs = std::cos(radians), sn = std::sin(radians);
  concat({cs, sn, -sn, cs, 0, 0});
}

void Matrix::scale(double sx, double sy) { concat({sx, 0, 0, sy, 0, 0}); }

void Matrix::translate(double dx, double dy) {
  tx += dx;
  ty += dy;
}

void Matrix::createBox(double sx, double sy, double rotationRadians, double dx, double dy) {
  double cs = std::cos(rotationRadians), sn = std::sin(rotationRadians);
  *this = {sx * cs, sy * sn, -sx * sn, sy * cs, dx, dy};
}

void Matrix::createGradientBox(double width, double height, double rotationRadians, double dx, double dy) {
  constexpr double kUnit = 1638.4;
  // The centre moves to half the size: with width 200, dx 0 and no rotation, -819.2 maps to 0 and
  // 819.2 to 200.
  createBox(width / kUnit, height / kUnit, rotationRadians, dx + width / 2, dy + height / 2);
}

Rectangle Matrix::transformRect(const Rectangle& r) const {
  // All four corners are needed, since rotation, skew or a negative scale can make any of them the
  // outermost.
  Point p[4] = {transformPoint({r.x, r.y}), transformPoint({r.right(), r.y}), transformPoint({r.x, r.bottom()}),
                transformPoint({r.right(), r.bottom()})};
  double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
  for (const Point& q : p) {
    l = std::min(l, q.x), t = std::min(t, q.y), rr = std::max(rr, q.x), bb = std::max(bb, q.y);
  }
  return Rectangle::fromEdges(l, t, rr, bb);
}

}  // namespace rt
