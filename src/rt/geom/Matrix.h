#pragma once
// A 2x3 affine matrix mapping (x, y) to (a*x + c*y + tx, b*x + d*y + ty).
#include "rt/geom/Point.h"
#include "rt/geom/Rectangle.h"

namespace rt {

struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Matrix() = default;
  Matrix(double ma, double mb, double mc, double md, double mtx, double mty)
      : a(ma), b(mb), c(mc), d(md), tx(mtx), ty(mty) {}

  // this = this followed by m (m applied after this), as the classic concat does.
  void concat(const Matrix& m);
  // Inverts in place; a singular matrix becomes one that maps everything to the origin.
  void invert();
  Matrix inverted() const;
  void identity() { *this = Matrix{}; }
  void rotate(double radians);
  void scale(double sx, double sy);
  void translate(double dx, double dy);
  // Rotate, then scale along the axes, then translate (identity, rotate, scale, translate), so a
  // rotated gradient box still spans the box's own width and height.
  void createBox(double sx, double sy, double rotationRadians = 0, double dx = 0, double dy = 0);
  // The matrix a gradient fill uses: the unit gradient box (-819.2..819.2) fitted to the box.
  void createGradientBox(double width, double height, double rotationRadians = 0, double dx = 0, double dy = 0);

  Point transformPoint(const Point& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Point deltaTransformPoint(const Point& p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
  // The axis-aligned bounds of the transformed rectangle.
  Rectangle transformRect(const Rectangle& r) const;

  bool isIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }
  double determinant() const { return a * d - b * c; }
  bool operator==(const Matrix& o) const = default;
};

// m1 then m2.
Matrix operator*(const Matrix& m1, const Matrix& m2);

}  // namespace rt
