// The drawing kit's geometry: convex clipping (camouflage and markings stay on their part).
#include <gtest/gtest.h>

#include <cmath>

#include "game/library/Paint.h"

namespace skyrend::library {
namespace {

double area(const Polygon& p) {
  double a = 0;
  for (std::size_t i = 0; i < p.size(); ++i) a += p[i].x * p[(i + 1) % p.size()].y - p[(i + 1) % p.size()].x * p[i].y;
  return std::abs(a) / 2;
}

TEST(ClipToConvex, KeepsOnlyThePartInsideWhicheverWayTheClipWinds) {
  const Polygon square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  const Polygon overlap{{5, 5}, {15, 5}, {15, 15}, {5, 15}};
  EXPECT_NEAR(area(clipToConvex(overlap, square)), 25, 1e-9);
  EXPECT_NEAR(area(clipToConvex(overlap, mirrored(mirrored(square, 5), 5))), 25, 1e-9);
  const Polygon reversed(square.rbegin(), square.rend());
  EXPECT_NEAR(area(clipToConvex(overlap, reversed)), 25, 1e-9);
}

TEST(ClipToConvex, OutsideGivesNothingAndInsideGivesTheWhole) {
  const Polygon square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  EXPECT_TRUE(clipToConvex({{20, 20}, {30, 20}, {30, 30}}, square).empty());
  const Polygon inner{{2, 2}, {4, 2}, {4, 4}};
  EXPECT_NEAR(area(clipToConvex(inner, square)), area(inner), 1e-9);
  EXPECT_TRUE(clipToConvex({}, square).empty());
}

TEST(Shade, LightensTowardsWhiteAndDarkensTowardsBlack) {
  EXPECT_EQ(shade(0x808080, 1.0), 0xFFFFFFu);
  EXPECT_EQ(shade(0x808080, -1.0), 0x000000u);
  EXPECT_EQ(shade(0x102030, 0.0), 0x102030u);
}

}  // namespace
}  // namespace skyrend::library
