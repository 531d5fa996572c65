// The history films on a game set up and pre-rendered once for the binary.
#include <string>

#include "../flight/FlightWorld.h"
#include "game/Routines.h"
#include "game/tables/Stories.h"
#include "game/ui/TabletControls.h"
#include "rt/display/Bitmap.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Stage.h"
#include "rt/media/Sound.h"

namespace skyrend {
namespace {

// Films are opened directly with OPEN_VIDEO on a world shared by the suite, without running the
// campaign up to them. Game frames are then stepped by hand, and the picture, the narration and
// the campaign position are read from the game's fields. SetUp starts each test at position 3, and
// TearDown skips a film still running so that the next test finds none.
class HistoryFilmsTest : public FlightWorld {
 protected:
  static void SetUpTestSuite() { setUpWorld(true); }
  void SetUp() override {
    GameRoot& g = game();
    if (g.STAGE) DESTROY_ALL(g);
    // The films of these tests open straight from a title, once its fade from black has gone;
    // each ends on a resize or a SKIP.
    step(60);
    g.CINEMATICS_CNT = 3;
  }
  void TearDown() override {
    if (auto skip = harness().findByText("SKIP")) harness().press(*skip);
    // Leaves time for the fade after SKIP and for what the campaign opens next.
    step(80);
  }
  // The name must have a narration, since the result is dereferenced unchecked.
  void open(const char* film) { OPEN_VIDEO(game(), film, *stories::narration(film)); }
  void resize() {
    // Only the event is sent; the stage keeps its size.
    rt::Event event(rt::Event::RESIZE);
    harness().stage().dispatchEvent(event);
  }
  // Call it only while a film is open: the cast result is dereferenced without a check.
  rt::MovieClip& clip() { return *dynamic_cast<rt::MovieClip*>(game().VID.get()); }
};

TEST_F(HistoryFilmsTest, ThePictureFitsUnderTheButtonAndAboveTheStoryteller) {
  GameRoot& g = game();
  struct Case {
    double width, height;
    double w, h, y;
  } cases[] = {{800, 768, 666.667, 500, 134}, {600, 768, 590, 442.5, 162.75}, {1024, 600, 594.667, 446, 77}};
  for (const Case& c : cases) {
    g.STAGEWIDTH = c.width;
    g.STAGEHEIGHT = c.height;
    open("netherlands");
    EXPECT_NEAR(g.vidBMP->width(), c.w, 0.01) << c.width;
    EXPECT_NEAR(g.vidBMP->height(), c.h, 0.01) << c.width;
    EXPECT_NEAR(g.vidBMP->y(), c.y, 0.01) << c.width;
    EXPECT_GE(g.vidBMP->y(), 64);
    resize();
  }
}

TEST_F(HistoryFilmsTest, OpeningAFilmMakesNoPictureAndStepsAFrameEveryFourthGameFrame) {
  GameRoot& g = game();
  // Kept from before the film opens, to show that the film draws into the same bitmap data.
  auto picture = g.vidBMPData;
  open("normandy");
  EXPECT_GE(std::count(log().begin(), log().end(), '\n'), 1);
  EXPECT_NE(log().find("screen film normandy"), std::string::npos);
  EXPECT_EQ(g.vidBMPData, picture);
  EXPECT_EQ(g.vidBMP->bitmapData(), picture);
  EXPECT_EQ(g.VIDEO_STORY, *stories::narration("normandy"));
  EXPECT_EQ(clip().currentFrame(), 1);
  step(3);
  EXPECT_EQ(clip().currentFrame(), 1);
  step(1);
  EXPECT_EQ(clip().currentFrame(), 2);
  // From frame 2 of N, N - 2 film steps reach the last frame and one more returns to the first, at
  // four game frames each.
  step(4 * (clip().totalFrames() - 1));
  EXPECT_EQ(clip().currentFrame(), 1) << "after its last frame, back to the first";
}

TEST_F(HistoryFilmsTest, TheNarrationIsToldAgain320FramesAfterItCloses) {
  GameRoot& g = game();
  open("free");
  int closed = 0;
  for (int i = 0; i < 6000 && g.STORYTELLER; ++i) step(), ++closed;
  ASSERT_FALSE(g.STORYTELLER) << "told and closed";
  int again = 0;
  while (!g.STORYTELLER && again < 400) step(), ++again;
  EXPECT_GE(again, 317);
  EXPECT_LE(again, 320);
  EXPECT_EQ(g.STORYTELLER_COLOR, 0xFFFFFFu) << "a narration is told in white";
  EXPECT_FALSE(g.TABLET_CONTROL1) << "no steering controls over a film";
}

TEST_F(HistoryFilmsTest, SkipStopsTheMorseAtOnceThenFadesAndGoesOnOneStep) {
  GameRoot& g = game();
  g.CINEMATICS_CNT = 3;
  open("netherlands");
  step(12);
  auto morse = g.STORYTELLER_SOUND;
  ASSERT_TRUE(morse && morse->playing()) << "typing";
  auto skip = harness().findByText("SKIP");
  harness().press(*skip);
  EXPECT_FALSE(morse->playing()) << "at once";
  EXPECT_EQ(g.VIDEO_STORY, "");
  // A second press during the fade must not move the campaign twice: the position ends at 4, not
  // 5.
  harness().press(*skip);
  EXPECT_EQ(g.CINEMATICS_CNT, 3);
  step(19);
  EXPECT_EQ(g.CINEMATICS_CNT, 4) << "once, after the fade";
  EXPECT_EQ(g.CURRENT_LEVEL, "3") << "the next step's mission";
  EXPECT_FALSE(g.VID);
}

TEST_F(HistoryFilmsTest, AResizeRestartsTheSameFilmWithThePositionUnchanged) {
  GameRoot& g = game();
  open("britain");
  // Forty game frames are ten film steps, so there is progress for the restart to undo.
  step(40);
  resize();
  EXPECT_EQ(g.VIDEO_LNK, "britain");
  EXPECT_EQ(g.CINEMATICS_CNT, 3);
  EXPECT_EQ(clip().currentFrame(), 1);
  EXPECT_EQ(g.STORY_I, 0) << "the narration from its start";
  EXPECT_EQ(g.CONTAINER->numChildren(), 4) << "background, HUD, picture, SKIP: one film";
}

TEST_F(HistoryFilmsTest, EscapeAsksToExitAndNoGoesBackToTheFilm) {
  GameRoot& g = game();
  open("dunkirk");
  step(20);
  harness().key(rt::InputEvent::Kind::KeyDown, kBackKey);
  step();
  ASSERT_TRUE(harness().findByText("EXIT GAME?"));
  // Read with the question already up, so any later change would mean the narration ran on behind
  // it.
  const double typed = g.STORY_I;
  step(30);
  EXPECT_EQ(g.STORY_I, typed) << "the narration waits behind the question";
  harness().press(*harness().findByText("NO"));
  EXPECT_FALSE(harness().findByText("EXIT GAME?"));
  step(60);
  EXPECT_GT(g.STORY_I, typed);
  EXPECT_EQ(g.VIDEO_LNK, "dunkirk");
  EXPECT_TRUE(g.VID);
}

}  // namespace
}  // namespace skyrend
