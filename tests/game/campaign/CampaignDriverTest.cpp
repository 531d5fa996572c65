// The campaign driver on the real script of a game set up and pre-rendered once for the binary.
#include <string>

#include "../UnlockedScreens.h"
#include "../flight/FlightWorld.h"
#include "game/Routines.h"
#include "game/tables/Campaign.h"
#include "game/util/Geometry.h"
#include "rt/display/Stage.h"

namespace skyrend {
namespace {

// World and log outlive a single test here, so SetUp puts back the state that the tests change,
// and the helpers look just at what the running test has logged.
class CampaignDriverTest : public FlightWorld {
 protected:
  static void SetUpTestSuite() { setUpWorld(true); }
  void SetUp() override {
    GameRoot& g = game();
    if (g.STAGE) DESTROY_ALL(g);
    g.CINEMATICS_ONLYONCE = false;
    g.RETURN_TO_EDITOR = false;
    g.KEEP_MUSIC = false;
    logFrom_ = log().size();
  }
  // Counts matches rather than lines, and just in what was logged after SetUp noted the length of
  // the log.
  int logged(std::string_view text) const {
    int n = 0;
    std::string_view lines = std::string_view(log()).substr(logFrom_);
    for (auto at = lines.find(text); at != std::string_view::npos; at = lines.find(text, at + 1)) ++n;
    return n;
  }
  // Steps until `done` holds, at most `limit` frames; the frames taken or -1.
  int stepUntil(const std::function<bool()>& done, int limit) {
    // The condition is tested after a step, so one that already holds still costs a frame and
    // returns 1.
    for (int i = 1; i <= limit; ++i) {
      step();
      if (done()) return i;
    }
    return -1;
  }
  void pressText(const std::string& text) {
    auto object = harness().findByText(text);
    // A failed ASSERT leaves this helper but not the calling test, which goes on without the
    // press.
    ASSERT_TRUE(object) << text;
    harness().press(*object);
  }

 private:
  std::size_t logFrom_ = 0;
};

TEST_F(CampaignDriverTest, TheScriptsPhaseEndsAndBalloonBattlesAreFoundByDryRuns) {
  GameRoot& g = game();
  // toString flattens the list of pairs: "9,false" is one pair, the step that ends a phase and its
  // flag.
  EXPECT_EQ(rt::Value(g.CIN_CNT_BOSSLEVELS).toString(), "9,false,20,false,32,false,43,false,55,false");
  EXPECT_EQ(rt::Value(g.CIN_CNT_BALLOON).toString(), "14,29");
  EXPECT_FALSE(g.DETECT_LEVEL);
}

TEST_F(CampaignDriverTest, TheNextLevelIsFoundPastDateCardsFilmsAndTheBonusStep) {
  GameRoot& g = game();
  struct Case {
    int position;
    const char* next;  // "" for none
  } cases[] = {{0, "1"}, {3, "3"}, {10, "26"}, {14, "_BALLOON"}, {15, "12"}, {55, "41"},
               {56, ""}, {57, ""},  {58, ""},   {59, ""},         {60, ""}};
  // Mission names do not follow step numbers: position 10 leads to mission 26 and position 15 to
  // mission 12. From 56 on no mission is left, and the none result is compared as an empty string.
  for (const Case& c : cases) {
    g.CINEMATICS_CNT = c.position;
    rt::Value next = GET_NEXT_LEVEL(g);
    EXPECT_EQ(next.isNone() ? "" : next.toString(), c.next) << c.position;
    EXPECT_EQ(g.CINEMATICS_CNT, c.position) << "a dry run moves nothing";
    EXPECT_FALSE(g.DETECT_LEVEL);
  }
  // Step 14 is the first balloon battle. The returned name is dropped, because the table stored
  // under "_BALLOON" is what gets checked.
  g.CINEMATICS_CNT = 14;
  GET_NEXT_LEVEL(g);
  rt::List table = g.missionTable("_BALLOON");
  ASSERT_EQ(table->size(), 5u);
  EXPECT_EQ(rt::Value((*table)[0]).toString(), "THE_ARDENNES");
  EXPECT_EQ(rt::Value((*table)[2]).toString(), "BF109,PLAYER,0,10");
}

TEST_F(CampaignDriverTest, ANewCampaignBuildsTheTutorialUnderItsDateCardAndTellsOnlyAfterIt) {
  GameRoot& g = game();
  g.CINEMATICS_CNT = 0;
  CINEMATICS(g);
  EXPECT_EQ(g.CINEMATICS_CNT, 1) << "at once";
  EXPECT_EQ(logged("screen date MAY 1940 THE NETHERLANDS"), 1);
  // Pins the exact frame of the build: nothing after 20 frames, the level on the 21st.
  step(20);
  EXPECT_FALSE(g.STAGE);
  step(1);
  ASSERT_TRUE(g.STAGE) << "the tutorial is built under the opaque card";
  EXPECT_EQ(g.CURRENT_LEVEL, "1");
  ASSERT_TRUE(g.STORYTELLER);
  ASSERT_TRUE(g.STORY_BEAM1) << "the mission story comes with its beams";
  EXPECT_FALSE(g.GAMEPLAY);
  auto card = harness().findByName("DATE_CARD");
  ASSERT_TRUE(card);
  // Later children are drawn over earlier ones, so the card has to be the last child to hide the
  // level built beneath it.
  EXPECT_EQ(g.getChildIndex(card.get()), g.numChildren() - 1);
  // 21 + 79 = 100 frames after the start the card still holds the story back; two frames later it
  // is gone and the telling may begin.
  step(79);
  EXPECT_FALSE(g.TELL_STORY);
  EXPECT_EQ(g.STORY_I, 0) << "nothing typed under the card";
  step(2);
  EXPECT_FALSE(harness().findByName("DATE_CARD"));
  EXPECT_TRUE(g.TELL_STORY);
  step(2);
  EXPECT_GT(g.STORY_I, 0) << "the story starts once the card has gone";
  EXPECT_TRUE(g.CONTAINER);
}

TEST_F(CampaignDriverTest, ARetriedMissionTellsNoStoryOnce) {
  GameRoot& g = game();
  struct Case {
    bool onlyOnce;
    bool told;
  } cases[] = {{false, true}, {true, false}};
  for (const Case& c : cases) {
    if (g.STAGE) DESTROY_ALL(g);
    // Cleared so that the check below sees just what this CINEMATICS call makes, not the
    // storyteller of the case before.
    g.STORYTELLER.reset();
    g.CINEMATICS_CNT = 2;
    g.CINEMATICS_ONLYONCE = c.onlyOnce;
    CINEMATICS(g);
    EXPECT_EQ(g.CURRENT_LEVEL, "38");
    EXPECT_EQ(bool(g.STORYTELLER), c.told);
    // With no story to wait for, play begins at once, without a single frame stepped.
    EXPECT_EQ(g.GAMEPLAY, !c.told);
    EXPECT_FALSE(g.CINEMATICS_ONLYONCE) << "honoured once";
  }
}

TEST_F(CampaignDriverTest, EveryStepLeavesAScreenContainerAndNoTestFlight) {
  GameRoot& g = game();
  // The script's last step is 59, so 60 and 75 test positions past its end.
  for (int position : {0, 3, 58, 60, 75}) {
    if (g.STAGE) DESTROY_ALL(g);
    // With the old container gone, one found after the call must have been made by it.
    if (g.CONTAINER) g.removeChild(g.CONTAINER.get());
    g.CONTAINER.reset();
    g.RETURN_TO_EDITOR = true;
    g.EDITOR_MODE = true;
    g.BALLOON_BATTLE = true;
    g.CINEMATICS_CNT = position;
    CINEMATICS(g);
    EXPECT_TRUE(g.CONTAINER) << position;
    EXPECT_FALSE(g.RETURN_TO_EDITOR) << position;
    EXPECT_FALSE(g.EDITOR_MODE) << position;
    EXPECT_FALSE(g.BALLOON_BATTLE) << position;
    // Lets the screen of this position play out, past a film if one offers SKIP, before the next
    // position is set.
    step(120);
    if (auto skip = harness().findByText("SKIP")) harness().press(*skip);
    step(80);
  }
}

TEST_F(CampaignDriverTest, TheLastChapterRunsFilmBonusAircraftAndTheEndToTheTitle) {
  GameRoot& g = game();
  // As CONTINUE leaves it: the title's layers are gone, so nothing of them covers the screens.
  CLOSE_TITLE(g);
  g.CINEMATICS_CNT = 56;
  CINEMATICS(g);
  EXPECT_EQ(logged("screen date MAY 1945 EUROPE"), 1);
  step(21);
  EXPECT_EQ(logged("screen film free"), 1) << "the film runs beneath the card";
  EXPECT_TRUE(g.KEEP_MUSIC);
  auto music = g.UNLOCKED_MUSIC;
  ASSERT_TRUE(music);
  EXPECT_EQ(g.CINEMATICS_CNT, 57);
  // 21 + 90 = 111 frames after the call, later than the 102 at which the tutorial's date card has
  // gone, so SKIP can take the press.
  step(90);
  pressText("SKIP");
  // The position goes from 57 to 59 without another press, as the bonus step in between runs on by
  // itself.
  ASSERT_GT(stepUntil([&] { return g.CINEMATICS_CNT == 59; }, 40), 0) << "SKIP, then the bonus step";
  EXPECT_TRUE(in_array("HE_111Z", g.UNLOCKED_ITEMS)) << "the bonus aircraft is unlocked";
  EXPECT_EQ(logged("screen title"), 0) << "its screen comes first";
  int pressed = 0;
  // Presses DONE wherever it comes up and counts the presses; the count of 1 below shows that a
  // single screen stood before the title.
  EXPECT_TRUE(stepPressingDone(harness(), g, [&] { return logged("screen title") >= 1; }, 400, &pressed))
      << "once its screen is done, the last step opens the title";
  EXPECT_EQ(pressed, 1);
  EXPECT_FALSE(g.KEEP_MUSIC) << "the title clears it";
  EXPECT_EQ(g.CINEMATICS_CNT, 59) << "the position stays on the last step";
}

}  // namespace
}  // namespace skyrend
