/*
 * Drives a small labelled timeline through jumps, ticks and calls by name, and checks which frame
 * scripts ran and which children are showing. Most cases build the same three-frame clip, whose
 * scripts append to a trace, so a test can compare the order of runs as well as the final state. A
 * jump runs the target frame's script before it returns, while ordinary playback moves only when
 * the static tick function is called. Methods count frames from 1, but scripts are attached by an
 * index that starts at 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rt/display/MovieClip.h"
#include "rt/display/Shape.h"

namespace rt {
namespace {

std::shared_ptr<Shape> named(const std::string& name) {
  auto s = std::make_shared<Shape>();
  s->setName(name);
  return s;
}

// A three-frame clip: "idle" shows the body, "fire" the body and a flash, frame 3 nothing new.
struct Clip {
  std::shared_ptr<MovieClip> clip = std::make_shared<MovieClip>();
  std::shared_ptr<Shape> body = named("body"), flash = named("flash");
  std::vector<std::string> ran;

  // The scripts capture this, so a Clip must stay where it was built; a copy would still write to
  // the first one's trace. Index i becomes label i + 1: index 0 records "frame1".
  Clip() {
    clip->addFrame({body}, "idle");
    clip->addFrame({body, flash}, "fire");
    clip->addFrame();
    for (int i = 0; i < 3; ++i)
      clip->addFrameScript(i, FrameScript([this, i] { ran.push_back("frame" + std::to_string(i + 1)); }));
  }
};

TEST(MovieClip, GotoAndStopRunsTheTargetScriptBeforeReturning) {
  Clip c;
  c.clip->gotoAndStop("fire");
  EXPECT_EQ(c.ran, (std::vector<std::string>{"frame2"}));
  EXPECT_EQ(c.clip->currentFrame(), 2);
  EXPECT_EQ(c.clip->currentLabel(), "fire");
  EXPECT_FALSE(c.clip->isPlaying());
  EXPECT_NE(c.clip->getChildByName("flash"), nullptr);
  // Frame 1 lists only the body, so going back takes the flash off but keeps the same body object.
  c.clip->gotoAndStop(1);
  EXPECT_EQ(c.clip->getChildByName("flash"), nullptr);
  EXPECT_EQ(c.clip->getChildByName("body"), c.body);
  c.clip->gotoAndStop(3);  // no child list: what frame 1 showed stays
  EXPECT_EQ(c.clip->numChildren(), 1);
  EXPECT_EQ(c.clip->currentLabel(), "fire");  // the nearest label before frame 3
  EXPECT_EQ(c.clip->currentFrameLabel(), "");
}

TEST(MovieClip, ChildrenAddedByCodeSurviveFrameChanges) {
  Clip c;
  auto extra = c.clip->addChild(named("extra"));
  c.clip->gotoAndStop(2);
  c.clip->gotoAndStop(1);
  EXPECT_EQ(c.clip->getChildByName("extra"), extra);
}

TEST(MovieClip, PlayingClipsAdvanceOneFramePerTickAndWrap) {
  Clip c;
  c.clip->gotoAndPlay(1);
  // Clears anything the jump itself recorded, so the trace below holds only what the four ticks
  // ran: 1 to 2, 3, back to 1, then 2.
  c.ran.clear();
  for (int i = 0; i < 4; ++i) MovieClip::advancePlayingClips();
  EXPECT_EQ(c.ran, (std::vector<std::string>{"frame2", "frame3", "frame1", "frame2"}));
  c.clip->stop();
  MovieClip::advancePlayingClips();
  EXPECT_EQ(c.clip->currentFrame(), 2);
}

TEST(MovieClip, ATimelineGrownAfterTheClipWasMadeStartsPlaying) {
  auto clip = std::make_shared<MovieClip>();
  MovieClip::advancePlayingClips();
  EXPECT_EQ(clip->currentFrame(), 1);
  std::vector<int> ran;
  clip->setTotalFrames(3);
  clip->addFrameScript(2, FrameScript([&] { ran.push_back(clip->currentFrame()); }));
  // Three ticks go 1 to 2, 3 and back to 1, so the script at index 2 runs once and sees frame 3.
  for (int i = 0; i < 3; ++i) MovieClip::advancePlayingClips();
  EXPECT_EQ(clip->currentFrame(), 1);
  EXPECT_EQ(ran, (std::vector<int>{3}));
  clip->setTotalFrames(1);
  MovieClip::advancePlayingClips();
  EXPECT_EQ(clip->currentFrame(), 1);
  EXPECT_FALSE(clip->isPlaying());
}

TEST(MovieClip, AFreshClipRunsItsFirstScriptOnTheFirstTick) {
  Clip c;
  EXPECT_TRUE(c.ran.empty());
  // The first tick runs the script of the frame the clip already stands on instead of moving to
  // frame 2.
  MovieClip::advancePlayingClips();
  EXPECT_EQ(c.ran, (std::vector<std::string>{"frame1"}));
}

TEST(MovieClip, UnknownLabelAndDynamicCalls) {
  Clip c;
  try {
    c.clip->gotoAndStop("nowhere");
    FAIL();
  } catch (const ArgumentError& e) {
    EXPECT_EQ(e.errorID(), 2109);
  }
  // The call by name takes a label just as the typed method does, and properties read back the
  // same state.
  c.clip->callMethod("gotoAndStop", {Value("fire")});
  EXPECT_EQ(c.clip->getProperty("currentFrame").toInt(), 2);
  c.clip->callMethod("nextFrame", {});
  EXPECT_EQ(c.clip->currentFrame(), 3);
  c.clip->nextFrame();  // stays on the last frame
  EXPECT_EQ(c.clip->currentFrame(), 3);
  EXPECT_EQ(c.clip->getProperty("totalFrames").toInt(), 3);
}

TEST(MovieClip, AScriptMayJumpElsewhere) {
  auto clip = std::make_shared<MovieClip>();
  clip->setTotalFrames(5);
  std::vector<int> seen;
  clip->addFrameScript(1, FrameScript([&] {
    seen.push_back(clip->currentFrame());
    clip->gotoAndStop(5);
  }));
  clip->addFrameScript(4, FrameScript([&] { seen.push_back(clip->currentFrame()); }));
  // The jump to frame 2 runs its script, which jumps on to frame 5 and runs that script too, all
  // before this call returns. The inner stop wins over the outer play.
  clip->gotoAndPlay(2);
  EXPECT_EQ(seen, (std::vector<int>{2, 5}));
  EXPECT_FALSE(clip->isPlaying());
}

}  // namespace
}  // namespace rt
