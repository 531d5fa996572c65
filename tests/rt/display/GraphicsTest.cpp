/*
 * Checks that Graphics measures and hit-tests what was drawn into it. A table of drawings compares
 * bounds with and without strokes, and the remaining tests probe points around fills, holes, lines
 * and unclosed paths. Drawing and reading go through the same Graphics object, so clear() must
 * reset both the bounds and the hits.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "rt/display/CaseName.h"
#include "rt/display/Graphics.h"

namespace rt {
namespace {

struct BoundsCase {
  const char* what;
  std::function<void(Graphics&)> draw;
  Rectangle fills;    // bounds without strokes
  Rectangle strokes;  // bounds with strokes
};

class GraphicsBounds : public testing::TestWithParam<BoundsCase> {};

// Compares the four parts separately, so a failure shows which of them is off.
void expectRect(const Rectangle& got, const Rectangle& want, double tolerance) {
  EXPECT_NEAR(got.x, want.x, tolerance);
  EXPECT_NEAR(got.y, want.y, tolerance);
  EXPECT_NEAR(got.width, want.width, tolerance);
  EXPECT_NEAR(got.height, want.height, tolerance);
}

TEST_P(GraphicsBounds, CoverWhatIsDrawn) {
  Graphics g;
  GetParam().draw(g);
  expectRect(g.bounds(false), GetParam().fills, 1e-6);
  // Strokes get a wider tolerance than the fills' 1e-6.
  expectRect(g.bounds(true), GetParam().strokes, 0.05);  // round caps are measured from their polygon
}

INSTANTIATE_TEST_SUITE_P(
    Table, GraphicsBounds,
    testing::Values(
        BoundsCase{"rect", [](Graphics& g) { g.beginFill(0); g.drawRect(5, 6, 10, 20); }, {5, 6, 10, 20}, {5, 6, 10, 20}},
        BoundsCase{"circle", [](Graphics& g) { g.beginFill(0); g.drawCircle(10, 10, 5); }, {5, 5, 10, 10}, {5, 5, 10, 10}},
        BoundsCase{"ellipse", [](Graphics& g) { g.beginFill(0); g.drawEllipse(0, 0, 30, 10); }, {0, 0, 30, 10}, {0, 0, 30, 10}},
        BoundsCase{"round rect", [](Graphics& g) { g.beginFill(0); g.drawRoundRect(0, 0, 40, 20, 10); }, {0, 0, 40, 20},
                   {0, 0, 40, 20}},
        // The quadratic's peak is half way to its control point.
        BoundsCase{"curve",
                   [](Graphics& g) {
                     g.lineStyle(2, 0);
                     // The peak is at t = 0.5, where y = 2 * 0.5 * 0.5 * 20 = 10, not the control
                     // point's 20. The line is 2 wide, so the stroked box grows by 1 per edge to
                     // 22 by 12.
                     g.moveTo(0, 0);
                     g.curveTo(10, 20, 20, 0);
                   },
                   {0, 0, 20, 10}, {-1, -1, 22, 12}},
        BoundsCase{"stroked rect", [](Graphics& g) { g.lineStyle(4, 0); g.drawRect(0, 0, 10, 10); }, {0, 0, 10, 10},
                   {-2, -2, 14, 14}},
        BoundsCase{"hairline", [](Graphics& g) { g.lineStyle(0, 0); g.moveTo(0, 0); g.lineTo(10, 5); }, {0, 0, 10, 5},
                   {0, 0, 10, 5}},
        BoundsCase{"cleared", [](Graphics& g) { g.beginFill(0); g.drawRect(0, 0, 5, 5); g.clear(); }, {}, {}}),
    caseName<BoundsCase>);

struct HitCase {
  double x, y;
  bool hit;
};

// (50, 35) is 15 from the centre, between the radii 10 and 20; (50, 75) is 25 away and misses. The
// line reaches 3 to either side of y = 100, so 102 hits and 105 does not.
TEST(Graphics, HitTestFollowsFillsHolesAndStrokes) {
  Graphics g;
  g.beginFill(0xFFFFFF, 0);  // invisible, still hit
  g.drawCircle(50, 50, 20);
  g.drawCircle(50, 50, 10);  // even-odd: a hole
  g.endFill();
  g.lineStyle(6, 0);
  g.moveTo(0, 100);
  g.lineTo(100, 100);
  for (HitCase c : {HitCase{50, 35, true}, HitCase{50, 50, false}, HitCase{50, 75, false}, HitCase{20, 102, true},
                    HitCase{20, 105, false}, HitCase{200, 200, false}})
    EXPECT_EQ(g.hitTest(c.x, c.y), c.hit) << c.x << "," << c.y;
}

TEST(Graphics, FillsCloseThemselvesAndGenerationsCount) {
  Graphics g;
  // A later change is noticed by comparing against this count; its absolute value does not matter.
  unsigned before = g.generation();
  g.beginFill(0);
  g.moveTo(0, 0);
  g.lineTo(10, 0);
  g.lineTo(10, 10);  // no way back to the start: the fill closes it
  g.beginFill(0);     // a new fill ends the old one
  EXPECT_GT(g.generation(), before);
  // The closing edge runs along y = x. (8, 2) lies on the triangle's side of it and (2, 8) on the
  // other.
  EXPECT_TRUE(g.hitTest(8, 2));
  EXPECT_FALSE(g.hitTest(2, 8));
  g.clear();
  EXPECT_TRUE(g.empty());
  EXPECT_FALSE(g.hitTest(8, 2));
}

}  // namespace
}  // namespace rt
