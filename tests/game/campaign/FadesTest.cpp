/*
 * Drives black fades and date cards frame by frame, checking opacity, stacking order, callbacks
 * and the TELL_STORY flag at the frames where they change. Each test starts an effect on the
 * fixture's game, advances it with step(), then reads the display tree and game fields. The exact
 * frame counts matter: a change in a fade's speed or hold time shows up as a failed check on a
 * neighbouring frame.
 */
#include <functional>
#include <string>
#include <vector>

#include "../GameFixture.h"
#include "game/Routines.h"
#include "game/assets/ObjectManager.h"
#include "game/ui/Buttons.h"
#include "rt/log/Log.h"
#include "rt/text/TextField.h"

namespace skyrend {
namespace {

class FadesTest : public GameFixture {
 protected:
  // VOLUME_FADEOUT starts at 0 so its growth can be counted, and TELL_STORY starts true so that a
  // fade clearing it is visible.
  FadesTest() {
    levelFixture();
    g->VOLUME_FADEOUT = 0;
    g->TELL_STORY = true;
    sink_ = rt::addLogSink([this](std::string_view line) { log.emplace_back(line); });
  }
  // The sink's lambda captures this and writes to log, so it is unregistered here, before the
  // members are destroyed.
  ~FadesTest() override { rt::removeLogSink(sink_); }

  // The script's steps record what ran; step `dateStep` is a date card.
  void scriptWithDateCard(int dateStep) {
    auto steps = rt::makeList();
    for (int i = 0; i < 4; ++i) {
      // i and dateStep are captured by value because the steps run after this function has
      // returned. A step called while DETECT_LEVEL is set records nothing, but the date step calls
      // CINEMATICS_DATE either way.
      steps->push_back(rt::Fn([this, i, dateStep](const rt::Args&) {
        if (i == dateStep) CINEMATICS_DATE(*g, "THE NETHERLANDS", "MAY 1940");
        else if (!g->DETECT_LEVEL) ran.push_back(i);
        return rt::Value();
      }));
    }
    g->CINEMATS = steps;
  }
  // Looks the card up afresh on each call and gives null once it is gone, so it doubles as a
  // presence check. The pointer does not own the card; don't keep it across step().
  rt::DisplayObjectContainer* card() {
    return dynamic_cast<rt::DisplayObjectContainer*>(harness().findByName("DATE_CARD").get());
  }
  std::string cardText(const char* name) {
    auto* face = card() ? dynamic_cast<rt::DisplayObjectContainer*>(card()->getChildAt(1).get()) : nullptr;
    auto field = face ? std::dynamic_pointer_cast<rt::TextField>(face->getChildByName(name)) : nullptr;
    return field ? field->text() : "<none>";
  }

  std::vector<int> ran;
  std::vector<std::string> log;

 private:
  int sink_ = 0;
};

TEST_F(FadesTest, FadeInDarkensForTwentyFramesThenCallsBackOnce) {
  int calls = 0;
  CINEMATICS_BLACK_FADE(*g, "IN", g->CONTAINER.get(), [&] { ++calls; });
  // This handle is kept so the parent can still be checked after the fade leaves the container.
  auto fade = g->BLACK_FADE;
  ASSERT_TRUE(fade);
  EXPECT_FALSE(g->TELL_STORY);
  EXPECT_EQ(fade->alpha(), 0);
  EXPECT_EQ(fade->parent(), g->CONTAINER.get());
  EXPECT_EQ(g->CONTAINER->getChildIndex(fade.get()), g->CONTAINER->numChildren() - 1) << "on top";
  step(20);
  EXPECT_EQ(fade->alpha(), 1);
  EXPECT_EQ(g->VOLUME_FADEOUT, 100) << "5 a frame";
  EXPECT_EQ(calls, 0);
  step(1);
  EXPECT_EQ(calls, 1) << "on frame 21";
  EXPECT_EQ(fade->parent(), nullptr);
  // Extra frames would expose a callback that repeats.
  step(5);
  EXPECT_EQ(calls, 1);
}

TEST_F(FadesTest, FadeOutHoldsBlackOneSecondThenClearsAndLetsTheStoryGoOn) {
  int calls = 0;
  CINEMATICS_BLACK_FADE(*g, "OUT", g->CONTAINER.get(), [&] { ++calls; });
  auto fade = g->BLACK_FADE;
  // Added after the fade, this sprite would sit above it unless the fade raises itself again.
  g->CONTAINER->addChild(std::make_shared<rt::Sprite>());
  step(30);
  EXPECT_EQ(fade->alpha(), 1) << "held for 30 frames at 30 fps";
  EXPECT_EQ(g->CONTAINER->getChildIndex(fade.get()), g->CONTAINER->numChildren() - 1) << "raised over later layers";
  EXPECT_FALSE(g->TELL_STORY);
  step(20);
  EXPECT_EQ(fade->alpha(), 0);
  EXPECT_FALSE(g->TELL_STORY);
  // Removal and the return of TELL_STORY come one frame after alpha reaches 0: 30 + 20 + 1 = frame
  // 51.
  step(1);
  EXPECT_EQ(fade->parent(), nullptr);
  EXPECT_TRUE(g->TELL_STORY);
  EXPECT_EQ(calls, 0) << "a fade-out never calls back";
}

TEST_F(FadesTest, AFadeInWhoseScreenIsRemovedNeverCallsBack) {
  int calls = 0;
  auto screen = std::make_shared<rt::Sprite>();
  g->CONTAINER->addChild(screen);
  CINEMATICS_BLACK_FADE(*g, "IN", screen.get(), [&] { ++calls; });
  step(5);
  // Removed at frame 5, well before the callback due on frame 21; the 40 frames that follow run
  // past that point.
  OBJECTMAN_REMOVE(screen);
  step(40);
  EXPECT_EQ(calls, 0);
}

TEST_F(FadesTest, TheAccomplishedFadeShowsItsBannerInTheMiddle) {
  CINEMATICS_BLACK_FADE(*g, "IN", g->CONTAINER.get(), nullptr, true);
  auto* fade = dynamic_cast<rt::DisplayObjectContainer*>(g->BLACK_FADE.get());
  ASSERT_EQ(fade->numChildren(), 2);
  auto banner = fade->getChildAt(1);
  EXPECT_NEAR(banner->x() + banner->width() / 2, 512, 1);
  EXPECT_NEAR(banner->y() + banner->height() / 2, 300, 1);
  // The second call puts a new object in BLACK_FADE, so the field is read again rather than
  // reusing the earlier pointer.
  CINEMATICS_BLACK_FADE(*g, "IN", g->CONTAINER.get(), nullptr);
  EXPECT_EQ(dynamic_cast<rt::DisplayObjectContainer*>(g->BLACK_FADE.get())->numChildren(), 1) << "black only";
}

TEST_F(FadesTest, APressDuringAFadeOrADateCardReachesNothingBeneath) {
  struct Case {
    const char* what;
    std::function<void()> cover;
  } cases[] = {
      {"fade to black", [this] { CINEMATICS_BLACK_FADE(*g, "IN", g->CONTAINER.get(), [] {}); }},
      {"fade from black", [this] { CINEMATICS_BLACK_FADE(*g, "OUT", g->CONTAINER.get(), nullptr); }},
      {"date card", [this] { CINEMATICS_DATE(*g, "ENGLAND", "OCTOBER 1944", false); }},
  };
  for (const Case& c : cases) {
    int presses = 0;
    auto button = CREATE_BUTTON(*g, *g->CONTAINER, 400, 250, "", "BUTTON_SMALL_LNK", [&] { ++presses; });
    // Proves the button works uncovered; otherwise a count that stays at 1 later would mean
    // nothing.
    harness().press(*button);
    ASSERT_EQ(presses, 1) << c.what;
    c.cover();
    // Pressed before any frame has passed, when a fade-in still has alpha 0, so blocking must not
    // depend on opacity.
    harness().press(*button);
    step(3);
    harness().press(*button);
    EXPECT_EQ(presses, 1) << c.what;
    // Outlasts the timings checked in these tests (21 frames in, 51 out, 102 for a date card), so
    // the next case starts uncovered.
    step(120);
    // The button's callback refers to this pass's presses, so the button goes before that variable
    // does.
    OBJECTMAN_REMOVE(button);
  }
}

TEST_F(FadesTest, ADateCardFadesInBuildsTheNextStepBeneathThenHoldsAndClears) {
  scriptWithDateCard(0);
  g->CINEMATICS_CNT = 0;
  CINEMATICS(*g);
  EXPECT_EQ(g->CINEMATICS_CNT, 1) << "the card advances at once";
  ASSERT_TRUE(card());
  EXPECT_EQ(cardText("TEXT1"), "MAY 1940");
  EXPECT_EQ(cardText("TEXT2"), "THE NETHERLANDS");
  // Only the end of the line is matched, leaving room for a prefix.
  EXPECT_EQ(std::count_if(log.begin(), log.end(),
                          [](const std::string& line) { return line.ends_with("screen date MAY 1940 THE NETHERLANDS"); }),
            1);
  EXPECT_EQ(card()->alpha(), 0);
  step(20);
  EXPECT_EQ(card()->alpha(), 1);
  EXPECT_TRUE(ran.empty());
  // Frame 21 runs step 1, the one CINEMATICS_CNT already points to.
  step(1);
  EXPECT_EQ(ran, std::vector<int>{1}) << "the next step runs under the opaque card";
  ASSERT_TRUE(card());
  EXPECT_EQ(card()->alpha(), 1);
  EXPECT_EQ(card()->parent(), g.get());
  EXPECT_EQ(g->getChildIndex(card()), g->numChildren() - 1) << "on top of the new step";
  EXPECT_FALSE(g->TELL_STORY);
  step(60);
  EXPECT_EQ(card()->alpha(), 1) << "held two seconds";
  step(20);
  EXPECT_EQ(card()->alpha(), 0);
  EXPECT_FALSE(g->TELL_STORY);
  step(1);
  EXPECT_FALSE(card());
  EXPECT_TRUE(g->TELL_STORY) << "the story beneath may start";
  // Clearing the card runs no further step: the counter moved once, at the start.
  EXPECT_EQ(ran, std::vector<int>{1});
  EXPECT_EQ(g->CINEMATICS_CNT, 1);
}

TEST_F(FadesTest, ADryRunOverADateCardChangesNothing) {
  scriptWithDateCard(1);
  g->CINEMATICS_CNT = 1;
  // The counter points at the date card itself, and the steps return only empty values, so the
  // result is none.
  EXPECT_TRUE(GET_NEXT_LEVEL(*g).isNone());
  EXPECT_EQ(g->CINEMATICS_CNT, 1);
  EXPECT_FALSE(card());
  EXPECT_TRUE(g->TELL_STORY);
}

}  // namespace
}  // namespace skyrend
