#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "rt/geom/ColorTransform.h"
#include "rt/geom/Matrix.h"
#include "rt/geom/Rectangle.h"

namespace rt {
namespace {

void expectPoint(const Point& p, double x, double y) {
  EXPECT_NEAR(p.x, x, 1e-9);
  EXPECT_NEAR(p.y, y, 1e-9);
}

TEST(Matrix, ConcatAppliesTheArgumentAfterThis) {
  Matrix m;
  m.scale(2, 3);
  m.translate(10, 0);
  m.rotate(std::numbers::pi / 2);  // then a quarter turn clockwise on screen
  expectPoint(m.transformPoint({1, 1}), -3, 12);
}

TEST(Matrix, InvertRoundTripsAndSingularMapsToOrigin) {
  Matrix m;
  m.createBox(2, 0.5, 0.3, 7, -4);
  Point p = m.inverted().transformPoint(m.transformPoint({3, 5}));
  expectPoint(p, 3, 5);
  Matrix singular{0, 0, 0, 0, 5, 5};
  singular.invert();
  expectPoint(singular.transformPoint({9, 9}), 0, 0);
}

TEST(Matrix, GradientBoxMapsTheUnitBoxOntoTheRectangle) {
  struct Case {
    double width, height, rotation;
    Point start, end;  // where the gradient's first and last colour land
  };
  const Case cases[] = {
      {100, 50, 0, {10, 45}, {110, 45}},
      // A quarter turn on a wide box runs top to bottom of that box, not over its width.
      {100, 20, std::numbers::pi / 2, {60, 20}, {60, 40}},
      {100, 20, -std::numbers::pi / 2, {60, 40}, {60, 20}},
  };
  for (const Case& c : cases) {
    Matrix m;
    m.createGradientBox(c.width, c.height, c.rotation, 10, 20);
    expectPoint(m.transformPoint({-819.2, 0}), c.start.x, c.start.y);
    expectPoint(m.transformPoint({819.2, 0}), c.end.x, c.end.y);
  }
  Matrix m;
  m.createGradientBox(100, 50, 0, 10, 20);
  expectPoint(m.transformPoint({-819.2, -819.2}), 10, 20);
  expectPoint(m.transformPoint({819.2, 819.2}), 110, 70);
}

TEST(Matrix, CreateBoxEqualsRotateThenScaleThenTranslate) {
  Matrix box;
  box.createBox(2, 0.5, 0.3, 7, -4);
  Matrix steps;
  steps.rotate(0.3);
  steps.scale(2, 0.5);
  steps.translate(7, -4);
  for (double v : {box.a - steps.a, box.b - steps.b, box.c - steps.c, box.d - steps.d, box.tx - steps.tx,
                   box.ty - steps.ty})
    EXPECT_NEAR(v, 0, 1e-12);
}

TEST(Matrix, TransformRectGivesAxisAlignedBounds) {
  Matrix m;
  m.rotate(std::numbers::pi / 4);
  Rectangle r = m.transformRect({0, 0, 10, 10});
  EXPECT_NEAR(r.width, 10 * std::sqrt(2.0), 1e-9);
  EXPECT_NEAR(r.x, -10 / std::sqrt(2.0), 1e-9);
}

TEST(Rectangle, EdgesUnionAndIntersection) {
  Rectangle a{0, 0, 10, 10}, b{5, 5, 10, 10};
  EXPECT_TRUE(a.contains(0, 0));
  EXPECT_FALSE(a.contains(10, 5));  // right edge is outside
  EXPECT_EQ(a.intersection(b), (Rectangle{5, 5, 5, 5}));
  EXPECT_EQ(a.unite(b), (Rectangle{0, 0, 15, 15}));
  EXPECT_EQ(a.unite(Rectangle{}), a);
  EXPECT_TRUE(a.intersection({20, 20, 1, 1}).isEmpty());
}

TEST(ColorTransform, ColorSetterAndConcat) {
  ColorTransform ct;
  ct.setColor(0x336699);
  EXPECT_EQ(ct.color(), 0x336699u);
  EXPECT_EQ(ct.redMultiplier, 0);
  EXPECT_EQ(ct.apply(0xFF000000), 0xFF336699u);

  ColorTransform parent(0.5, 1, 1, 0.5, 10, 0, 0, 0);
  ColorTransform child(1, 1, 1, 1, 100, 0, 0, 0);
  parent.concat(child);  // child first, then parent
  EXPECT_EQ(parent.redOffset, 60);
  EXPECT_EQ(parent.redMultiplier, 0.5);
  EXPECT_EQ(parent.alphaMultiplier, 0.5);
}

struct PremultipliedCase {
  std::uint32_t in;
  ColorTransform ct;
  std::uint32_t out;
};

class PremultipliedTransform : public testing::TestWithParam<PremultipliedCase> {};

TEST_P(PremultipliedTransform, MatchesUnpremultiplyTransformRepremultiply) {
  EXPECT_EQ(GetParam().ct.applyPremultiplied(GetParam().in), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PremultipliedTransform,
    testing::Values(
        // Opaque red, +100 green offset: green goes 0 -> 100.
        PremultipliedCase{0xFFFF0000, ColorTransform(1, 1, 1, 1, 0, 100, 0, 0), 0xFFFF6400},
        // Half-alpha white (premultiplied 0x80808080), red offset -255: red is gone, the rest stays.
        PremultipliedCase{0x80808080, ColorTransform(1, 1, 1, 1, -255, 0, 0, 0), 0x80008080},
        // Transparent pixel with an alpha offset becomes visible in the offset colour.
        PremultipliedCase{0x00000000, ColorTransform(1, 1, 1, 1, 255, 0, 0, 128), 0x80800000},
        // Alpha halved: premultiplied channels halve with it.
        PremultipliedCase{0xFF204060, ColorTransform(1, 1, 1, 0.5), 0x80102030}));

}  // namespace
}  // namespace rt
