/*
 * Checks the renderer through small scenes on a 100x100 stage, reading back single pixels and the
 * draw list of the last render. The scenes cover culling, scaling, pixel snapping, smoothing,
 * clipping, filters and tints. Several tests render, change one property and render again with the
 * same renderer, which shows both that changes reach the picture and that kept surfaces are reused
 * when they may be.
 */
#include <gtest/gtest.h>

#include "rt/display/Bitmap.h"
#include "rt/display/GlowFilter.h"
#include "rt/display/ColorMatrixFilter.h"
#include "rt/display/Shape.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/render/RenderContent.h"
#include "rt/render/Renderer.h"

namespace rt {
namespace {

// The rectangle is drawn from the local origin and placed by x and y, so scaling the shape later
// keeps its top left corner where it is.
std::shared_ptr<Shape> square(double x, double y, double side, std::uint32_t rgb) {
  auto s = std::make_shared<Shape>();
  s->graphics().beginFill(rgb);
  s->graphics().drawRect(0, 0, side, side);
  s->setX(x);
  s->setY(y);
  return s;
}

// Stage and window pixels coincide until a test calls setWindowSize. The renderer lives as long as
// the test, so whatever it keeps between renders is under test too.
struct Fixture : ::testing::Test {
  std::shared_ptr<Stage> stage = std::make_shared<Stage>(100, 100);
  Renderer renderer;
};

TEST_F(Fixture, OffScreenAndInvisibleObjectsLeaveTheDrawList) {
  stage->addChild(square(10, 10, 10, 0xFF0000));
  stage->addChild(square(500, 10, 10, 0x00FF00));
  stage->addChild(square(20, 20, 10, 0x0000FF))->setVisible(false);
  stage->addChild(square(30, 30, 10, 0x0000FF))->setAlpha(0);
  renderer.renderToBitmap(*stage);
  // Only the first square stays: the second starts at x 500 on a stage 100 wide, the third is
  // invisible and the fourth has alpha 0.
  EXPECT_EQ(renderer.lastDrawList().items.size(), 1u);
}

TEST_F(Fixture, StageScaleModeScalesTheContent) {
  stage->addChild(square(0, 0, 50, 0xFF0000));
  stage->setWindowSize(200, 200);
  auto frame = renderer.renderToBitmap(*stage);
  EXPECT_EQ(frame->getPixel32(90, 90), 0xFFFF0000u);   // 50 stage pixels are 100 window pixels
  EXPECT_EQ(frame->getPixel32(110, 110), 0xFFFFFFFFu);
}

TEST_F(Fixture, VectorRastersFollowTheOnScreenScale) {
  auto s = square(0, 0, 10, 0xFF0000);
  stage->addChild(s);
  renderer.renderToBitmap(*stage);
  ASSERT_EQ(renderer.lastDrawList().items.size(), 1u);
  int small = renderer.lastDrawList().items[0].source.width();
  s->setScaleX(4);
  s->setScaleY(4);
  auto frame = renderer.renderToBitmap(*stage);
  // The shape is rasterised again at the new scale rather than stretched from the small raster.
  // The bound is 3 and not 4, which leaves room for a margin that does not grow with the scale.
  EXPECT_GT(renderer.lastDrawList().items[0].source.width(), 3 * small);
  // Ten units at scale 4 end at pixel 40, so 39 is still pure red and 41 pure white.
  EXPECT_EQ(frame->getPixel32(39, 39), 0xFFFF0000u);
  EXPECT_EQ(frame->getPixel32(41, 41), 0xFFFFFFFFu);
  s->graphics().clear();
  renderer.renderToBitmap(*stage);
  EXPECT_TRUE(renderer.lastDrawList().items.empty());
}

TEST_F(Fixture, VectorsKeepSubPixelPlacesBitmapsSnap) {
  // The square covers x 10.5 to 20.5, so columns 10 and 20 are each half black over white, about
  // 0x80.
  auto s = square(10.5, 0, 10, 0x000000);
  stage->addChild(s);
  auto frame = renderer.renderToBitmap(*stage);
  EXPECT_EQ(frame->getPixel32(15, 5), 0xFF000000u);
  EXPECT_NEAR(int(frame->getPixel32(10, 5) & 0xFF), 0x80, 2);  // half covered
  EXPECT_NEAR(int(frame->getPixel32(20, 5) & 0xFF), 0x80, 2);

  auto bitmap = std::make_shared<Bitmap>(std::make_shared<BitmapData>(10, 10, false, 0xFF000000));
  bitmap->setX(40.4);
  stage->addChild(bitmap);
  frame = renderer.renderToBitmap(*stage);
  // The bitmap at 40.4 is drawn at 40 and fills columns 40 to 49. Unsnapped, column 40 would be a
  // grey and column 50 would be partly black.
  EXPECT_EQ(frame->getPixel32(40, 5), 0xFF000000u);
  EXPECT_EQ(frame->getPixel32(50, 5), 0xFFFFFFFFu);
}

TEST_F(Fixture, BitmapSmoothingOnlyWhenAsked) {
  // One black and one white pixel, each 20 wide once scaled, so column 19 is the last black one
  // before the seam.
  auto data = std::make_shared<BitmapData>(2, 1, false, 0);
  data->setPixel32(1, 0, 0xFFFFFFFF);
  auto bitmap = std::make_shared<Bitmap>(data);
  bitmap->setScaleX(20);
  bitmap->setScaleY(20);
  stage->addChild(bitmap);
  auto nearest = renderer.renderToBitmap(*stage);
  EXPECT_EQ(nearest->getPixel32(19, 5), 0xFF000000u);
  bitmap->setSmoothing(true);
  auto smooth = renderer.renderToBitmap(*stage);
  // The centre of column 19 lies at 19.5 / 20 = 0.975 in the source, between the pixel centres 0.5
  // and 1.5. A linear blend is about 47% white there, near 0x79, well inside the two bounds.
  std::uint32_t g = (smooth->getPixel32(19, 5) >> 8) & 0xFF;
  EXPECT_GT(g, 0x40u);
  EXPECT_LT(g, 0xC0u);
}

TEST_F(Fixture, MaskAndScrollRectClip) {
  auto content = square(0, 0, 60, 0x0000FF);
  auto mask = square(10, 10, 20, 0);
  stage->addChild(content);
  stage->addChild(mask);
  content->setMask(mask);
  auto frame = renderer.renderToBitmap(*stage);
  // The mask covers 10 to 29 both ways: (15, 15) lies in both squares, while (5, 5) and (40, 40)
  // lie in the content alone.
  EXPECT_EQ(frame->getPixel32(15, 15), 0xFF0000FFu);
  EXPECT_EQ(frame->getPixel32(5, 5), 0xFFFFFFFFu);
  EXPECT_EQ(frame->getPixel32(40, 40), 0xFFFFFFFFu);  // the mask itself is not drawn either

  content->setMask(nullptr);
  Rectangle window{20, 20, 10, 10};
  // The 10x10 window starting at local (20, 20) is shown at the object's own origin. With x at 50
  // it fills columns 50 to 59, so 55 is blue and 65 is stage.
  content->setScrollRect(&window);
  content->setX(50);
  frame = renderer.renderToBitmap(*stage);
  EXPECT_EQ(frame->getPixel32(55, 5), 0xFF0000FFu);
  EXPECT_EQ(frame->getPixel32(65, 5), 0xFFFFFFFFu);
  EXPECT_EQ(frame->getPixel32(15, 15), 0xFF000000u);  // the mask shape shows again
}

TEST_F(Fixture, GlowAndColorMatrixFilters) {
  auto s = square(40, 40, 20, 0x808080);
  stage->addChild(s);
  s->setFilters({std::make_shared<GlowFilter>(0xFF0000, 1, 6, 6, 2, 1)});
  auto frame = renderer.renderToBitmap(*stage);
  std::uint32_t halo = frame->getPixel32(38, 50);
  // Column 38 lies two pixels left of the square, where only the glow falls. Red over white keeps
  // the red channel full and lowers the others.
  EXPECT_EQ((halo >> 16) & 0xFF, 0xFFu);
  EXPECT_LT(halo & 0xFF, 0xF0u);  // reddened
  EXPECT_EQ(frame->getPixel32(50, 50), 0xFF808080u);

  // Swap red and blue, keep alpha.
  ColorMatrixFilter::Coefficients swap{0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0};
  // Each row of five gives one output channel from red, green, blue, alpha and an offset. The
  // first row takes blue and the third takes red, so 0xFF0000 becomes 0x0000FF.
  auto red = square(0, 0, 10, 0xFF0000);
  stage->addChild(red);
  red->setFilters({std::make_shared<ColorMatrixFilter>(swap)});
  frame = renderer.renderToBitmap(*stage);
  EXPECT_EQ(frame->getPixel32(5, 5), 0xFF0000FFu);
}

TEST_F(Fixture, TintFollowsChangesToTheBitmap) {
  auto data = std::make_shared<BitmapData>(10, 10, false, 0xFF000000);
  auto bitmap = std::make_shared<Bitmap>(data);
  bitmap->setColorTransform(ColorTransform(1, 1, 1, 1, 0, 0, 200, 0));
  stage->addChild(bitmap);
  EXPECT_EQ(renderer.renderToBitmap(*stage)->getPixel32(5, 5), 0xFF0000C8u);
  // Only the pixel data changes here, not the bitmap object, so a tinted copy kept from the render
  // above would show the old 0x0000C8.
  data->setPixel32(5, 5, 0xFFFF0000);
  EXPECT_EQ(renderer.renderToBitmap(*stage)->getPixel32(5, 5), 0xFFFF00C8u);
  bitmap->setColorTransform(ColorTransform(1, 1, 1, 1, 0, 100, 0, 0));
  // The green offset 100 is 0x64. Blue is back at 0, which shows that the new tint starts from the
  // data and not from the earlier tinted result.
  EXPECT_EQ(renderer.renderToBitmap(*stage)->getPixel32(5, 5), 0xFFFF6400u);
}

TEST_F(Fixture, FilteredLayersAreKeptUntilSomethingInThemChanges) {
  auto s = square(20, 20, 10, 0x0000FF);
  stage->addChild(s);
  auto glow = std::make_shared<GlowFilter>(0x00FF00, 1, 4, 4, 2, 1);
  s->setFilters({glow});
  renderer.renderToBitmap(*stage);
  // The surface address stands for the layer's identity: the same pointer after another render
  // means the layer was reused.
  cairo_surface_t* first = renderer.lastDrawList().items.at(0).source.get();
  renderer.renderToBitmap(*stage);
  EXPECT_EQ(renderer.lastDrawList().items.at(0).source.get(), first);
  s->setX(25);  // a whole-pixel move keeps the layer
  renderer.renderToBitmap(*stage);
  EXPECT_EQ(renderer.lastDrawList().items.at(0).source.get(), first);

  glow->color = 0xFF0000;  // not applied until the filters are set again
  auto frame = renderer.renderToBitmap(*stage);
  EXPECT_EQ(renderer.lastDrawList().items.at(0).source.get(), first);
  s->setFilters({glow});
  frame = renderer.renderToBitmap(*stage);
  EXPECT_NE(renderer.lastDrawList().items.at(0).source.get(), first);
  // The square now starts at x 25, so column 24 is pure halo over white. A red glow lowers green
  // there, and the earlier green one would lower red.
  EXPECT_GT((frame->getPixel32(24, 25) >> 16) & 0xFF, (frame->getPixel32(24, 25) >> 8) & 0xFF);

  first = renderer.lastDrawList().items.at(0).source.get();
  s->setAlpha(0.5);  // what goes into the layer changed
  renderer.renderToBitmap(*stage);
  EXPECT_NE(renderer.lastDrawList().items.at(0).source.get(), first);
}

// A display object drawing through the render protocol alone, as text fields do.
class Swatch : public DisplayObject {
 public:
  bool renderContent(const RenderRequest& request, ContentRaster& out) override {
    lastScale = request.screenScale;
    if (!raster) {
      auto b = std::make_shared<BitmapData>(4, 4, true, 0xFF00FF00);
      raster = b->surface();
    }
    out.surface = raster;
    out.placement = Matrix{2, 0, 0, 2, 1, 1};  // 4x4 raster pixels cover local 1..9
    out.smoothing = false;
    return true;
  }
  // Must agree with the placement above: it starts at 1, and 4 raster pixels times 2 make 8.
  Rectangle contentBounds(bool) const override { return {1, 1, 8, 8}; }
  SurfaceRef raster;
  double lastScale = 0;
};

TEST_F(Fixture, CustomContentGoesThroughThePlacement) {
  auto swatch = std::make_shared<Swatch>();
  swatch->setX(10);
  swatch->setY(10);
  stage->addChild(swatch);
  stage->setWindowSize(200, 200);
  auto frame = renderer.renderToBitmap(*stage);
  EXPECT_DOUBLE_EQ(swatch->lastScale, 2);
  // Local 1 to 9 is 11 to 19 on the stage and 22 to 38 in the doubled window, so 23 and 37 fall
  // inside, 21 and 39 outside.
  EXPECT_EQ(frame->getPixel32(23, 23), 0xFF00FF00u);  // (11.5, 11.5) on the stage
  EXPECT_EQ(frame->getPixel32(21, 21), 0xFFFFFFFFu);
  EXPECT_EQ(frame->getPixel32(37, 37), 0xFF00FF00u);
  EXPECT_EQ(frame->getPixel32(39, 39), 0xFFFFFFFFu);
}

}  // namespace
}  // namespace rt
