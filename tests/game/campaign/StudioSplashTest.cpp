#include "FrontGame.h"
#include "game/Routines.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Stage.h"

namespace skyrend {
namespace {

class Splash : public FrontGame {};

// At 30 frames a second: the first picture fades in, the second takes over on frame 15 and is
// fully seen 20 frames later; from frame 180 it fades out, and the game goes on at frame 200.
TEST_F(Splash, ShowsItsTwoPicturesThenFadesOutAndProceedsOnce) {
  ASSERT_EQ(stage().frameRate(), 30);
  int proceeded = 0, proceededAt = 0;
  VRK_SPLASH_SCREEN(*g, [&] { proceededAt = ++proceeded == 1 ? int(harness().frame()) : -1; });
  auto screen = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(g->getChildByName(kSplashName));
  ASSERT_TRUE(screen);
  EXPECT_EQ(g->getChildAt(g->numChildren() - 1), screen) << "not on top";
  EXPECT_EQ(screen->getChildAt(0)->width(), 1024);
  EXPECT_EQ(screen->getChildAt(0)->height(), 600);
  auto drawing = std::dynamic_pointer_cast<rt::MovieClip>(screen->getChildAt(1));
  ASSERT_TRUE(drawing);
  EXPECT_EQ(drawing->x(), (1024 - 460) / 2);
  EXPECT_EQ(drawing->y(), (600 - 450) / 2);
  EXPECT_EQ(screens(), std::vector<std::string>{"screen splash"});

  const std::int64_t start = harness().frame();
  const struct {
    int frame;
    int picture;
    double alpha;
  } seen[] = {{1, 1, 0.05}, {14, 1, 0.70}, {15, 2, 0.05}, {34, 2, 1.0}, {60, 2, 1.0}, {179, 2, 1.0}, {180, 2, 0.95},
              {190, 2, 0.45}, {199, 2, 0.0}};
  for (const auto& s : seen) {
    step(int(start + s.frame - harness().frame()));
    EXPECT_EQ(drawing->currentFrame(), s.picture) << "frame " << s.frame;
    EXPECT_NEAR(drawing->alpha(), s.alpha, 1e-9) << "frame " << s.frame;
    // Input and a resize on the way change nothing.
    if (s.frame == 60) {
      harness().pointerDown(512, 300);
      harness().pointerUp(512, 300);
      harness().app().setMainWindowSize(800, 480);
      harness().key(rt::InputEvent::Kind::KeyDown, 32);
    }
  }
  EXPECT_EQ(proceeded, 0);
  EXPECT_EQ(drawing->x(), (1024 - 460) / 2);
  step();
  EXPECT_EQ(proceeded, 1);
  EXPECT_EQ(proceededAt - start, 200);
  EXPECT_FALSE(g->getChildByName(kSplashName));
  EXPECT_FALSE(drawing->parent());
  step(30);
  EXPECT_EQ(proceeded, 1);
}

}  // namespace
}  // namespace skyrend
