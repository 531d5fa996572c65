// The power-up shop and the pickups in a real mission after a real set-up and pre-render pass:
// the HUD's shop button opens the shop, a purchase is carried into the save by the won
// mission, and a failed mission gives the credits back.
#include <string>

#include "../UnlockedScreens.h"
#include "FlightWorld.h"
#include "game/Routines.h"
#include "game/flight/PlayEnd.h"
#include "game/tables/Campaign.h"
#include "rt/store/SharedObject.h"

namespace skyrend {
namespace {

class ShopPlay : public FlightWorld {
 protected:
  static void SetUpTestSuite() { setUpWorld(true); }
  void SetUp() override {
    GameRoot& g = game();
    if (g.CONTAINER && g.STAGE) DESTROY_ALL(g);
    g.CINEMATICS_ONLYONCE = false;
    // The missions are flown from their steps, past the unlocked-aircraft screens.
    holdEveryUnlock(g);
  }
  // Builds mission 20 from its campaign step, holding that many credits.
  void startMissionTwenty(double credits) {
    auto steps = campaign::script();
    for (std::size_t i = 0; i < steps.size(); ++i)
      if (steps[i].kind == campaign::StepKind::Mission && steps[i].first == "20") game().CINEMATICS_CNT = double(i);
    game().CREDITS = credits;
    CINEMATICS(game());
    step(2);
  }
  void buy(const char* field) {
    ASSERT_TRUE(game().BUY_POWERUPS_BUTTON && game().BUY_POWERUPS_BUTTON->visible());
    harness().press(*game().BUY_POWERUPS_BUTTON);
    ASSERT_TRUE(game().BUY_POWERUPS_SCREEN);
    step(30);
    auto item = game().get(field).as<rt::DisplayObject>();
    ASSERT_TRUE(item);
    harness().press(*item);
  }
  static rt::Value saved(const char* key) {
    return rt::Value(rt::SharedObject::getLocal("skyrend_save")->data()).get(key);
  }
};

TEST_F(ShopPlay, APurchaseInMissionTwentyIsSavedWithTheWin) {
  startMissionTwenty(3);
  GameRoot& g = game();
  ASSERT_TRUE(g.PLAYER);
  EXPECT_EQ(g.PICKUPS->size(), 6u) << "six random pickups among its objects";
  buy("PICKUP_BUY_POWERUP_BUTTON3");
  EXPECT_EQ(g.CREDITS, 0);
  EXPECT_FALSE(g.BUY_POWERUPS_SCREEN);
  EXPECT_FALSE(g.PAUSE);
  EXPECT_GT(g.PLAYER->INVINCIBLE, 890);
  EXPECT_FALSE(g.BUY_POWERUPS_BUTTON->visible());
  step(5);
  skipLevel(g);
  // The photo's flash fades out before the progress is saved.
  for (int frame = 0; frame < 200 && !saved("CREDITS").isNumber(); ++frame) step();
  ASSERT_TRUE(saved("CREDITS").isNumber()) << "the won mission saves the progress";
  EXPECT_EQ(saved("CREDITS").toNumber(), 0);
  EXPECT_TRUE(g.PICKUPS_FX->empty()) << "the teardown empties the sparkle";
}

TEST_F(ShopPlay, AFailedMissionGivesTheCreditsSpentInItBack) {
  startMissionTwenty(4);
  buy("PICKUP_BUY_POWERUP_BUTTON1");
  EXPECT_EQ(game().CREDITS, 1);
  LEVEL_FAILED(game(), "TEST");
  EXPECT_EQ(game().CREDITS, 4);
}

}  // namespace
}  // namespace skyrend
