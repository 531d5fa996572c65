/*
 * Drives the storyteller box frame by frame in a flight and checks what stands on the stage. A
 * test calls tell(), which stores the story and draws the box, then steps frames until the line
 * reads a certain text and looks at portraits, colours, sound or the closing. Since the line grows
 * one character a frame, a prefix such as " A" picks out the exact frame on which a chunk's first
 * letter appears. The state is shared through the game object g: STORY, TELL_STORY, PAUSE and
 * GAMEPLAY steer the telling, and the STORYTELLER members hold what is on screen.
 */
#include <string>
#include <vector>

#include "../flight/FlightFixture.h"
#include "game/Routines.h"
#include "game/campaign/Storyteller.h"
#include "game/tables/Stories.h"
#include "rt/media/Sound.h"
#include "rt/text/TextField.h"

namespace skyrend {
namespace {

class StorytellerTest : public FlightFixture {
 protected:
  // Sets the flags that let typing run; tests that need a held or paused story change them after
  // tell().
  StorytellerTest() {
    g->TELL_STORY = true;
    g->PAUSE = false;
    g->MISSION_MESSAGE = "";
    g->VIDEO_STORY = "";
    g->CINEMATICS_CNT = 5;
  }
  // GAMEPLAY is cleared first so that a test can see the closing story set it again. The colour is
  // set after drawing, and it is the green that lines by friendly speakers are expected to show.
  void tell(std::string_view story, bool cinematics = false) {
    g->STORY = std::string(story);
    g->GAMEPLAY = false;
    DRAW_STORYTELLER(*g, cinematics);
    g->STORYTELLER_COLOR = 0x00FF00;
  }
  // Gives "<closed>" once the field is gone, so the stepping helpers can run past the closing;
  // name() has no such answer and needs an open box.
  std::string line() { return storytellerField(*g, "LINE") ? storytellerField(*g, "LINE")->text() : "<closed>"; }
  std::string name() { return storytellerField(*g, "PLANENAME")->text(); }
  // The pointer does not own the portrait, so fetch it again after steps in which a speaker may
  // return and have the old one replaced.
  rt::DisplayObject* portrait(const char* tag) {
    return g->STORYTELLER_OBJECTS ? g->STORYTELLER_OBJECTS->getChildByName(tag).get() : nullptr;
  }
  // Steps until the line shows `text` complete; the frames taken, -1 past the limit.
  int stepUntilLine(const std::string& text, int limit = 400) {
    // Steps before it compares, so the result is at least 1 and a line that already matches is not
    // taken as it stands.
    for (int i = 1; i <= limit; ++i) {
      step();
      if (line() == text) return i;
    }
    return -1;
  }
  // Called on the frame that completed the text, it counts that frame too: the result is the
  // number of frames the text stands, at most 400.
  int stepWhileLine(const std::string& text) {
    int n = 0;
    while (line() == text && n < 400) step(), ++n;
    return n;
  }
};

TEST_F(StorytellerTest, TheBoxFitsTheStage) {
  struct Case {
    double width, height;
    double boxWidth, boxHeight, limit;
  } cases[] = {
      {1024, 600, 900, 80, 900},  {800, 480, 630, 56, 780},     {500, 300, 393.75, 35, 480},
      {1280, 1024, 900, 80, 900}, {2000, 1200, 1400, 124.4444, 1400},
  };
  // At 800 and 500 the width limit is the stage less 20 px, at 1024 and 1280 it is 900, and at
  // 2000 it is 0.7 of the stage.
  for (const Case& c : cases) {
    g->STAGEWIDTH = c.width;
    g->STAGEHEIGHT = c.height;
    tell("Hello.");
    auto& box = *g->STORYTELLER;
    EXPECT_NEAR(box.width(), c.boxWidth, 0.5) << c.width << "x" << c.height;
    EXPECT_NEAR(box.height(), c.boxHeight, 0.5) << c.width << "x" << c.height;
    EXPECT_EQ(g->STORYTELLER_MAXWIDTH, c.limit) << c.width << "x" << c.height;
    EXPECT_NEAR(box.x() + box.width() / 2, c.width / 2, 0.01);
    // The foot lies at 55/80 of the measured height: on a 600 px stage an 80 px box has y 535, and
    // 535 + 55 = 590.
    EXPECT_NEAR(box.y() + box.height() * 55 / 80, c.height - 10, 0.01) << "its foot 10 px above the bottom";
    REMOVE_STORYTELLER(*g);
  }
}

TEST_F(StorytellerTest, ChunksStandCompleteForTheirHoldAndTheFirstFourCharactersAreHidden) {
  struct Case {
    int length;
    int shown;  // frames the complete chunk stands
  } cases[] = {{20, 51}, {40, 65}};
  for (const Case& c : cases) {
    std::string chunk = " " + std::string(std::size_t(c.length - 2), 'a') + ".";
    // The story is passed without its leading blank and without one before "Next"; normalising
    // adds both, so the first chunk is exactly `chunk`. Twenty more characters lengthen the hold
    // by 14 frames.
    tell(chunk.substr(1) + "Next.");
    step(4);
    EXPECT_FALSE(storytellerField(*g, "LINE")->visible()) << "four characters typed invisibly";
    step();
    EXPECT_TRUE(storytellerField(*g, "LINE")->visible());
    ASSERT_GT(stepUntilLine(chunk), 0);
    EXPECT_EQ(stepWhileLine(chunk), c.shown) << c.length;
    EXPECT_EQ(line(), " ") << "the next chunk begins on the following frame";
    REMOVE_STORYTELLER(*g);
  }
}

TEST_F(StorytellerTest, MorseLoopsOnlyFromTheSixthCharacterOfAChunk) {
  tell("Yes. Ten chars.");
  ASSERT_GT(stepUntilLine(" Yes."), 0);
  EXPECT_FALSE(g->STORYTELLER_SOUND) << "five characters start no morse";
  step(5);
  EXPECT_FALSE(g->STORYTELLER_SOUND);
  stepUntilLine(" Ten");
  // " Ten" is four characters, so two more frames type the sixth.
  step(2);
  ASSERT_TRUE(g->STORYTELLER_SOUND) << "typing the sixth character";
  // Keeps the sound alive after the game lets go of it, so that it can still be asked whether it
  // plays.
  auto morse = g->STORYTELLER_SOUND;
  stepUntilLine(" Ten chars.");
  step();
  EXPECT_FALSE(g->STORYTELLER_SOUND);
  EXPECT_FALSE(morse->playing()) << "stopped for the hold";
}

TEST_F(StorytellerTest, TheTutorialStoryRunsItsLessonThenTheBaseAfterThreeSeconds) {
  tell(stories::missionStories()[0].text, true);
  // Drawing normalises STORY in place and leaves its tags in.
  EXPECT_TRUE(g->STORY->starts_with(" <LESSON1> <BASE_1>Steer "));
  step();
  EXPECT_FALSE(g->lssn_MC);
  step();
  ASSERT_TRUE(g->lssn_MC) << "the lesson at the second character";
  EXPECT_EQ(g->lssn_MC->parent(), g->STORYTELLER_OBJECTS.get());
  EXPECT_EQ(g->WAIT_FOR_COMMAND, 90);
  // The wait of 90 frames is three seconds at 30 frames a second; the frame after it types the
  // third character.
  step(90);
  EXPECT_FALSE(portrait("BASE_1")) << "the typing waits three seconds";
  step();
  ASSERT_TRUE(portrait("BASE_1")) << "the base at the third character";
  EXPECT_EQ(name(), "BASE :");
  EXPECT_EQ(line(), " St");
  step(200);
  EXPECT_EQ(g->lssn_MC->parent(), nullptr) << "the lesson slid out and went";
}

TEST_F(StorytellerTest, AnEnemySpeakerTurnsNameAndLineRedAndTheNextCommandGreen) {
  tell("<HURRICANE>Stay close. <BF109>Achtung! <HURRICANE>Break.");
  stepUntilLine(" S");
  EXPECT_EQ(storytellerField(*g, "LINE")->textColor(), 0x00FF00u);
  EXPECT_EQ(name(), "HURRICANE :");
  // " A" is the frame on which the second tag takes effect, so name and colour must already have
  // changed with the first letter.
  stepUntilLine(" A");
  EXPECT_EQ(name(), "BF109 :");
  EXPECT_EQ(storytellerField(*g, "LINE")->textColor(), 0xFF0000u);
  EXPECT_EQ(storytellerField(*g, "PLANENAME")->textColor(), 0xFF0000u);
  stepUntilLine(" B");
  EXPECT_EQ(storytellerField(*g, "LINE")->textColor(), 0x00FF00u);
}

TEST_F(StorytellerTest, PortraitsTakeTheirSlotsAndSidesAndAReturningSpeakerKeepsItsPlace) {
  tell("<BASE_1>One. <FK51>Two. <SPITFIRE>Three. <FK51>Four.");
  // Three chunks are typed and held before this one, hence the longer limit. FK51 comes back as
  // the fourth speaker: a new slot would put it at y 115, but it stays at 340. Only the one
  // speaking is fully opaque.
  ASSERT_GT(stepUntilLine(" Four", 2000), 0);
  // 1024 x 600: portraits 200 x 150; slots [340, 340, 115, 115]; left x 72, right x 752.
  struct Expect {
    const char* tag;
    double x, y, alpha;
  } expected[] = {{"BASE_1", 72, 340, 0.5}, {"FK51", 752, 340, 1}, {"SPITFIRE", 72, 115, 0.5}};
  for (const Expect& e : expected) {
    auto* face = portrait(e.tag);
    ASSERT_TRUE(face) << e.tag;
    EXPECT_NEAR(face->x(), e.x, 0.5) << e.tag;
    EXPECT_EQ(face->y(), e.y) << e.tag;
    EXPECT_EQ(face->width(), 200);
    EXPECT_EQ(face->height(), 150);
    EXPECT_EQ(face->alpha(), e.alpha) << e.tag;
  }
  EXPECT_EQ(g->STORYTELLER_OBJECTS->numChildren(), 3) << "the returning speaker replaced its old portrait";
}

TEST_F(StorytellerTest, TheFirstPortraitEntersFromTheRightEdgeAndTheSecondFromTheLeft) {
  tell("<BASE_1>One, two, three, four, five. <FK51>Two.");
  stepUntilLine(" O");
  EXPECT_GT(portrait("BASE_1")->x(), 72) << "coming from the right";
  // The capital matters: the first speaker's " two," and " three," do not match, so this waits for
  // the second speaker. The slide is still under way at this character, short of its resting
  // place.
  stepUntilLine(" T", 2000);
  EXPECT_LT(portrait("FK51")->x(), 752) << "coming from the left";
}

TEST_F(StorytellerTest, SkipInTheFirstChunkClosesAtOnceSlidesTheBeamsAwayAndShowsTheBanner) {
  g->MISSION_MESSAGE = "protect the bombers";
  g->RADAR = std::make_shared<rt::Sprite>();
  g->HUD->addChild(g->RADAR);
  tell("<BASE_1>A long first sentence of the story.", true);
  // Held here so that their positions and parents can still be read after the story has closed.
  auto beam1 = g->STORY_BEAM1, beam2 = g->STORY_BEAM2;
  ASSERT_TRUE(beam1 && beam2);
  EXPECT_EQ(beam1->height(), 100);
  EXPECT_EQ(beam2->y(), 500);
  EXPECT_EQ(g->RADAR->y(), 110) << "below the upper beam";
  // Three characters in, the first chunk is still being typed when SKIP is pressed.
  step(3);
  auto skip = harness().findByText("SKIP");
  ASSERT_TRUE(skip);
  harness().press(*skip);
  EXPECT_FALSE(g->STORYTELLER);
  EXPECT_TRUE(g->GAMEPLAY);
  ASSERT_TRUE(g->MESSAGE) << "the objective banner follows";
  step(29);
  EXPECT_EQ(beam1->parent(), nullptr) << "gone in 30 frames";
  EXPECT_EQ(g->RADAR->y(), 10);
  EXPECT_GE(beam2->y(), 600) << "below the stage";
}

TEST_F(StorytellerTest, WhilePausedNothingAdvances) {
  tell("Hello there, pilot.");
  step(8);
  const std::string typed = line();
  g->PAUSE = true;
  step(100);
  EXPECT_EQ(line(), typed);
  g->PAUSE = false;
  step();
  // One character more, not a hundred: the paused frames are not made up for.
  EXPECT_EQ(line().size(), typed.size() + 1);
}

TEST_F(StorytellerTest, NothingIsTypedWhileAFadeOrDateCardHoldsTheStory) {
  tell("Hello there.");
  g->TELL_STORY = false;
  step(30);
  // An empty line, not "<closed>": the box is there but has typed nothing.
  EXPECT_EQ(line(), "");
}

TEST_F(StorytellerTest, WithAPlayerTheClosingBlankIsHeldHiddenThenPlayStarts) {
  tell("Red leader come in.");
  ASSERT_GT(stepUntilLine(" Red leader come in."), 0);
  stepWhileLine(" Red leader come in.");
  ASSERT_EQ(line(), " ");
  EXPECT_FALSE(g->STORYTELLER->visible()) << "the closing pause is hidden";
  // The closing blank lasts 40 frames: the box is still there after 39, and the next one removes
  // it and starts play.
  step(39);
  EXPECT_TRUE(g->STORYTELLER);
  step();
  EXPECT_FALSE(g->STORYTELLER);
  EXPECT_TRUE(g->GAMEPLAY);
}

TEST_F(StorytellerTest, TheTutorialsClosingOrderEndsTheLevelAndRunsTheNextStep) {
  std::vector<int> ran;
  auto steps = rt::makeList();
  // Like every step, they return at once in a dry run.
  for (int i = 0; i < 4; ++i)
    steps->push_back(rt::Fn([this, &ran, i](const rt::Args&) {
      // Records only real runs, so `ran` shows which step was reached.
      if (!g->DETECT_LEVEL) ran.push_back(i);
      return rt::Value();
    }));
  g->CINEMATS = steps;
  g->CINEMATICS_CNT = 1;
  g->END_LEVEL_WHEN_STORYTELLER_CLOSES = true;
  tell(stories::tutorialClosingOrder());
  for (int i = 0; i < 2000 && g->STORYTELLER; ++i) step();
  ASSERT_FALSE(g->STORYTELLER);
  EXPECT_FALSE(g->END_LEVEL_WHEN_STORYTELLER_CLOSES);
  EXPECT_TRUE(ran.empty());
  // Closing runs no step by itself; within these 21 frames the counter goes from 1 to 2 and step 2
  // runs, once.
  step(21);
  EXPECT_EQ(ran, std::vector<int>{2});
  EXPECT_EQ(g->CINEMATICS_CNT, 2);
  EXPECT_FALSE(g->STAGE) << "the level is torn down";
}

TEST_F(StorytellerTest, ATextBreakingTheSyntaxIsStillToldToItsEndAndSaidOnce) {
  // Breaks the rules twice, with a word too long for a chunk and no mark at the end, yet the log
  // may hold one message only.
  tell("Fine so far. Then a word after the last mark and " + std::string(70, 'x') + " trailing");
  int frames = 0;
  while (g->STORYTELLER && frames < 3000) step(), ++frames;
  EXPECT_FALSE(g->STORYTELLER) << "closed";
  EXPECT_TRUE(g->GAMEPLAY);
  EXPECT_EQ(logged("story text breaks its syntax"), 1);
}

TEST_F(StorytellerTest, InTheEditorAToldHintStaysOnScreen) {
  g->EDITOR_MODE = true;
  tell("Drag a plane.");
  g->STORYTELLER_COLOR = 0xFFFFFF;
  // Far longer than typing and holding this short hint takes, and than the 40-frame blank that
  // closes a story in play. STORY is empty by then, but the box stays visible.
  step(200);
  ASSERT_TRUE(g->STORYTELLER);
  EXPECT_EQ(g->STORY, "");
  EXPECT_TRUE(g->STORYTELLER->visible());
  // Put back before the fixture is taken down.
  g->EDITOR_MODE = false;
}

}  // namespace
}  // namespace skyrend
