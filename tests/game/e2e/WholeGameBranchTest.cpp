// Branches off the campaign that a player cannot take on purpose, driven in-process by the screen
// driver while the test arranges the rest: a balloon battle lost to a rival with more balloons.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../flight/PlayDriver.h"
#include "ScreenDriver.h"
#include "game/flight/FlyingObject.h"
#include "rt/store/SharedObject.h"
#include "rt/store/TempDirectory.h"
#include "support/RunLog.h"

namespace skyrend {
namespace {

using testsupport::inOrder;

class WholeGameBranch : public ::testing::Test {
 protected:
  void SetUp() override {
    sink_ = rt::addLogSink([this](std::string_view line) { log_ += std::string(line) + "\n"; });
  }
  void TearDown() override { rt::removeLogSink(sink_); }
  // A save at that campaign step, as the title will load it.
  void writeSave(int step) {
    GameWorld world(1024, 600, dir_.path());
    auto store = rt::SharedObject::getLocal("skyrend_save");
    (*store->data())["CINEMATICS_CNT"] = step;
    store->flush();
  }
  // Steps until the log holds the text; false when it does not within the frames.
  bool stepUntil(GameWorld& world, const std::string& text, int frames = 6000) {
    for (int i = 0; i < frames; ++i) {
      if (log_.find(text) != std::string::npos) return true;
      world.harness().step();
    }
    return false;
  }

  rt::test::TempDirectory dir_;
  std::string log_;
  int sink_ = -1;
};

TEST_F(WholeGameBranch, ABalloonBattleLostIsFlownAgainThroughRetry) {
  constexpr int kBattleStep = 14;
  writeSave(kBattleStep);
  GameWorld world(1024, 600, dir_.path());
  ASSERT_TRUE(runToTitle(world));
  GameRoot& g = *world.g;
  ScreenDriver driver(g, {"tap TITLE_START", "press CONTINUE", "wait driver flight", "play screen balloon pages",
                          "press RETRY", "wait driver flight"});
  ASSERT_TRUE(stepUntil(world, "driver flight _BALLOON")) << log_;
  // The rivals collect more balloons than the player before the battle ends.
  for (const auto& child : g.STAGE->children())
    if (child != g.PLAYER && child->getProperty("LNK").toString() != "BALLOON") child->setProperty("PLANES_DOWNED", 5);
  ASSERT_TRUE(stepUntil(world, "driver end")) << log_;
  // Won and photographed the campaign moves on, and one step back again for the lost battle.
  EXPECT_TRUE(
      inOrder(log_, {"driver flight _BALLOON", "driver win _BALLOON", "screen photo",
                     "driver step " + std::to_string(kBattleStep + 1), "driver step " + std::to_string(kBattleStep),
                     "screen balloon pages", "driver press RETRY", "driver flight _BALLOON", "driver end 0"}));
  EXPECT_EQ(log_.find("driver stored position", log_.find("driver press CONTINUE")), std::string::npos)
      << "the photo's save keeps the battle's own step";
  EXPECT_EQ(rt::SharedObject::getLocal("skyrend_save")->data()->at("CINEMATICS_CNT").toNumber(), kBattleStep);
  EXPECT_EQ(g.CINEMATICS_CNT, kBattleStep);
  EXPECT_TRUE(g.BALLOON_BATTLE);
}

}  // namespace
}  // namespace skyrend
