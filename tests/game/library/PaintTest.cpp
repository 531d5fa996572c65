// The drawing kit's geometry: convex clipping (camouflage and markings stay on their part).
#include <gtest/gtest.h>

#include <cmath>

#include "game/library/Canvas.h"
#include "game/library/Paint.h"

namespace skyrend::library {
namespace {

// Shoelace formula: sums the cross products of neighbouring corners, with the modulo joining the
// last corner to the first. The absolute value makes the winding irrelevant. An empty polygon
// skips the loop and gives 0.
double area(const Polygon& p) {
  double a = 0;
  for (std::size_t i = 0; i < p.size(); ++i) a += p[i].x * p[(i + 1) % p.size()].y - p[(i + 1) % p.size()].x * p[i].y;
  return std::abs(a) / 2;
}

TEST(ClipToConvex, KeepsOnlyThePartInsideWhicheverWayTheClipWinds) {
  const Polygon square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  const Polygon overlap{{5, 5}, {15, 5}, {15, 15}, {5, 15}};
  // The squares share the region from 5 to 10 on both axes, so 5 x 5 = 25.
  EXPECT_NEAR(area(clipToConvex(overlap, square)), 25, 1e-9);
  EXPECT_NEAR(area(clipToConvex(overlap, mirrored(mirrored(square, 5), 5))), 25, 1e-9);
  // Same corners in the opposite winding; the clip must still keep the inside.
  const Polygon reversed(square.rbegin(), square.rend());
  EXPECT_NEAR(area(clipToConvex(overlap, reversed)), 25, 1e-9);
}

TEST(ClipToConvex, OutsideGivesNothingAndInsideGivesTheWhole) {
  const Polygon square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  EXPECT_TRUE(clipToConvex({{20, 20}, {30, 20}, {30, 30}}, square).empty());
  // A triangle with legs of 2, so clipping must leave its area of 2 intact.
  const Polygon inner{{2, 2}, {4, 2}, {4, 4}};
  EXPECT_NEAR(area(clipToConvex(inner, square)), area(inner), 1e-9);
  EXPECT_TRUE(clipToConvex({}, square).empty());
}

TEST(Shade, LightensTowardsWhiteAndDarkensTowardsBlack) {
  EXPECT_EQ(shade(0x808080, 1.0), 0xFFFFFFu);
  EXPECT_EQ(shade(0x808080, -1.0), 0x000000u);
  EXPECT_EQ(shade(0x102030, 0.0), 0x102030u);
}

// The quick vector replay paints what the renderer paints: placement, nesting and alpha.
TEST(Canvas, DrawVectorsMatchesTheRenderer) {
  auto root = newClip();
  auto arm = addClip(*root, "arm", 40, 30);
  arm->setRotation(30);
  arm->setAlpha(0.5);
  fillRect(arm->graphics(), 0, -5, 40, 10, 0xFF0000);
  // The tip is a child of the arm, so it has to take on the arm's position, rotation and half
  // alpha besides its own offset and stretch.
  auto tip = addShape(*arm);
  tip->setX(40);
  tip->setScaleX(2);
  fillCircle(tip->graphics(), 0, 0, 6, 0x0000FF);
  fillRect(root->graphics(), 0, 0, 20, 20, 0x00FF00);

  Canvas canvas(96, 96, true);
  // The replay is moved by 8 pixels through its matrix, while renderPicture gets no offset; its
  // result is copied to (8, 8) below so that both images line up.
  canvas.drawVectors(*root, rt::Matrix(1, 0, 0, 1, 8, 8));
  const auto replayed = canvas.finish();
  const auto rendered = renderPicture(*root, 96, 96);
  const auto shifted = std::make_shared<rt::BitmapData>(96, 96, true, 0);
  shifted->copyPixels(*rendered, rendered->rect(), {8, 8});

  int differing = 0, drawn = 0;
  for (int y = 0; y < 96; ++y)
    for (int x = 0; x < 96; ++x) {
      const auto a = replayed->getPixel32(x, y), b = shifted->getPixel32(x, y);
      // Counts pixels that aren't fully transparent, since two blank images would otherwise match
      // perfectly.
      drawn += (a >> 24) > 0;
      // Compares the four 8-bit channels, alpha included. A difference of up to 24 is tolerated,
      // and the break counts a pixel once however many channels differ.
      for (int shift : {0, 8, 16, 24})
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 24) {
          ++differing;
          break;
        }
    }
  EXPECT_GT(drawn, 500);
  EXPECT_LT(differing, 40) << "edge pixels may differ by anti-aliasing, no more";
}

}  // namespace
}  // namespace skyrend::library
