#include "game/tables/Campaign.h"

#include "GameFixture.h"
#include "game/tables/Airplanes.h"
#include "game/tables/Missions.h"

namespace skyrend {
namespace {

class Campaign : public GameFixture {
 protected:
  Campaign() {
    BUILD_AIRPLANES(*g);
    BUILD_MISSIONS(*g);
    BUILD_CINEMATS(*g);
  }
};

TEST_F(Campaign, HasSixtySteps) { EXPECT_EQ(g->CINEMATS->size(), std::size_t(campaign::kSteps)); }

TEST_F(Campaign, DryRunsFindTheBalloonAndBossSteps) {
  EXPECT_EQ(rt::Value(GET_BALLOONBATTLE_INDEXES(*g)).toString(), "14,29");
  auto bosses = GET_BOSSLEVEL_INDEXES(*g);
  EXPECT_EQ(rt::Value(bosses).toString(), "9,false,20,false,32,false,43,false,55,false");
  ASSERT_EQ(bosses->size(), 5u);
  EXPECT_TRUE((*bosses)[0].isList());
  EXPECT_FALSE(g->DETECT_LEVEL);
}

TEST_F(Campaign, TheNextMissionFromSamplePositions) {
  struct Case {
    double position;
    rt::Value next;
  };
  const Case cases[] = {{0, "1"}, {1, "1"}, {3, "3"}, {13, "43"}, {14, "_BALLOON"}, {15, "12"},
                        {21, "18"}, {55, "41"}, {56, rt::Value()}, {59, rt::Value()}};
  for (const auto& c : cases) {
    g->CINEMATICS_CNT = c.position;
    EXPECT_EQ(GET_NEXT_LEVEL(*g), c.next) << c.position;
    EXPECT_EQ(g->CINEMATICS_CNT, c.position);
    EXPECT_FALSE(g->DETECT_LEVEL);
  }
}

TEST_F(Campaign, ADryRunOverTheWholeScriptRecordsFortyMissionsAndChangesNothingElse) {
  g->CINEMATICS_CNT = 7;
  g->UNLOCKED_ITEMS = rt::makeList({"FK51"});
  g->DETECT_LEVEL = true;
  int recorded = 0;
  for (const auto& step : *g->CINEMATS) {
    g->NEXT_LEVEL_NUMBER.reset();
    step.asFn()({});
    recorded += g->NEXT_LEVEL_NUMBER.has_value();
  }
  EXPECT_EQ(recorded, 40);
  EXPECT_EQ(g->CINEMATICS_CNT, 7);
  EXPECT_EQ(rt::Value(g->UNLOCKED_ITEMS).toString(), "FK51");
  EXPECT_FALSE(g->CONTAINER);
}

TEST_F(Campaign, TheBalloonStepLeavesItsMarkerAndTheStandByTable) {
  g->CINEMATICS_CNT = 29;
  EXPECT_EQ(GET_NEXT_LEVEL(*g), rt::Value("_BALLOON"));
  EXPECT_TRUE(g->BALLOON_BATTLE_CAMPAIGN);
  EXPECT_EQ(rt::Value(g->missionTable("_BALLOON")).toString(),
            "ENGLISH_COAST,HURRICANE,COMPUTER,0,10,BEAUFIGHTER,PLAYER,0,10,HURRICANE,COMPUTER,0,10,SPITFIRE,COMPUTER,0,10");
  EXPECT_EQ(g->missionTable("_BALLOON")->at(0).asList()->size(), 1u);
}

TEST_F(Campaign, StepsGiveTheirArgumentsToTheLevelBuild) {
  g->CINEMATICS_CNT = 36;
  g->CINEMATS->at(36).asFn()({});
  EXPECT_EQ(g->CURRENT_LEVEL, "23");
  EXPECT_EQ(g->POST_MISSION, "NOSTATS");
  EXPECT_EQ(g->CINEMATICS_CNT, 36);
}

TEST_F(Campaign, TheLastStepOpensTheTitleAndKeepsThePosition) {
  g->CINEMATICS_CNT = 59;
  g->CINEMATS->at(59).asFn()({});
  EXPECT_TRUE(g->CONTAINER);
  EXPECT_TRUE(g->CONTAINER2);
  EXPECT_EQ(g->CINEMATICS_CNT, 59);
}

}  // namespace
}  // namespace skyrend
