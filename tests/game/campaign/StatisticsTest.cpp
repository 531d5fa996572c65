// The statistics of a won mission and the result pages of a balloon battle, read off small
// world layers of sprites that carry the flying objects' keys.
#include <string>
#include <vector>

#include "../flight/FlightWorld.h"
#include "game/Routines.h"
#include "game/boot/SaveData.h"
#include "game/campaign/BalloonResults.h"
#include "game/campaign/LevelStats.h"
#include "game/flight/FlyingObject.h"
#include "rt/display/BitmapData.h"
#include "rt/display/Sprite.h"
#include "rt/store/SharedObject.h"
#include "rt/text/TextField.h"

namespace skyrend {
namespace {

// Runs the statistics on a world shared by the whole suite. SetUp puts back the state the figures
// are read from: carried counters, balloon flags, met goals and a new STAGE with the player as its
// only aircraft. A test that changes other parts of game(), such as CONTAINER, has to clear them
// itself.
class Statistics : public FlightWorld {
 protected:
  static void SetUpTestSuite() { setUpWorld(false); }
  void SetUp() override {
    GameRoot& g = game();
    for (const char* f : {"PLAYER_SHOTS_FIRED", "PLAYER_SHOTS_HIT", "PLAYER_PLANES_DOWNED", "LEVELSTATS_PLANES_LOST",
                          "LEVELSTATS_ENEMY_LOST", "LEVELSTATS_TOTAL_SHOTS", "LEVELSTATS_TOTAL_HITS"})
      g.set(f, 0);
    g.BALLOON_BATTLE = false;
    g.BALLOON_BATTLE_FAILED = false;
    g.LEVELGOALS_LEVELSTATS = rt::makeList();
    // A new layer drops the aircraft of the test before, which would otherwise be counted again.
    g.STAGE = std::make_shared<rt::Sprite>();
    player_ = std::make_shared<FlyingObject>();
    player_->LNK = "HURRICANE";
    player_->ALIGNMENT = "ALLIE";
    player_->IS_PLAYER = true;
    g.STAGE->addChild(player_);
    g.PLAYER = player_;
  }
  void TearDown() override {
    game().PLAYER.reset();
    game().STAGE.reset();
  }

  // Sets the counts on the aircraft, not the carried PLAYER_ fields of the game. Where a mission
  // carries counts over, the numbers given here must include them.
  void playerCounts(int fired, int hit, int downed = 0) {
    player_->SHOTS_FIRED = fired;
    player_->SHOTS_HIT = hit;
    player_->PLANES_DOWNED = downed;
  }
  // A computer aircraft on the world layer; destroyed ones are hidden.
  std::shared_ptr<rt::Sprite> aircraft(const std::string& lnk, const std::string& side, int fired = 0, int hit = 0,
                                       int downed = 0, bool destroyed = false) {
    // A plain sprite is enough for a computer aircraft, because the statistics read its values by
    // property name.
    auto a = std::make_shared<rt::Sprite>();
    a->setProperty("LNK", lnk);
    a->setProperty("ALIGNMENT", side);
    a->setProperty("SHOTS_FIRED", fired);
    a->setProperty("SHOTS_HIT", hit);
    a->setProperty("PLANES_DOWNED", downed);
    a->setVisible(!destroyed);
    game().STAGE->addChild(a);
    return a;
  }
  // A missing field gives a text of its own, so it can't pass for a field that is there but empty,
  // as TEXT3 is when there are only two others.
  static std::string text(rt::DisplayObjectContainer& page, const std::string& name) {
    auto field = std::dynamic_pointer_cast<rt::TextField>(page.getChildByName(name));
    return field ? field->text() : "<no field>";
  }
  // False both for a child that is hidden and for one that isn't there.
  static bool shown(rt::DisplayObjectContainer& page, const std::string& name) {
    auto child = page.getChildByName(name);
    return child && child->visible();
  }
  static rt::Value entry(const std::string& lnk, int downed, bool player = false) {
    return rt::makeRecord({{"DOWNED", downed}, {"LNK", lnk}, {"ISPLAYER", player}});
  }

  std::shared_ptr<FlyingObject> player_;
};

TEST_F(Statistics, AccuracyIsToHundredthsWithHalvesUpAndNumbersAreShort) {
  // 1 of 800 is exactly 0.125 percent and shows the half going up to 0.13. No shots at all must
  // give 0, not the result of 0 / 0.
  const struct {
    double hits, shots, accuracy;
    const char* written;
  } cases[] = {{1, 3, 33.33, "33.33"}, {2, 3, 66.67, "66.67"}, {0, 0, 0, "0"},
               {1, 8, 12.5, "12.5"},   {3, 3, 100, "100"},     {1, 800, 0.13, "0.13"}};
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(accuracy(c.hits, c.shots), c.accuracy) << c.hits << " of " << c.shots;
    EXPECT_EQ(shortNumber(accuracy(c.hits, c.shots)), c.written) << c.hits << " of " << c.shots;
  }
}

TEST_F(Statistics, TheFiguresStandInTheOrderOfTheirLabels) {
  // The enemies fire nothing, so the mission's shots and accuracy equal the player's. Both are
  // destroyed, which gives the 2 in the last line of the mission text, while the player's own 2
  // stands in the other text.
  playerCounts(3, 1, 2);
  aircraft("BF109", "AXIS", 0, 0, 0, true);
  aircraft("BF110", "AXIS", 0, 0, 0, true);
  MissionFigures f = missionFigures(game());
  // The empty line in the figures matches the empty line in the labels; without it the losses
  // would stand one line too high.
  EXPECT_EQ(missionText(f), "3\n33.33%\n\n0\n2\n");
  EXPECT_EQ(playerText(f), "3\n33.33%\n\n2\n");
  auto page = statisticsPage(f);
  EXPECT_EQ(text(*page, "TEXT1"), "3\n33.33%\n\n0\n2\n");
  EXPECT_EQ(text(*page, "LABELS1"), "SHOTS FIRED\nACCURACY\n\nPLANES LOST\nENEMIES DOWN");
  EXPECT_EQ(text(*page, "LABELS2"), "YOUR SHOTS\nYOUR ACCURACY\n\nYOUR KILLS");
}

TEST_F(Statistics, NobodyFiringGivesNoShotsAndNoAccuracyOnBothSides) {
  // Still visible, so it counts neither as a loss nor as a shooter.
  aircraft("BF109", "AXIS");
  MissionFigures f = missionFigures(game());
  EXPECT_EQ(missionText(f), "0\n0%\n\n0\n0\n");
  EXPECT_EQ(playerText(f), "0\n0%\n\n0\n");
}

TEST_F(Statistics, DestroyedFriendsAndEnemiesCountApartAndBossWeaponsNowhere) {
  playerCounts(4, 2);
  aircraft("SPITFIRE", "ALLIE", 5, 1, 0, true);
  aircraft("BF109", "AXIS", 6, 3, 1, true);
  aircraft("BF110", "AXIS", 2, 0, 0, false);
  // If it were counted, enemy losses would be 2, shots 67 instead of 17 and hits 46 instead of 6.
  aircraft("BOSS_MINE", "AXIS", 50, 40, 0, true);
  MissionFigures f = missionFigures(game());
  EXPECT_EQ(f.ownLosses, 1);
  EXPECT_EQ(f.enemyLosses, 1);
  // Shots count whether or not the aircraft survived: 5 and 6 come from destroyed ones, 2 from one
  // still flying.
  EXPECT_EQ(f.totalShots, 4 + 5 + 6 + 2);
  EXPECT_EQ(f.totalHits, 2 + 1 + 3);
}

TEST_F(Statistics, ThePlayerKeepsTopPlacesOnATieAndLosesThemToMore) {
  // The player has 5 shots and 2 downed. The two places are decided apart, so 6 shots take the
  // first and leave the second.
  const struct {
    int computerShots, computerDowned;
    bool you1, you2;
  } cases[] = {{5, 2, true, true}, {6, 2, false, true}, {5, 3, true, false}, {9, 9, false, false}};
  for (const auto& c : cases) {
    // Empties the stage between cases; the Spitfire with 6 shots would otherwise still beat the
    // player in the third case.
    SetUp();
    playerCounts(5, 1, 2);
    aircraft("SPITFIRE", "ALLIE", c.computerShots, 0, c.computerDowned);
    MissionFigures f = missionFigures(game());
    SCOPED_TRACE(std::to_string(c.computerShots) + " shots, " + std::to_string(c.computerDowned) + " downed");
    EXPECT_EQ(f.you1, c.you1);
    EXPECT_EQ(f.you2, c.you2);
    EXPECT_EQ(f.topShooter, c.you1 ? "HURRICANE" : "SPITFIRE");
    EXPECT_EQ(f.topAce, c.you2 ? "HURRICANE" : "SPITFIRE");
  }
}

TEST_F(Statistics, AfterAMissionWithoutPageBothAreSummedOnceAndTheNextStartsAtZero) {
  GameRoot& g = game();
  // Carried from the mission before: the player fired 4 and hit 2 of the 10 shots and 5 hits,
  // one enemy went down; the player's aircraft started from the carried counts.
  g.LEVELSTATS_TOTAL_SHOTS = 10;
  g.LEVELSTATS_TOTAL_HITS = 5;
  g.LEVELSTATS_ENEMY_LOST = 1;
  g.LEVELSTATS_PLANES_LOST = 2;
  g.PLAYER_SHOTS_FIRED = 4;
  g.PLAYER_SHOTS_HIT = 2;
  g.PLAYER_PLANES_DOWNED = 1;
  // The aircraft's counts include the carried ones, so the mission adds only the difference: 7 - 4
  // = 3 shots and 3 - 2 = 1 hit. Adding all 7 would count the first 4 twice and give 19 shots
  // instead of 15.
  playerCounts(4 + 3, 2 + 1, 1 + 1);
  aircraft("BF109", "AXIS", 2, 1, 0, true);
  MissionFigures f = missionFigures(g);
  EXPECT_EQ(f.totalShots, 10 + 3 + 2);
  EXPECT_EQ(f.totalHits, 5 + 1 + 1);
  EXPECT_EQ(f.enemyLosses, 2);
  EXPECT_EQ(f.ownLosses, 2);
  // The player's own text uses the full counts: 3 hits of 7 shots are 42.86 percent.
  EXPECT_EQ(playerText(f), "7\n42.86%\n\n2\n");
  // Draws the page into FLIPBOOK_BMP1 and then clears the carried counters, so the figures have to
  // be taken before this call.
  CREATE_LEVEL_STATS(g);
  for (const char* field : {"PLAYER_SHOTS_FIRED", "PLAYER_SHOTS_HIT", "PLAYER_PLANES_DOWNED", "LEVELSTATS_PLANES_LOST",
                            "LEVELSTATS_ENEMY_LOST", "LEVELSTATS_TOTAL_SHOTS", "LEVELSTATS_TOTAL_HITS"})
    EXPECT_EQ(g.get(field).toNumber(), 0) << field;
  ASSERT_TRUE(g.FLIPBOOK_BMP1);
  EXPECT_EQ(g.FLIPBOOK_BMP1->width(), 300);
  EXPECT_EQ(g.FLIPBOOK_BMP1->height(), 400);
}

TEST_F(Statistics, TheObjectivesLineNamesOneGoalOrAllOfThem) {
  // Two goals give the common line whatever they are, and a single one its own. A goal without a
  // wording of its own is written with spaces for underscores, and no goal gives an empty line.
  const struct {
    std::vector<const char*> met;
    const char* line;
  } cases[] = {{{"DESTROY_BOMBERS", "PATROL"}, "ALL OBJECTIVES MET"},
               {{"DESTROY_BOMBERS"}, "BOMBERS DESTROYED"},
               {{"DESTROY_FLYING_BOMBS"}, "FLYING BOMBS DESTROYED"},
               {{"PATROL"}, "ENEMY DEFEATED"},
               {{"SURVIVE"}, "ENEMY DEFEATED"},
               {{"ESCORT_THE_KING"}, "ESCORT THE KING"},
               {{}, ""}};
  for (const auto& c : cases) {
    auto met = rt::makeList();
    for (const char* goal : c.met) met->push_back(goal);
    EXPECT_EQ(objectivesLine(met), c.line);
  }
}

TEST_F(Statistics, WithoutAPlayerTheLevelFailsAndNoPageIsMade) {
  GameRoot& g = game();
  // The aircraft stays on STAGE; the empty PLAYER alone makes the level fail.
  g.PLAYER.reset();
  g.CONTAINER = std::make_shared<rt::Sprite>();
  g.addChild(g.CONTAINER);
  g.LEVELSTATS_TOTAL_SHOTS = 7;
  // An earlier test may have left a page here, so the check is that the picture stays the same,
  // not that there is none.
  auto before = g.FLIPBOOK_BMP1;
  CREATE_LEVEL_STATS(g);
  EXPECT_TRUE(g.CONTAINER->getChildByName("MISSION_FAILED_SCREEN")) << "the failure screen";
  EXPECT_TRUE(g.CINEMATICS_ONLYONCE);
  EXPECT_EQ(g.FLIPBOOK_BMP1, before);
  EXPECT_EQ(g.LEVELSTATS_TOTAL_SHOTS, 7) << "kept for the failure to reset";
  // Detached before the reset, which would leave no pointer to remove it by. The world is shared,
  // so the failure screen must not stay behind.
  g.removeChild(g.CONTAINER.get());
  g.CONTAINER.reset();
}

TEST_F(Statistics, PageTwoPutsTheTwoPhotosWhereTheMarksPointAt) {
  GameRoot& g = game();
  g.SMALL_PIC1 = "SPITFIRE";
  g.SMALL_PIC2 = "HURRICANE";
  g.YOU1 = false;
  g.YOU2 = true;
  // The marks can be checked by name only on the display page; CREATE_LEVELPAGE2 leaves nothing
  // but a bitmap.
  auto page = topPilotsPage(g);
  EXPECT_FALSE(shown(*page, "YOU1"));
  EXPECT_TRUE(shown(*page, "YOU2"));
  CREATE_LEVELPAGE2(g);
  auto picture = g.FLIPBOOK_BMP2;
  ASSERT_TRUE(picture);
  // Each photo's frame is white at its edges; the page beside it is not.
  for (auto [x, y] : {std::pair{85, 36}, std::pair{15, 230}}) {
    // For the photo at 85, 36 the samples lie in row 111: x 86 and 283 are on the frame, 82 is
    // just outside it.
    EXPECT_EQ(picture->getPixel(x + 1, y + 75), 0xFFFFFFu) << x << "," << y;
    EXPECT_EQ(picture->getPixel(x + 198, y + 75), 0xFFFFFFu) << x << "," << y;
    EXPECT_NE(picture->getPixel(x - 3, y + 75), 0xFFFFFFu) << x << "," << y;
  }
}

TEST_F(Statistics, TheBalloonRankingListsEveryAircraftAndRocketButNoBalloon) {
  GameRoot& g = game();
  g.BALLOON_BATTLE = true;
  playerCounts(0, 0, 7);
  aircraft("BALLOON", "ALLIE");
  aircraft("MS_406", "ALLIE", 0, 0, 9);
  aircraft("ROCKET", "ALLIE");
  aircraft("ROCKET", "ALLIE");
  aircraft("DXXI", "ALLIE", 0, 0, 5);
  CREATE_LEVEL_STATS(g);
  // The player, MS_406, DXXI and the two rockets; the balloon is left out here, the rockets only
  // in the ranking for the results.
  ASSERT_EQ(g.BALLOON_BATTLE_RANK->size(), 5u);
  rt::List ranked = rankedForResults(g.BALLOON_BATTLE_RANK);
  ASSERT_EQ(ranked->size(), 3u) << "both rockets dropped";
  EXPECT_EQ(rt::Value(ranked->at(0)).get("LNK").toString(), "MS_406");
  // The player's 7 is beaten by 9.
  EXPECT_TRUE(balloonBattleLost(g.BALLOON_BATTLE_RANK));
}

TEST_F(Statistics, ASharedFirstPlaceIsThePlayersWhateverTheOrder) {
  // The lists go in unsorted. In the last one 10 must beat 3 as a number; compared as text, 3
  // would come first and the player would win.
  const struct {
    std::vector<rt::Value> rank;
    bool lost;
  } cases[] = {{{entry("MS_406", 8), entry("HURRICANE", 8, true)}, false},
               {{entry("HURRICANE", 8, true), entry("MS_406", 8)}, false},
               {{entry("MS_406", 9), entry("HURRICANE", 8, true)}, true},
               {{entry("MS_406", 2), entry("DXXI", 10), entry("HURRICANE", 3, true)}, true}};
  for (const auto& c : cases) {
    auto rank = rt::makeList();
    for (const auto& e : c.rank) rank->push_back(e);
    EXPECT_EQ(balloonBattleLost(rank), c.lost) << rt::Value(rank).toString();
  }
}

TEST_F(Statistics, ALostBalloonBattleIsPlayedAgainAndTheStoreNeverHoldsAPositionPastIt) {
  GameRoot& g = game();
  g.CINEMATICS_CNT = 15;
  g.CINEMATICS_ONLYONCE = false;
  // Ranked for the results this is MS_406 9, HURRICANE 7, DXXI 5, FK51 4, with the rocket dropped.
  // The others page starts at second place, so its third row is FK51.
  g.BALLOON_BATTLE_RANK = rt::makeList({entry("MS_406", 9), entry("HURRICANE", 7, true), entry("DXXI", 5),
                                        entry("ROCKET", 0), entry("FK51", 4)});
  BalloonPages pages = balloonPages(g, rankedForResults(g.BALLOON_BATTLE_RANK));
  EXPECT_FALSE(pages.won);
  EXPECT_EQ(text(*pages.winner, "TEXT1"), "MS_406");
  EXPECT_EQ(text(*pages.winner, "TEXT2"), "9");
  EXPECT_EQ(text(*pages.winner, "WINLOOSE"), "LOSER");
  EXPECT_FALSE(shown(*pages.winner, "YOU"));
  // Name and score are joined to check both at once: HURRICANE and 7, below FK51 and 4.
  EXPECT_EQ(text(*pages.others, "TEXT1") + text(*pages.others, "TEXT1_S"), "HURRICANE7");
  EXPECT_EQ(text(*pages.others, "TEXT3") + text(*pages.others, "TEXT3_S"), "FK514");
  EXPECT_TRUE(shown(*pages.others, "YOU1"));
  EXPECT_FALSE(shown(*pages.others, "YOU2"));
  EXPECT_TRUE(shown(*pages.others, "BBFAIL"));
  CREATE_BALLOON_BATTLE_PAGE(g);
  // One step back from 15, taken once although the pages were already built above.
  EXPECT_EQ(g.CINEMATICS_CNT, 14);
  EXPECT_TRUE(g.BALLOON_BATTLE_FAILED);
  EXPECT_TRUE(g.CINEMATICS_ONLYONCE) << "the retry skips the story";
  // Read from the store, not from the game, so the step back must have been saved as well.
  EXPECT_EQ(rt::Value(rt::SharedObject::getLocal("skyrend_save")->data()).get("CINEMATICS_CNT").toNumber(), 14);
}

TEST_F(Statistics, AWonBalloonBattleShowsTheWinnerAndTheStamp) {
  GameRoot& g = game();
  g.CINEMATICS_CNT = 15;
  rt::List ranked = rankedForResults(rt::makeList({entry("MS_406", 3), entry("HURRICANE", 12, true), entry("DXXI", 5)}));
  BalloonPages pages = balloonPages(g, ranked);
  EXPECT_TRUE(pages.won);
  EXPECT_EQ(text(*pages.winner, "WINLOOSE"), "WINNER");
  EXPECT_TRUE(shown(*pages.winner, "YOU"));
  EXPECT_FALSE(shown(*pages.others, "BBFAIL"));
  EXPECT_EQ(text(*pages.others, "TEXT3"), "") << "only two others";
  bool stamp = false;
  // The stamp is recognised by its place on the page, 189, 289; moving it means changing this
  // check.
  for (const auto& child : pages.others->children()) stamp = stamp || (child->x() == 189 && child->y() == 289);
  EXPECT_TRUE(stamp);
  // CREATE_BALLOON_BATTLE_PAGE takes the ranking from the game, so it has to be set before the
  // call.
  g.BALLOON_BATTLE_RANK = ranked;
  CREATE_BALLOON_BATTLE_PAGE(g);
  // A win leaves the position alone; only a loss steps it back.
  EXPECT_EQ(g.CINEMATICS_CNT, 15);
  EXPECT_FALSE(g.BALLOON_BATTLE_FAILED);
}

}  // namespace
}  // namespace skyrend
