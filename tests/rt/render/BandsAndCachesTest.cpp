// The frame drawn in bands on several threads, the renderer's caches and the tiled ground.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <functional>

#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/Shape.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/display/GlowFilter.h"
#include "rt/render/BandPool.h"
#include "rt/render/PlayScene.h"
#include "rt/render/RenderStats.h"
#include "rt/render/Renderer.h"
#include "rt/text/TextField.h"

namespace rt {
namespace {

// Rows are compared one at a time because the stride may be longer than the pixels of a row, and
// the bytes past width * 4 are not part of the picture. Sizes are checked first, so memcmp does
// not run on surfaces of different shape.
bool sameBytes(const BitmapData& a, const BitmapData& b) {
  if (a.width() != b.width() || a.height() != b.height()) return false;
  const SurfaceRef &s = a.surface(), &t = b.surface();
  for (int y = 0; y < a.height(); ++y)
    if (std::memcmp(s.data() + y * s.stride(), t.data() + y * t.stride(), size_t(a.width()) * 4) != 0) return false;
  return true;
}

struct RenderThreads : ::testing::Test {
  // The thread count is a setting shared by the whole process. It is read when the fixture is
  // built and put back here, even after a failed expectation, so later tests start with the count
  // they would have had.
  ~RenderThreads() override { setRenderThreads(saved); }
  int saved = renderThreads();
};

TEST_F(RenderThreads, APlaySceneIsTheSameBytesOnAnyNumberOfThreads) {
  auto stage = std::make_shared<Stage>();
  testsupport::PlayScene scene(*stage, 400, 300, {12, 60, 40, 2, 6, 2});
  // A scroll rectangle with fractional edges on a turned layer clips across band edges too.
  Rectangle window{-100.25, -80.5, 190.5, 170.75};
  // Child 1 is the cloud layer, since PlayScene adds the world, the clouds and the HUD in that
  // order.
  stage->getChildAt(1)->setScrollRect(&window);
  Renderer renderer;
  for (StageQuality quality : {StageQuality::High, StageQuality::Best, StageQuality::Low}) {
    stage->setQualityLevel(quality);
    for (int frame : {0, 7, 31}) {
      scene.advance(frame);
      setRenderThreads(1);
      // The one-thread picture is the reference for this frame and quality. It has to be drawn
      // again after each advance, as the scene has moved by then.
      auto one = renderer.renderToBitmap(*stage);
      for (int threads : {2, 3, 8}) {
        setRenderThreads(threads);
        EXPECT_TRUE(sameBytes(*one, *renderer.renderToBitmap(*stage)))
            << threads << " threads, frame " << frame << ", quality " << int(quality);
      }
    }
  }
}

TEST_F(RenderThreads, EveryBandRunsOnce) {
  for (int threads : {1, 2, 8}) {
    BandPool pool(threads);
    std::vector<std::atomic<int>> runs(50);
    // Fifty bands are more than the largest pool has threads, so threads must come back for
    // further bands. The counters are atomic because bands may run at the same time, and they are
    // read after join, when the work is finished.
    pool.start(int(runs.size()), [&](int i) { ++runs[size_t(i)]; });
    pool.join();
    for (auto& r : runs) EXPECT_EQ(r.load(), 1) << threads << " threads";
    // A second, smaller job on the same pool shows that it can be used again after join. Bands 0
    // to 2 run once more, which takes the last of them from 1 to 2.
    pool.run(3, [&](int i) { ++runs[size_t(i)]; });
    EXPECT_EQ(runs[2].load(), 2);
  }
}

TEST(TiledGround, IsOnePatternOfTheTileEvenFarFromTheOrigin) {
  auto tile = std::make_shared<BitmapData>(4, 4, false, 0xFF000000);
  tile->setPixel32(1, 2, 0xFFFF0000);
  auto stage = std::make_shared<Stage>(40, 40);
  auto ground = std::make_shared<Shape>();
  stage->addChild(ground);
  Renderer renderer;
  // The rectangle is drawn at the offset and the shape is moved back by the same amount, so it
  // covers the same 40 by 40 pixels of the screen while the fill is sampled far from its origin.
  auto draw = [&](double offset) {
    ground->graphics().clear();
    ground->graphics().beginBitmapFill(tile);
    ground->graphics().drawRect(offset, offset, 40, 40);
    ground->setX(-offset);
    ground->setY(-offset);
    return renderer.renderToBitmap(*stage);
  };
  auto near = draw(0);
  // The ground must reach the draw list as a single item whose source is the tile's own surface,
  // not as a raster made for the whole rectangle.
  ASSERT_EQ(renderer.lastDrawList().items.size(), 1u);
  EXPECT_EQ(renderer.lastDrawList().items[0].source.get(), tile->surface().get());
  EXPECT_EQ(near->getPixel32(1, 2), 0xFFFF0000u);
  // Nine tiles further on in both directions: 37 = 9 * 4 + 1 and 38 = 9 * 4 + 2, so this is the
  // tile's red pixel (1, 2) again.
  EXPECT_EQ(near->getPixel32(37, 38), 0xFFFF0000u);
  EXPECT_EQ(near->getPixel32(2, 2), 0xFF000000u);
  // 16.16 fixed point ends at 32768: a ground scrolled a million pixels (a multiple of the tile)
  // must look the same.
  EXPECT_TRUE(sameBytes(*near, *draw(1000000)));
}

struct Caches : ::testing::Test {
  std::shared_ptr<Stage> stage = std::make_shared<Stage>(100, 100);
  Renderer renderer;
  // A reference to the live counters, which are not reset between tests. Their absolute values
  // therefore mean nothing here, and the tests compare differences.
  RenderStats& stats = renderStats();

  // Returns how far one counter grows over a change and the frame drawn after it. The counter is
  // read before the change, so work done by the change itself would be counted too.
  std::uint64_t rastersFor(auto&& change, std::uint64_t RenderStats::*counter) {
    std::uint64_t before = stats.*counter;
    change();
    renderer.renderToBitmap(*stage);
    return stats.*counter - before;
  }
};

TEST_F(Caches, AShapeIsRasterisedAgainOnlyWhenItsLookOrScaleStepChanges) {
  auto shape = std::make_shared<Shape>();
  shape->graphics().beginFill(0xFF0000);
  shape->graphics().drawCircle(20, 20, 10);
  stage->addChild(shape);
  // The inner lambda runs later, inside rastersFor, when the parameter of this call is gone. That
  // is why rgb is captured by value while the shape, which outlives both, is captured by
  // reference.
  auto redraw = [&](std::uint32_t rgb) {
    return [&, rgb] {
      shape->graphics().clear();
      shape->graphics().beginFill(rgb);
      shape->graphics().drawCircle(20, 20, 10);
    };
  };
  auto scale = [&](double s) {
    return [&, s] {
      shape->setScaleX(s);
      shape->setScaleY(s);
    };
  };
  const auto vector = &RenderStats::vectorRasters;
  // The expectations from here on depend on their order. This first raster is made at scale 1, so
  // 1.2 can still use it and 1.3 cannot. The raster made at 1.3 then replaces it as the one that
  // 1.1 is measured against.
  EXPECT_EQ(rastersFor([] {}, vector), 1u);
  EXPECT_EQ(rastersFor([&] { shape->setX(13); shape->setRotation(40); }, vector), 0u) << "moved and turned";
  EXPECT_EQ(rastersFor(redraw(0x00FF00), vector), 1u) << "new colour";
  EXPECT_EQ(rastersFor(scale(1.2), vector), 0u) << "within the scale step";
  EXPECT_EQ(rastersFor(scale(1.3), vector), 1u) << "past the scale step";
  EXPECT_EQ(rastersFor(scale(1.1), vector), 0u) << "back within a quarter of 1.3";
  // At x 500 the shape is far outside the 100-pixel stage, so its new rectangle costs no raster
  // yet. The work is put off until the shape returns, where the next expectation counts it.
  EXPECT_EQ(rastersFor([&] { shape->setX(500); shape->graphics().drawRect(0, 0, 5, 5); }, vector), 0u)
      << "changed while off screen";
  EXPECT_EQ(rastersFor([&] { shape->setX(0); }, vector), 1u) << "back on screen";
}

TEST_F(Caches, TintsAndTextAreRedoneOnlyWhenTheyChange) {
  auto bitmap = std::make_shared<Bitmap>(std::make_shared<BitmapData>(10, 10, false, 0xFF808080));
  bitmap->setColorTransform(ColorTransform(1, 0.5, 1, 1, 0, 0, 40, 0));
  stage->addChild(bitmap);
  const auto tint = &RenderStats::tintRasters;
  EXPECT_EQ(rastersFor([] {}, tint), 1u);
  // Position is not part of the tinted picture, so a move reuses it, while another transform needs
  // a new one.
  EXPECT_EQ(rastersFor([&] { bitmap->setX(30); }, tint), 0u);
  EXPECT_EQ(rastersFor([&] { bitmap->setColorTransform(ColorTransform(1, 1, 0.5, 1, 0, 0, 0, 0)); }, tint), 1u);

  auto field = std::make_shared<TextField>();
  field->setText("12");
  stage->addChild(field);
  const auto text = &RenderStats::textRasters;
  EXPECT_EQ(rastersFor([] {}, text), 1u);
  // The same holds for text: a move keeps the raster, but new characters or a new colour each cost
  // one.
  EXPECT_EQ(rastersFor([&] { field->setY(40); }, text), 0u);
  EXPECT_EQ(rastersFor([&] { field->setText("13"); }, text), 1u);
  EXPECT_EQ(rastersFor([&] { field->setTextColor(0xFF0000); }, text), 1u);
}

TEST_F(Caches, ABitmapChangedInPlaceShowsThroughEveryDrawingThatFillsWithIt) {
  // A tiled ground, a circle filled with the same tile, and both again inside a filtered layer.
  auto tile = std::make_shared<BitmapData>(4, 4, false, 0xFF000000);
  auto ground = std::make_shared<Shape>();
  ground->graphics().beginBitmapFill(tile);
  ground->graphics().drawRect(0, 0, 40, 40);
  auto disc = std::make_shared<Shape>();
  disc->graphics().beginBitmapFill(tile);
  disc->graphics().drawCircle(60, 20, 15);
  auto layer = std::make_shared<Sprite>();
  auto layerGround = std::make_shared<Shape>();
  layerGround->graphics().beginBitmapFill(tile);
  layerGround->graphics().drawRect(0, 50, 40, 40);
  layer->addChild(layerGround);
  layer->setFilters({std::make_shared<GlowFilter>(0x0000FF, 1, 2, 2)});
  for (auto child : std::initializer_list<std::shared_ptr<DisplayObject>>{ground, disc, layer}) stage->addChild(child);
  struct Probe {
    const char* what;
    int x, y;
  };
  // The points lie well inside their drawings, away from smoothed edges and the glow's rim: (60,
  // 20) is the circle's centre and (10, 70) is 10 pixels from the nearest side of the layer's
  // rectangle.
  const Probe probes[] = {{"tiled ground", 10, 10}, {"bitmap-filled circle", 60, 20}, {"ground in a layer", 10, 70}};
  // This first frame fills the caches with the black tile. Without it the second frame would be
  // built from nothing and could not show a stale raster.
  auto frame = renderer.renderToBitmap(*stage);
  for (const auto& p : probes) EXPECT_EQ(frame->getPixel32(p.x, p.y), 0xFF000000u) << p.what;
  // The pixels change but no shape's graphics are touched, so the renderer has to notice the
  // change through the bitmap itself.
  tile->fillRect({0, 0, 4, 4}, 0xFF00FF00);
  frame = renderer.renderToBitmap(*stage);
  for (const auto& p : probes) EXPECT_EQ(frame->getPixel32(p.x, p.y), 0xFF00FF00u) << p.what;
}

TEST_F(Caches, ARemovedObjectsRastersAreFreedAndMadeAgainWhenItReturns) {
  // The count covers caches of other objects that may still be alive, so the test looks at the
  // change from this value.
  std::int64_t alive = stats.vectorCachesAlive;
  auto group = std::make_shared<Sprite>();
  auto shape = std::make_shared<Shape>();
  shape->graphics().beginFill(0x0000FF);
  shape->graphics().drawRect(0, 0, 30, 30);
  shape->setColorTransform(ColorTransform(1, 1, 1, 1, 50, 0, 0, 0));
  group->addChild(shape);
  stage->addChild(group);
  renderer.renderToBitmap(*stage);
  EXPECT_EQ(stats.vectorCachesAlive, alive + 1);
  EXPECT_TRUE(shape->tintCache());

  // Removing the parent must free the rasters of the shape nested in it, and must do so at once:
  // no frame is drawn before the two checks below.
  stage->removeChild(group);  // kept by the program, as pooled objects are
  EXPECT_EQ(stats.vectorCachesAlive, alive);
  EXPECT_FALSE(shape->tintCache());

  stage->addChild(group);
  EXPECT_EQ(rastersFor([] {}, &RenderStats::vectorRasters), 1u);
  // The fill 0x0000FF with the transform's red offset of 50, which is 0x32, gives 0x3200FF. The
  // tint is thus made again along with the vector raster.
  EXPECT_EQ(renderer.renderToBitmap(*stage)->getPixel32(10, 10), 0xFF3200FFu);
}

// A frame that would draw what the last one drew is skipped, and only then: after every change
// the kept target shows what a fresh renderer draws.
TEST(UnchangedFrames, AreSkippedAndEveryChangeIsDrawn) {
  auto stage = std::make_shared<Stage>(100, 100);
  auto tile = std::make_shared<BitmapData>(4, 4, false, 0xFF000000);
  auto ground = std::make_shared<Shape>();
  ground->graphics().beginBitmapFill(tile);
  ground->graphics().drawRect(0, 0, 40, 40);
  auto picture = std::make_shared<BitmapData>(10, 10, false, 0xFF808080);
  auto bitmap = std::make_shared<Bitmap>(picture);
  bitmap->setX(50);
  auto disc = std::make_shared<Shape>();
  disc->graphics().beginFill(0xFF0000);
  disc->graphics().drawCircle(70, 70, 10);
  auto field = std::make_shared<TextField>();
  field->setText("12");
  field->setY(45);
  auto layer = std::make_shared<Sprite>();
  auto inLayer = std::make_shared<Shape>();
  inLayer->graphics().beginFill(0x00FF00);
  inLayer->graphics().drawRect(0, 0, 10, 10);
  layer->addChild(inLayer);
  layer->setX(20);
  layer->setY(70);
  layer->setFilters({std::make_shared<GlowFilter>(0x0000FF, 1, 2, 2)});
  // The list's type is spelled out because the pointers are of different classes and a plain
  // braced list could not deduce a common one.
  for (auto child : std::initializer_list<std::shared_ptr<DisplayObject>>{ground, bitmap, disc, field, layer})
    stage->addChild(child);

  struct Case {
    const char* what;
    std::function<void()> change;
    bool drawn;
  };
  // The cases run in order, each on what the earlier ones left. The disc already stands at x 3
  // when it goes to 9 and back, so that frame equals the last one drawn and is skipped.
  const Case cases[] = {
      {"nothing", [] {}, false},
      {"moved", [&] { disc->setX(3); }, true},
      {"moved there and back", [&] { disc->setX(9); disc->setX(3); }, false},
      {"alpha", [&] { disc->setAlpha(0.5); }, true},
      {"a bitmap's pixel", [&] { picture->setPixel32(2, 2, 0xFFFFFF00); }, true},
      {"a tiled ground's tile in place", [&] { tile->fillRect({0, 0, 4, 4}, 0xFF00FF00); }, true},
      {"text", [&] { field->setText("13"); }, true},
      {"a child of a filtered layer", [&] { inLayer->setX(2); }, true},
      {"hidden", [&] { bitmap->setVisible(false); }, true},
      {"the stage colour", [&] { stage->setColor(0x203040); }, true},
      {"the quality", [&] { stage->setQualityLevel(StageQuality::Low); }, true},
      {"nothing again", [] {}, false},
  };
  Renderer renderer;
  // The same surface is passed for all the cases, because a skipped frame relies on the target
  // still holding the last picture drawn.
  SurfaceRef target = SurfaceRef::create(100, 100);
  EXPECT_TRUE(renderer.render(*stage, target, Redraw::WhenChanged)) << "the first frame";
  for (const auto& c : cases) {
    c.change();
    // A copy, not a reference: the live counters move during the render, and the differences below
    // need the old values.
    RenderStats before = renderStats();
    EXPECT_EQ(renderer.render(*stage, target, Redraw::WhenChanged), c.drawn) << c.what;
    EXPECT_EQ(renderStats().framesDrawn - before.framesDrawn, c.drawn ? 1u : 0u) << c.what;
    EXPECT_EQ(renderStats().framesUnchanged - before.framesUnchanged, c.drawn ? 0u : 1u) << c.what;
    // A new renderer has no last frame or raster of its own to reuse, so it shows what the stage
    // really looks like. It draws after the counters are compared, which keeps its own frame out
    // of those differences.
    Renderer fresh;
    EXPECT_TRUE(sameBytes(BitmapData(target, false), *fresh.renderToBitmap(*stage))) << c.what;
  }
  // Another size is another picture, however alike the list.
  SurfaceRef wider = SurfaceRef::create(120, 100);
  EXPECT_TRUE(renderer.render(*stage, wider, Redraw::WhenChanged));
  // Always draws, and counts as the last frame drawn.
  EXPECT_TRUE(renderer.render(*stage, target));
  EXPECT_FALSE(renderer.render(*stage, target, Redraw::WhenChanged));
}

}  // namespace
}  // namespace rt
