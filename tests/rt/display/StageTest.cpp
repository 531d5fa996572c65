/*
 * Checks how a stage maps its content onto a window, and how it handles its settings, focus and
 * children added by loaded code. The scale table fixes the content size at 400 by 300 and varies
 * mode, alignment and window, comparing the resulting matrix; the inverse mapping is checked with
 * a point. Other cases follow state over a sequence of calls, since a resize event or a focus
 * change depends on what was set before. The last case ties stage children to the code domain that
 * was current when they were added.
 */
#include <gtest/gtest.h>

#include "rt/core/CodeDomain.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"

namespace rt {
namespace {

// The expected matrix is written as a, b, c, d, tx, ty: the scales come first and fourth, the
// offsets last.
struct ScaleCase {
  const char* mode;
  const char* align;
  int windowW, windowH;
  Matrix expected;
};

class StageScale : public testing::TestWithParam<ScaleCase> {};

TEST_P(StageScale, ContentMatrixFitsTheWindow) {
  auto stage = std::make_shared<Stage>(400, 300);
  stage->setScaleMode(GetParam().mode);
  stage->setAlign(GetParam().align);
  stage->setWindowSize(GetParam().windowW, GetParam().windowH);
  EXPECT_EQ(stage->contentMatrix(), GetParam().expected);
}

// With 400x300 content in an 800x800 window, showAll takes the smaller ratio, 2, leaving 800 - 600
// = 200 rows: 100 above when centred, 0 with "T". The mode noBorder takes the larger, 8/3, so the
// content is about 1066.67 wide and overhangs by 133.33 a side; the offset is the whole number
// -133. With noScale in 600x500, 200 pixels are spare each way: centring uses 100, "BR" all 200.
INSTANTIATE_TEST_SUITE_P(Table, StageScale,
                         testing::Values(ScaleCase{"showAll", "", 800, 800, {2, 0, 0, 2, 0, 100}},
                                         ScaleCase{"showAll", "T", 800, 800, {2, 0, 0, 2, 0, 0}},
                                         ScaleCase{"noBorder", "", 800, 800, {8.0 / 3, 0, 0, 8.0 / 3, -133, 0}},
                                         ScaleCase{"exactFit", "", 800, 600, {2, 0, 0, 2, 0, 0}},
                                         ScaleCase{"exactFit", "", 800, 300, {2, 0, 0, 1, 0, 0}},
                                         ScaleCase{"noScale", "TL", 1000, 700, {1, 0, 0, 1, 0, 0}},
                                         ScaleCase{"noScale", "", 600, 500, {1, 0, 0, 1, 100, 100}},
                                         ScaleCase{"noScale", "BR", 600, 500, {1, 0, 0, 1, 200, 200}}));

TEST(Stage, NoScaleReportsTheWindowSizeAndResizes) {
  auto stage = std::make_shared<Stage>(400, 300);
  int resizes = 0;
  stage->addEventListener(Event::RESIZE, [&](Event&) { ++resizes; });
  stage->setWindowSize(1024, 600);
  EXPECT_EQ(stage->stageWidth(), 400);  // showAll keeps the content size
  EXPECT_EQ(resizes, 0);
  // Switching mode changes the reported size from 400x300 to 1024x600 without the window moving,
  // and that alone counts as a resize.
  stage->setScaleMode("noScale");
  EXPECT_EQ(stage->stageWidth(), 1024);
  EXPECT_EQ(resizes, 1);
  // Setting the same size again must not fire another event.
  stage->setWindowSize(1024, 600);
  EXPECT_EQ(resizes, 1);
  stage->setWindowSize(800, 480);
  EXPECT_EQ(stage->stageHeight(), 480);
  EXPECT_EQ(resizes, 2);
  EXPECT_THROW(stage->setScaleMode("zoom"), ArgumentError);
}

TEST(Stage, QualityAlignFocusAndFrameRate) {
  auto stage = std::make_shared<Stage>();
  EXPECT_EQ(stage->quality(), "HIGH");
  stage->setQuality("low");
  EXPECT_EQ(stage->quality(), "LOW");
  EXPECT_EQ(defaultDrawQuality(), StageQuality::Low);
  // An unknown quality is ignored and the old one stays, whereas an unknown scale mode throws.
  stage->setQuality("shiny");
  EXPECT_EQ(stage->quality(), "LOW");
  // The default draw quality is read without a stage, so it is put back to high here instead of
  // being left low for later tests.
  stage->setQualityLevel(StageQuality::High);

  // Letters are accepted in either case and order, and read back in upper case with the vertical
  // one first.
  stage->setAlign("rb");
  EXPECT_EQ(stage->align(), "BR");

  stage->setFrameRate(0);
  EXPECT_EQ(stage->frameRate(), 0.01);

  auto field = std::make_shared<InteractiveObject>();
  // A non-null marker that is never dereferenced: only a callback that really passes null can make
  // the check on it succeed.
  InteractiveObject* from = reinterpret_cast<InteractiveObject*>(1);
  InteractiveObject* to = nullptr;
  stage->onFocusChange = [&](InteractiveObject* a, InteractiveObject* b) { from = a, to = b; };
  stage->setFocus(field.get());
  EXPECT_EQ(from, nullptr);
  EXPECT_EQ(to, field.get());
  EXPECT_EQ(stage->focus(), field.get());
  // Drops the only owning pointer; the stage was given a raw one and does not keep the field
  // alive.
  field.reset();
  EXPECT_EQ(stage->focus(), nullptr);  // a destroyed object loses the focus
}

TEST(Stage, WindowToStageInvertsTheContentMatrix) {
  auto stage = std::make_shared<Stage>(400, 300);
  stage->setWindowSize(800, 800);
  // The content is drawn at scale 2 and 100 pixels down, so the point comes back as 400 / 2 = 200
  // and (400 - 100) / 2 = 150.
  Point p = stage->windowToStage(400, 400);
  EXPECT_DOUBLE_EQ(p.x, 200);
  EXPECT_DOUBLE_EQ(p.y, 150);
}

TEST(StageOwnership, UnloadingADomainTakesWhatItsCodePutOnTheStageOffIt) {
  auto stage = std::make_shared<Stage>();
  auto module = std::make_shared<CodeDomain>("module");
  auto other = std::make_shared<CodeDomain>("other");
  auto hostLayer = std::make_shared<Sprite>();
  auto dialog = std::make_shared<Sprite>(), dialogAgain = std::make_shared<Sprite>(), moved = std::make_shared<Sprite>();
  auto othersLayer = std::make_shared<Sprite>();
  // Added outside any scope, so it belongs to neither domain and outlasts both unloads.
  stage->addChild(hostLayer);
  {
    // While this scope lives, module is the current domain, and what is added to the stage is
    // counted as its own.
    CodeDomain::Scope scope(module);
    stage->addChild(dialog);
    stage->addChild(dialogAgain);
    stage->addChild(dialogAgain);  // on top again: still one object to take off
    stage->addChild(moved);
  }
  {
    CodeDomain::Scope scope(other);
    stage->addChild(othersLayer);
  }
  hostLayer->addChild(moved);  // the host took it into its own layer
  // Only children still directly on the stage are taken off: the two dialogs go, the moved sprite
  // stays in its new parent, and the two layers remain.
  module->unload();
  EXPECT_EQ(dialog->parent(), nullptr);
  EXPECT_EQ(dialogAgain->parent(), nullptr);
  EXPECT_EQ(moved->parent(), hostLayer.get());
  EXPECT_EQ(hostLayer->parent(), stage.get());
  EXPECT_EQ(othersLayer->parent(), stage.get());
  EXPECT_EQ(stage->numChildren(), 2);
  other->unload();
  EXPECT_EQ(stage->numChildren(), 1);
}

}  // namespace
}  // namespace rt
