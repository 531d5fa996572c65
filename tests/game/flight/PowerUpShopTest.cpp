/*
 * Covers the shop where credits buy power-ups in the middle of a level: its HUD button, its panel,
 * the five offers and the cleanup. Three credits are both the price and the least that shows the
 * button or opens the shop. Opening pauses the level and silences the sound fades. A purchase
 * closes the shop at once, while CLOSE and the B key slide the panel out first and keep the pause
 * until it is gone.
 */
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "FlightFixture.h"
#include "game/Routines.h"
#include "game/flight/Guns.h"
#include "game/flight/Hud.h"
#include "game/flight/Pickups.h"
#include "game/flight/PowerUpShop.h"
#include "game/flight/SoundMix.h"
#include "rt/display/Stage.h"
#include "rt/event/KeyboardEvent.h"
#include "rt/event/MouseEvent.h"
#include "rt/text/TextField.h"

namespace skyrend {
namespace {

class PowerUpShopTest : public FlightFixture {
 protected:
  // Supplies the pictures that the HUD and the pickup effects draw from, since no pre-render pass
  // runs here. Campaign step 5 is late enough for the shop button to exist.
  PowerUpShopTest() {
    g->RADAR_BMP = std::make_shared<rt::BitmapData>(100, 100, true, 0xFF003300);
    g->BUY_POWERUPS_BUTTON_BITMAP = std::make_shared<rt::BitmapData>(74, 74, true, 0xFFC9A227);
    g->BUY_POWERUPS_BUTTON_B_BITMAP = g->BUY_POWERUPS_BUTTON_BITMAP;
    for (const char* kind : {"AGILITY", "LIFE", "POWER", "SPEED", "STRENGTH", "CREDIT"})
      g->set(std::string("PICKUP_DOT_BMP_") + kind, rt::Value(std::make_shared<rt::BitmapData>(4, 4, true, 0xFFFFFFFF)));
    g->CINEMATICS_CNT = 5;
    g->STORY = "";
    g->MISSION_MESSAGE = "";
    g->CREDITS = 0;
  }
  // The HUD with its shop button, holding that many credits.
  void hudWith(double credits) {
    // Credits must be set first, because building the HUD decides whether the button shows.
    g->CREDITS = credits;
    CREATE_HUD(*g);
  }
  // Needs a HUD built at campaign step 3 or later. Before that there is no button to dereference.
  rt::DisplayObjectContainer& button() { return *g->BUY_POWERUPS_BUTTON; }
  // Offers are numbered from 1 to 5 and kept on the game under a name with that number. The result
  // is null once the shop is closed.
  std::shared_ptr<rt::DisplayObject> offer(int index) {
    return g->get("PICKUP_BUY_POWERUP_BUTTON" + std::to_string(index)).as<rt::DisplayObject>();
  }
  // Valid only while the shop is open, as neither the screen nor the panel is checked for null.
  rt::DisplayObjectContainer& panel() {
    auto found = g->BUY_POWERUPS_SCREEN->getChildByName("BUY_POWERUPS_PANEL");
    return *dynamic_cast<rt::DisplayObjectContainer*>(found.get());
  }
  void openShop() {
    harness().press(button());
    step();
  }
};

TEST_F(PowerUpShopTest, TheShopButtonShowsFromThreeCredits) {
  struct Case {
    double credits;
    bool shown;
  };
  for (Case c : {Case{0, false}, Case{2, false}, Case{3, true}, Case{7, true}}) {
    hudWith(c.credits);
    EXPECT_EQ(button().visible(), c.shown) << c.credits;
    // The listener comes and goes with the visibility, so a hidden button does not react to a
    // press.
    EXPECT_EQ(button().hasEventListener(rt::MouseEvent::MOUSE_DOWN), c.shown) << c.credits;
    EXPECT_EQ(button().x(), g->RADAR->x() - 70);
    EXPECT_TRUE(g->PICKUPS_FX->empty()) << "no burst when the HUD is built";
    // Calls the opening directly, past the button, to show that it checks the credits itself.
    PICKUP_OPEN_BUY_POWERUPS_SCREEN(*g);
    EXPECT_EQ(bool(g->BUY_POWERUPS_SCREEN), c.shown) << c.credits;
    // Left open, the shop and its pause would reach into the next case.
    if (g->BUY_POWERUPS_SCREEN) PICKUP_CLOSE_BUY_POWERUPS_SCREEN(*g);
  }
  g->CINEMATICS_CNT = 2;
  REDRAW_GAME(*g);
  EXPECT_FALSE(g->BUY_POWERUPS_BUTTON) << "no shop before campaign step 3";
}

TEST_F(PowerUpShopTest, TheThirdCreditShowsTheButtonWithABurstOnTopOfTheHud) {
  // One credit short of the price, so the pickup below takes the count from 2 to 3 and across the
  // limit.
  hudWith(2);
  auto credit = plane({.lnk = "PICKUP_CREDIT", .type = "OBJECT"});
  g->PICKUPS->push_back(rt::Value(credit));
  PICKED_UP(*g, *credit, *g->PLAYER, 0);
  EXPECT_EQ(g->CREDITS, 3);
  EXPECT_TRUE(button().visible());
  EXPECT_EQ(g->HUD->getChildAt(g->HUD->numChildren() - 1).get(), &button());
  int onHud = 0;
  // An entry of PICKUPS_FX is a list whose first item is the dot. Only dots whose parent is the
  // HUD are counted, which leaves out effects placed elsewhere.
  for (const auto& e : *g->PICKUPS_FX) onHud += e.asList()->at(0).as<rt::DisplayObject>()->parent() == g->HUD.get();
  EXPECT_EQ(onHud, 150);
  harness().pointerMove(harness().centreOf(button()).x, harness().centreOf(button()).y);
  step();
  EXPECT_EQ(button().alpha(), 0.5) << "pointer over";
}

TEST_F(PowerUpShopTest, TheHudButtonOpensThePanelOverThePausedLevel) {
  hudWith(5);
  // A gun volume and a running fade-in are set beforehand, so that the zeros and the empty map
  // below are the work of the opening.
  soundMix(*g).volumes["gun_medium1.wav"] = 1;
  g->VOLUME_FADEIN = 40;
  openShop();
  ASSERT_TRUE(g->BUY_POWERUPS_SCREEN);
  EXPECT_TRUE(g->PAUSE);
  EXPECT_EQ(g->VOLUME_FADEOUT, 0);
  EXPECT_EQ(g->VOLUME_FADEIN, 0);
  EXPECT_TRUE(soundMix(*g).volumes.empty());
  EXPECT_EQ(g->CONTAINER->getChildAt(g->CONTAINER->numChildren() - 1), g->BUY_POWERUPS_SCREEN) << "on top of the level";
  // The panel needs some frames to slide to its place, which is x = (1024 - 450) / 2 = 287.
  stepUntil([&] { return panel().x() == (1024 - 450) / 2.0; });
  EXPECT_EQ(panel().x(), (1024 - 450) / 2.0) << "slid in from the right";
  EXPECT_EQ(panel().y(), (600 - 195) / 2.0);
  auto credits = std::dynamic_pointer_cast<rt::TextField>(panel().getChildByName("CR"));
  ASSERT_TRUE(credits);
  EXPECT_EQ(credits->text(), "x 5");
  // The offers are 83 px apart, 75 px of picture and 8 px of gap: 21 + 4 * 83 = 353.
  const double xs[] = {21, 104, 187, 270, 353};
  for (int i = 1; i <= 5; ++i) {
    auto item = offer(i);
    ASSERT_TRUE(item) << i;
    EXPECT_EQ(item->parent(), &panel());
    EXPECT_EQ(item->x(), xs[i - 1]);
    EXPECT_EQ(item->y(), 76);
    EXPECT_NEAR(item->width(), 75, 0.5);
  }
  EXPECT_TRUE(harness().findByText("CLOSE"));
}

TEST_F(PowerUpShopTest, EachPurchaseTakesThreeCreditsGivesThePowerUpAndClosesTheShop) {
  struct Case {
    int index;
    std::function<void(FlyingObject&)> check;
  };
  const Case cases[] = {
      {1, [](FlyingObject& p) { EXPECT_EQ(p.MAXSPEED, 4); }},
      {2, [](FlyingObject& p) { EXPECT_EQ(p.MAXTURNSPEED, 9 * 1.25); }},
      {3, [](FlyingObject& p) { EXPECT_EQ(p.INVINCIBLE, 900); }},
      {4, [](FlyingObject& p) { EXPECT_EQ(p.FIREDELAY, 4); }},
      {5, [](FlyingObject& p) { EXPECT_EQ(p.LIFE, 8); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    // A new player for each case, so that no earlier power-up adds to the value under test. Its
    // place at (50, 60) is where the burst is looked for.
    auto player = plane({.lnk = "SPITFIRE", .x = 50, .y = 60});
    player->IS_PLAYER = true;
    player->LIFE = 3;
    g->PLAYER = player;
    // Clears the mark of an earlier purchase, since a marked offer cannot be bought again.
    g->set("POWERUP" + std::to_string(c.index) + "_BOUGHT", false);
    hudWith(5);
    openShop();
    std::size_t before = g->PICKUPS->size();
    // No step follows the press, so the checks below see what the purchase does by itself. The
    // price takes 5 credits to 2, too few to keep the button visible.
    harness().press(*offer(c.index));
    EXPECT_EQ(g->CREDITS, 2);
    EXPECT_TRUE(g->get("POWERUP" + std::to_string(c.index) + "_BOUGHT").truthy());
    c.check(*player);
    EXPECT_FALSE(g->BUY_POWERUPS_SCREEN) << "closed at once";
    EXPECT_FALSE(offer(c.index));
    EXPECT_FALSE(g->PAUSE);
    EXPECT_EQ(g->VOLUME_FADEIN, 100);
    EXPECT_FALSE(button().visible()) << "2 credits left";
    EXPECT_EQ(g->PICKUPS->size(), before) << "a bought power-up touches no pickup";
    ASSERT_FALSE(g->PICKUPS_FX->empty());
    auto dot = g->PICKUPS_FX->back().asList()->at(0).as<rt::DisplayObject>();
    // Measures from the middle of the last dot added. Dots scatter, so up to 26 px on either axis
    // is accepted.
    EXPECT_LE(std::abs(dot->x() + dot->width() / 2 - 50), 26) << "the burst is at the player";
    EXPECT_LE(std::abs(dot->y() + dot->height() / 2 - 60), 26);
    g->PICKUPS_FX->clear();
  }
}

TEST_F(PowerUpShopTest, ABoughtPowerUpIsGreyedForTheLevelAndTooFewCreditsBuyNothing) {
  hudWith(9);
  openShop();
  harness().press(*offer(2));
  ASSERT_EQ(g->CREDITS, 6);
  openShop();
  EXPECT_EQ(offer(2)->alpha(), 0.1);
  EXPECT_EQ(offer(1)->alpha(), 1);
  // Six credits would pay for it, so it is the earlier purchase that blocks this one.
  harness().press(*offer(2));
  EXPECT_EQ(g->CREDITS, 6) << "bought once per level";
  EXPECT_TRUE(g->BUY_POWERUPS_SCREEN);
  PICKUP_CLOSE_BUY_POWERUPS_SCREEN(*g);

  g->CREDITS = 2;
  // Credits were written directly, so the button has to be brought in line with them by hand.
  PICKUP_SET_ACTIVE_BUYBUTTON(*g);
  PICKUP_OPEN_BUY_POWERUPS_SCREEN(*g);
  EXPECT_FALSE(g->BUY_POWERUPS_SCREEN);
  double turn = g->PLAYER->MAXTURNSPEED;
  // Calls the purchase without an open shop. It checks the credits itself and must change neither
  // them nor the player.
  PICKUP_BUY_POWERUP(*g, 3, "PICKUP_STRENGTH");
  EXPECT_EQ(g->CREDITS, 2) << "nothing lost";
  EXPECT_EQ(g->PLAYER->INVINCIBLE, 0);
  EXPECT_EQ(g->PLAYER->MAXTURNSPEED, turn);
}

TEST_F(PowerUpShopTest, CloseSlidesThePanelOutAndPlayGoesOn) {
  hudWith(4);
  openShop();
  auto close = harness().findByText("CLOSE");
  ASSERT_TRUE(close);
  harness().pointerDown(harness().centreOf(*close).x, harness().centreOf(*close).y);
  harness().pointerUp(harness().centreOf(*close).x, harness().centreOf(*close).y);
  step();
  EXPECT_TRUE(g->PAUSE) << "paused while the panel slides out";
  // stepUntil gives the number of frames it took. The limit of 500 lies above the 100 allowed, so
  // a slide that is too slow fails the comparison.
  EXPECT_LT(stepUntil([&] { return !g->BUY_POWERUPS_SCREEN; }, 500), 100);
  EXPECT_FALSE(g->PAUSE);
  EXPECT_EQ(g->CREDITS, 4);
  EXPECT_EQ(g->VOLUME_FADEOUT, 0);
  EXPECT_EQ(g->VOLUME_FADEIN, 100);
  EXPECT_EQ(stage().focus(), &stage());
}

TEST_F(PowerUpShopTest, TheBKeyOpensTheShopAndClosesItAgain) {
  hudWith(4);
  rt::KeyboardEvent b(rt::KeyboardEvent::KEY_DOWN);
  b.keyCode = 66;
  // The handler is called directly, so the test needs no key listener on the stage. Key code 66 is
  // B.
  rt::Handler keyDown = steerKeyDownHandler(*g);
  keyDown(b);
  ASSERT_TRUE(g->BUY_POWERUPS_SCREEN);
  EXPECT_TRUE(g->PAUSE);
  step();
  keyDown(b);
  EXPECT_LT(stepUntil([&] { return !g->BUY_POWERUPS_SCREEN; }, 500), 100) << "slides out, then closes";
  EXPECT_FALSE(g->PAUSE);
  EXPECT_EQ(g->VOLUME_FADEIN, 100);
  EXPECT_EQ(g->CREDITS, 4);
}

TEST_F(PowerUpShopTest, AResizeWithTheShopOpenLeavesThePauseMenuInItsPlace) {
  hudWith(5);
  openShop();
  // A redraw removes the open shop but keeps the pause, so the pause menu has to appear or the
  // level would stand still with no screen over it.
  REDRAW_GAME(*g);
  EXPECT_FALSE(g->BUY_POWERUPS_SCREEN);
  EXPECT_FALSE(offer(1));
  EXPECT_TRUE(g->PAUSE);
  EXPECT_TRUE(g->PAUSE_MC) << "the pause menu stands in its place";
  EXPECT_EQ(g->CREDITS, 5);
  EXPECT_TRUE(g->BUY_POWERUPS_BUTTON && g->BUY_POWERUPS_BUTTON->visible()) << "the rebuilt HUD has its shop button";
}

TEST_F(PowerUpShopTest, TheTeardownLeavesNothingOfTheShopAndThePickupEffects) {
  g->set("PICKUP_INFO_BMP_STRENGTH", rt::Value(std::make_shared<rt::BitmapData>(127, 36, true, 0xFF000000)));
  // Six credits pay for one power-up and leave 3, just enough to open the shop a second time.
  hudWith(6);
  openShop();
  // Weak pointers do not keep their objects alive, so they expire only when nothing else owns
  // them. This one watches the first shop, which the purchase closes. The second is still open at
  // the teardown.
  std::weak_ptr<rt::DisplayObject> screen = g->BUY_POWERUPS_SCREEN;
  harness().press(*offer(3));
  openShop();
  std::weak_ptr<rt::DisplayObject> banner = g->PICKUP_INFO_MC;
  std::weak_ptr<rt::DisplayObject> dot;
  for (const auto& child : g->STAGE->children())
    if (child->className() == "PICKED_UP_FX") dot = child;
  std::weak_ptr<rt::DisplayObject> burst = g->PICKUPS_FX->empty() ? nullptr : (*g->PICKUPS_FX)[0].asList()->at(0).as<rt::DisplayObject>();
  // Both must be alive here, or their expiry after the teardown would be no evidence.
  ASSERT_FALSE(banner.expired());
  ASSERT_FALSE(dot.expired());
  DESTROY_ALL(*g);
  step();
  EXPECT_FALSE(g->BUY_POWERUPS_SCREEN);
  EXPECT_FALSE(g->PICKUP_INFO_MC);
  EXPECT_FALSE(offer(1));
  EXPECT_TRUE(g->PICKUPS_FX->empty());
  EXPECT_FALSE(g->PAUSE);
  EXPECT_TRUE(screen.expired());
  EXPECT_TRUE(banner.expired());
  EXPECT_TRUE(dot.expired());
  EXPECT_TRUE(burst.expired());
}

}  // namespace
}  // namespace skyrend
