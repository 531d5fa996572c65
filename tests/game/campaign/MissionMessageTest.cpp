/*
 * Checks what SHOW_MISSION_MESSAGE puts on screen: the banner held in MESSAGE, the two control
 * hints at the end of its child list, and the MISSION_INFO banner that follows in HUD. The tests
 * set MISSION_MESSAGE and the control flag, make the call, then advance with step, so waiting
 * times are frame counts at 30 frames a second. MISSION_MESSAGE has to be set again before each
 * call, because showing the objective empties it.
 */
#include <string>

#include "../flight/FlightFixture.h"
#include "game/Routines.h"
#include "rt/text/TextField.h"

namespace skyrend {
namespace {

class MissionMessageTest : public FlightFixture {
 protected:
  MissionMessageTest() {
    g->CINEMATICS_CNT = 5;
    g->TUT_DEVICE_BMP1 = std::make_shared<rt::BitmapData>(80, 60, true, 0xFF00FF00);
    g->TUT_DEVICE_BMP2 = std::make_shared<rt::BitmapData>(80, 60, true, 0xFF0000FF);
    g->TUT_THUMB_BMP1 = std::make_shared<rt::BitmapData>(120, 90, true, 0xFF00FF00);
    g->TUT_THUMB_BMP2 = std::make_shared<rt::BitmapData>(120, 90, true, 0xFF0000FF);
    g->MISSION_INFO_BITMAPDATA = std::make_shared<rt::BitmapData>(420, 72, true, 0xFF000000);
  }
  // Null while no phase banner is up. The raw pointer is good only as long as HUD holds the child.
  rt::DisplayObject* phaseBanner() { return g->HUD->getChildByName("MISSION_INFO").get(); }
  rt::DisplayObjectContainer& banner() { return *g->MESSAGE; }
  // The hints are the last two children, so i is 0 or 1: with five children, hint(0) is index 3
  // and hint(1) index 4.
  rt::DisplayObject& hint(int i) { return *banner().getChildAt(banner().numChildren() - 2 + i); }
};

TEST_F(MissionMessageTest, TheObjectiveStandsInCapitalsAQuarterDownWithTheThumbsAtTheEdges) {
  g->MISSION_MESSAGE = "Protect transporters";
  g->ACCELEROMETER_SUPPORTED = false;
  SHOW_MISSION_MESSAGE(*g);
  ASSERT_TRUE(g->MESSAGE);
  EXPECT_EQ(g->MESSAGE->parent(), g->CONTAINER.get());
  EXPECT_EQ(g->MISSION_MESSAGE, "") << "shown once";
  auto text = std::dynamic_pointer_cast<rt::TextField>(banner().getChildByName("TEXT1"));
  EXPECT_EQ(text->text(), "PROTECT TRANSPORTERS");
  EXPECT_EQ(banner().y(), 150);
  EXPECT_EQ(banner().x(), (1024 - 500) / 2) << "centred by the drawing's own width";
  // The hints are children of the banner, which stands at 262, 150, so their edges are compared in
  // stage coordinates.
  EXPECT_EQ(hint(0).localToGlobal({0, 0}).x, 0);
  EXPECT_EQ(hint(1).localToGlobal({hint(1).width(), 0}).x, 1024);
  EXPECT_EQ(hint(0).localToGlobal({0, 0}).y, 300) << "tops at half the stage height";
  EXPECT_FALSE(phaseBanner());
}

TEST_F(MissionMessageTest, TiltHintsStandAboveTheBannerAndTakeTurnsEverySixteenFrames) {
  g->MISSION_MESSAGE = "patrol";
  g->ACCELEROMETER_SUPPORTED = true;
  SHOW_MISSION_MESSAGE(*g);
  // Switched off before a frame runs: the tilt hints stay, because the flag counts when the banner
  // is built.
  g->ACCELEROMETER_SUPPORTED = false;
  EXPECT_EQ(hint(0).y() + hint(0).height(), -10);
  EXPECT_NEAR(hint(0).x() + 40, 250, 1) << "centred over the banner";
  EXPECT_EQ(hint(0).alpha(), 0);
  EXPECT_EQ(hint(1).alpha(), 1);
  step(15);
  EXPECT_EQ(hint(0).alpha(), 0);
  step(1);
  EXPECT_EQ(hint(0).alpha(), 1);
  EXPECT_EQ(hint(1).alpha(), 0);
  step(16);
  EXPECT_EQ(hint(0).alpha(), 0);
}

TEST_F(MissionMessageTest, TheBannerLeavesAtTheFirstSteeringAfterTwoSecondsOrAfterSix) {
  // Two seconds are 60 frames and six are 180, and the banner goes on the frame after.
  // alreadyCounted starts the count 60 frames in, so 181 becomes 121 and 61 becomes 1.
  struct Case {
    bool alreadyCounted, turning;
    int gone;  // the frame on which it goes
  } cases[] = {{false, true, 61}, {false, false, 181}, {true, false, 121}, {true, true, 1}};
  for (const Case& c : cases) {
    g->MISSION_MESSAGE = "patrol";
    g->PLAYER->TURNAMOUNT = c.turning ? 3 : 0;
    SHOW_MISSION_MESSAGE(*g, c.alreadyCounted);
    // This reference keeps the banner alive once the game drops it, so its missing parent can
    // still be checked.
    auto shown = g->MESSAGE;
    step(c.gone - 1);
    EXPECT_TRUE(shown->parent()) << c.gone;
    EXPECT_FALSE(phaseBanner());
    step();
    EXPECT_FALSE(shown->parent()) << c.gone;
    EXPECT_FALSE(g->MESSAGE);
    ASSERT_TRUE(phaseBanner()) << "the phase banner follows";
    // HUD outlives the case; a leftover phase banner would fail the next case's check that none is
    // up yet.
    g->HUD->removeChild(phaseBanner());
  }
}

TEST_F(MissionMessageTest, TheBannerCountsWhilePaused) {
  g->MISSION_MESSAGE = "patrol";
  g->PAUSE = true;
  SHOW_MISSION_MESSAGE(*g);
  step(181);
  EXPECT_FALSE(g->MESSAGE);
}

TEST_F(MissionMessageTest, WithoutAnObjectiveThePhaseBannerComesAtOnce) {
  g->MISSION_MESSAGE = "";
  SHOW_MISSION_MESSAGE(*g);
  EXPECT_FALSE(g->MESSAGE);
  EXPECT_TRUE(phaseBanner());
}

TEST_F(MissionMessageTest, ChangingControlsShowsABlankBannerWithTheNewHints) {
  g->MISSION_MESSAGE = "patrol";
  SHOW_MISSION_MESSAGE(*g);
  auto first = g->MESSAGE;
  g->ACCELEROMETER_SUPPORTED = true;
  // A space is not an empty objective: the empty string would skip the banner and bring the phase
  // banner at once.
  g->MISSION_MESSAGE = " ";
  SHOW_MISSION_MESSAGE(*g, true);
  g->ACCELEROMETER_SUPPORTED = false;
  EXPECT_FALSE(first->parent()) << "one banner at a time";
  auto text = std::dynamic_pointer_cast<rt::TextField>(banner().getChildByName("TEXT1"));
  EXPECT_EQ(text->text(), " ");
  EXPECT_LT(hint(0).y(), 0) << "tilt hints, above the banner";
  step(121);
  EXPECT_FALSE(g->MESSAGE);
  // A lookup by name yields a single child, so the children are counted to catch a second phase
  // banner.
  int phaseBanners = 0;
  for (const auto& child : g->HUD->children()) phaseBanners += child->name() == "MISSION_INFO";
  EXPECT_EQ(phaseBanners, 1) << "the replaced banner ends nothing";
}

}  // namespace
}  // namespace skyrend
