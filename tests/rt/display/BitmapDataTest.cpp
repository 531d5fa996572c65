/*
 * Checks BitmapData by filling small bitmaps, running an operation on them and reading pixels back
 * with getPixel32 as unpremultiplied ARGB. Storage is premultiplied, so some expected values carry
 * rounding that grows as alpha shrinks. Probes usually come in pairs, one pixel the operation must
 * change and one it must leave alone, which pins down clipping, masks and offsets. The
 * transparency test chains its changes on a single bitmap, so the order of its steps matters.
 */
#include <gtest/gtest.h>

#include <functional>

#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/Shape.h"
#include "rt/display/Sprite.h"

namespace rt {
namespace {

// Both values are ARGB. They differ where a low alpha leaves too few steps per channel to hold the
// written colour.
struct PixelCase {
  std::uint32_t written;
  std::uint32_t read;  // what premultiplied storage gives back
};

class PixelRoundTrip : public testing::TestWithParam<PixelCase> {};

// Worked case for 0x03123456: green 0x34 is 52, and 52 * 3 / 255 = 0.61 is stored as 1, which
// reads back as 1 * 255 / 3 = 85 (0x55). Red 0x12 gives 0.21, is stored as 0 and is lost.
TEST_P(PixelRoundTrip, ThroughPremultipliedStorage) {
  BitmapData b(4, 4, true, 0);
  b.setPixel32(1, 2, GetParam().written);
  EXPECT_EQ(b.getPixel32(1, 2), GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(Table, PixelRoundTrip,
                         testing::Values(PixelCase{0xFF123456, 0xFF123456},  // opaque: exact
                                         PixelCase{0x80FF8040, 0x80FF8040},  // half alpha: exact here
                                         PixelCase{0x00FFFFFF, 0x00000000},  // no alpha, no colour
                                         // alpha 3: channels keep only 4 levels
                                         PixelCase{0x03123456, 0x03005555}, PixelCase{0x01FF7F01, 0x01FF0000}));

// Without transparency the alpha byte passed in is replaced by 0xFF, both in the constructor's
// fill and in setPixel32. With transparency setPixel changes the colour and leaves the stored
// alpha, here 0x80, as it was.
TEST(BitmapData, OpaqueBitmapsKeepFullAlphaAndSetPixelKeepsAlpha) {
  BitmapData opaque(2, 2, false, 0x00FF0000);
  EXPECT_EQ(opaque.getPixel32(0, 0), 0xFFFF0000u);
  opaque.setPixel32(1, 1, 0x10203040);
  EXPECT_EQ(opaque.getPixel32(1, 1), 0xFF203040u);

  BitmapData b(2, 2, true, 0x80000000);
  b.setPixel(0, 0, 0xFF0000);
  EXPECT_EQ(b.getPixel32(0, 0), 0x80FF0000u);
  EXPECT_EQ(b.getPixel(0, 0), 0xFF0000u);
  EXPECT_EQ(b.getPixel32(5, 5), 0u);  // outside reads 0
  b.setPixel32(-1, 0, 0xFFFFFFFF);    // outside writes are ignored
}

TEST(BitmapData, FillRectClipsToTheImage) {
  BitmapData b(10, 10, true, 0);
  // Columns -5..2 and rows 8..107 are asked for, so columns 0..2 of rows 8 and 9 remain after
  // clipping. The probes sit on both sides of those edges.
  b.fillRect({-5, 8, 8, 100}, 0xFF00FF00);
  EXPECT_EQ(b.getPixel32(0, 9), 0xFF00FF00u);
  EXPECT_EQ(b.getPixel32(2, 9), 0xFF00FF00u);
  EXPECT_EQ(b.getPixel32(3, 9), 0u);
  EXPECT_EQ(b.getPixel32(0, 7), 0u);
}

TEST(BitmapData, CopyPixelsReplacesMergesAndMasks) {
  BitmapData src(4, 4, true, 0x80FF0000);
  BitmapData dst(4, 4, true, 0xFF0000FF);
  // A plain copy overwrites alpha as well: the opaque blue turns half transparent instead of being
  // blended with the red.
  dst.copyPixels(src, {0, 0, 2, 2}, {2, 2});
  EXPECT_EQ(dst.getPixel32(3, 3), 0x80FF0000u);  // replaced
  EXPECT_EQ(dst.getPixel32(1, 1), 0xFF0000FFu);  // untouched

  BitmapData merged(4, 4, true, 0xFF0000FF);
  // With merging on, red contributes 255 * 128 / 255 = 128 (0x80) and the blue below keeps 255 *
  // 127 / 255 = 127 (0x7F); the alphas add up to 255.
  merged.copyPixels(src, src.rect(), {0, 0}, nullptr, {}, true);
  EXPECT_EQ(merged.getPixel32(0, 0), 0xFF80007Fu);  // half red over blue

  BitmapData alpha(4, 4, true, 0);
  // Columns 0 and 1 of the alpha map are opaque and columns 2 and 3 are clear, so the white source
  // gets through on the left half.
  alpha.fillRect({0, 0, 2, 4}, 0xFF000000);
  BitmapData masked(4, 4, true, 0);
  BitmapData solid(4, 4, true, 0xFFFFFFFF);
  masked.copyPixels(solid, solid.rect(), {0, 0}, &alpha, {0, 0});
  EXPECT_EQ(masked.getPixel32(0, 0), 0xFFFFFFFFu);
  EXPECT_EQ(masked.getPixel32(3, 0), 0u);

  // A source rectangle reaching past the source's left edge: the alpha map still lines up with
  // the rectangle's corner, so the first copied pixel (rectangle column 2) takes alpha column 2.
  for (int opaqueColumn : {0, 2}) {
    SCOPED_TRACE(opaqueColumn);
    BitmapData map(4, 1, true, 0);
    map.setPixel32(opaqueColumn, 0, 0xFF000000);
    BitmapData out(4, 1, true, 0);
    // Rectangle columns 0 and 1 lie left of the source and copy nothing. Column 2 takes source
    // column 0 and lands on x = 2. Trimming the rectangle without moving the alpha point by the
    // same 2 columns would read map column 0 and fail both rounds.
    out.copyPixels(solid, {-2, 0, 4, 1}, {0, 0}, &map, {0, 0});
    EXPECT_EQ(out.getPixel32(2, 0), opaqueColumn == 2 ? 0xFFFFFFFFu : 0u);
    EXPECT_EQ(out.getPixel32(0, 0), 0u);
  }

  // Overlapping copy within one bitmap reads the pixels from before the copy.
  BitmapData strip(4, 1, true, 0);
  for (int x = 0; x < 4; ++x) strip.setPixel32(x, 0, 0xFF000000u | std::uint32_t(x));
  // Each pixel's blue holds its old x. Copying left to right in place would smear the 0 of pixel 0
  // along the strip, and pixel 3 would not read 2.
  strip.copyPixels(strip, {0, 0, 3, 1}, {1, 0});
  EXPECT_EQ(strip.getPixel32(1, 0), 0xFF000000u);
  EXPECT_EQ(strip.getPixel32(3, 0), 0xFF000002u);
}

TEST(BitmapData, ColorTransformWithOffsets) {
  BitmapData b(2, 1, true, 0xFF804020);
  b.setPixel32(1, 0, 0x80FFFFFF);
  // Four multipliers come first, then four offsets on the 0..255 scale. In the second pixel 143.5
  // may round either way: at alpha 0x80 both 143 and 144 are stored as 72, which reads back as 143
  // (0x8F).
  b.colorTransform(b.rect(), ColorTransform(0.5, 1, 1, 1, 16, -64, 0, 0));
  EXPECT_EQ(b.getPixel32(0, 0), 0xFF500020u);  // 128 * .5 + 16 = 80; 64 - 64 = 0
  EXPECT_EQ(b.getPixel32(1, 0), 0x808FBFFFu);  // 255 * .5 + 16 = 143.5; 255 - 64 = 191
}

TEST(BitmapData, DrawBitmapWithMatrixNearestAndSmoothed) {
  BitmapData src(2, 1, true, 0);
  src.setPixel32(0, 0, 0xFF000000);
  src.setPixel32(1, 0, 0xFFFFFFFF);
  Matrix twice;
  twice.scale(2, 2);

  BitmapData nearest(4, 2, true, 0);
  // The centre of target pixel 1 maps back to source x = 1.5 / 2 = 0.75, inside the black pixel;
  // target pixel 2 maps to 1.25, inside the white one.
  nearest.draw(src, twice, nullptr, BlendMode::Normal, nullptr, false);
  EXPECT_EQ(nearest.getPixel32(1, 0), 0xFF000000u);
  EXPECT_EQ(nearest.getPixel32(2, 1), 0xFFFFFFFFu);

  BitmapData smooth(4, 2, true, 0);
  smooth.draw(src, twice, nullptr, BlendMode::Normal, nullptr, true, StageQuality::High);
  // Source x = 0.75 lies a quarter of the way from the black centre at 0.5 to the white centre at
  // 1.5, so a value near 64 is likely. The wide range avoids tying the test to one filter's exact
  // weights.
  std::uint32_t mid = smooth.getPixel32(1, 0) & 0xFF;
  EXPECT_GT(mid, 0x10u);  // blended towards white
  EXPECT_LT(mid, 0xF0u);

  BitmapData low(4, 2, true, 0);
  low.draw(src, twice, nullptr, BlendMode::Normal, nullptr, true, StageQuality::Low);
  EXPECT_EQ(low.getPixel32(1, 0), 0xFF000000u);  // LOW never smooths
}

TEST(BitmapData, DrawDisplayObjectWithColorTransformAndClip) {
  Sprite holder;
  auto shape = std::make_shared<Shape>();
  shape->graphics().beginFill(0x000080);
  shape->graphics().drawRect(0, 0, 8, 8);
  shape->setX(100);  // the holder's own placement is ignored, the child's is not
  holder.addChild(shape);
  holder.setX(50);
  BitmapData b(16, 16, true, 0);
  Matrix shift;
  shift.translate(-100, 0);
  // Halves alpha and adds 255 to red, so the 0x000080 fill comes out as 0x80FF0080.
  ColorTransform ct(1, 1, 1, 0.5, 255, 0, 0, 0);
  Rectangle clip{0, 0, 4, 16};
  // The child at x = 100 shifted by -100 covers 0..8 on both axes. Counting the holder's x = 50
  // would push it to 50, outside the 16-pixel bitmap.
  b.draw(holder, shift, &ct, BlendMode::Normal, &clip);
  EXPECT_EQ(b.getPixel32(2, 2), 0x80FF0080u);
  EXPECT_EQ(b.getPixel32(6, 2), 0u);   // clipped
  EXPECT_EQ(b.getPixel32(2, 12), 0u);  // outside the shape
}

TEST(BitmapData, DrawingItsOwnBitmapReadsThePixelsFromBefore) {
  auto data = std::make_shared<BitmapData>(4, 1, true, 0);
  data->setPixel32(0, 0, 0xFFFF0000);
  Bitmap view(data);
  Matrix right;
  right.translate(1, 0);
  // Source and target share the same pixels here. Reading them live would carry the red from x = 1
  // on to x = 2 within the same call.
  data->draw(view, right);
  EXPECT_EQ(data->getPixel32(1, 0), 0xFFFF0000u);
  EXPECT_EQ(data->getPixel32(2, 0), 0u);
  // Pixels 0 and 1 are red by now, so one step to the right reaches x = 2 and must stop there.
  data->draw(*data, right);
  EXPECT_EQ(data->getPixel32(2, 0), 0xFFFF0000u);
  EXPECT_EQ(data->getPixel32(3, 0), 0u);
}

TEST(BitmapData, DisposedAndBadSizesThrow) {
  EXPECT_THROW(BitmapData(0, 5), ArgumentError);
  EXPECT_THROW(BitmapData(9000, 5), ArgumentError);
  BitmapData b(2, 2);
  b.dispose();
  try {
    b.getPixel32(0, 0);
    // FAIL() returns from the test and throws nothing, so the handler below cannot mistake it for
    // the expected error.
    FAIL();
  } catch (const ArgumentError& e) {
    EXPECT_EQ(e.errorID(), 2015);
  }
}

// The transparency read agrees with getPixel32 everywhere, also right after each kind of change
// (a read caches the pixels' view, so a stale view would show here).
TEST(BitmapData, TransparencyReadFollowsEveryChange) {
  BitmapData b(6, 4, true, 0);
  // Scans one pixel beyond each edge too, where getPixel32 gives 0 and the position must therefore
  // count as transparent.
  auto agrees = [&b](const char* after) {
    for (int y = -1; y <= b.height(); ++y)
      for (int x = -1; x <= b.width(); ++x) {
        EXPECT_EQ(b.isTransparentAt(x, y), (b.getPixel32(x, y) >> 24) == 0) << after << " at " << x << "," << y;
        EXPECT_EQ(b.alphaView().isTransparentAt(x, y), b.isTransparentAt(x, y)) << after;
      }
  };
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  BitmapData stamp(2, 2, true, 0xFF00FF00);
  Shape disc;
  disc.graphics().beginFill(0xFF0000);
  disc.graphics().drawRect(0, 0, 2, 1);
  // The changes build on each other and must stay in this order: the last one clears a pixel that
  // fillRect made visible. The first entry reads the untouched bitmap, so a view already exists
  // before the first write.
  const Change changes[] = {
      {"nothing yet", [] {}},
      {"setPixel32 at the lowest alpha", [&] { b.setPixel32(1, 1, 0x01FFFFFF); }},
      {"setPixel32 clearing it", [&] { b.setPixel32(1, 1, 0x00FFFFFF); }},
      {"fillRect", [&] { b.fillRect({2, 0, 2, 2}, 0x80FFFFFF); }},
      {"copyPixels", [&] { b.copyPixels(stamp, stamp.rect(), {4, 2}); }},
      {"draw a shape", [&] { b.draw(disc, Matrix(1, 0, 0, 1, 0, 3)); }},
      {"colorTransform to no alpha", [&] { b.colorTransform({2, 0, 1, 1}, ColorTransform(1, 1, 1, 0)); }},
  };
  for (const auto& change : changes) {
    change.apply();
    agrees(change.what);
  }
  // (1, 3) was covered by the 2x1 shape drawn at y = 3, while (2, 0) lost its alpha in the final
  // colorTransform.
  EXPECT_FALSE(b.isTransparentAt(1, 3));
  EXPECT_TRUE(b.isTransparentAt(2, 0));

  // The zero alpha in the fill colour is ignored, so pixels inside are not transparent; positions
  // outside still are.
  BitmapData opaque(3, 3, false, 0x00123456);
  EXPECT_FALSE(opaque.isTransparentAt(0, 0));
  EXPECT_TRUE(opaque.isTransparentAt(3, 0));
  EXPECT_TRUE(opaque.isTransparentAt(0, -1));

  b.dispose();
  try {
    b.isTransparentAt(0, 0);
    FAIL() << "a disposed bitmap was read";
  } catch (const ArgumentError& e) {
    EXPECT_EQ(e.errorID(), 2015);
  }
}

TEST(BitmapData, CloneIsIndependentAndPlaceholderIsChecked) {
  BitmapData b(2, 2, true, 0xFF112233);
  auto c = b.clone();
  c->setPixel32(0, 0, 0);
  EXPECT_EQ(b.getPixel32(0, 0), 0xFF112233u);
  auto p = BitmapData::placeholder(16, 16);
  EXPECT_EQ(p->getPixel32(0, 0), 0xFF000000u);
  EXPECT_EQ(p->getPixel32(8, 0), 0xFFFF00FFu);
  // The mask 0xFFFFFFFF compares alpha and colour in full. The original still matches across its
  // whole 2x2 area after the write to the clone.
  EXPECT_EQ(b.getColorBoundsRect(0xFFFFFFFF, 0xFF112233), (Rectangle{0, 0, 2, 2}));
}

}  // namespace
}  // namespace rt
