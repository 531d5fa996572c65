/*
 * Builds levels in one shared game world and checks what the build leaves behind: the aircraft
 * lists, the player, the layers, the goals, the music and the boss settings. Most tests pick a
 * built-in mission or store a table of their own, call CREATE_LEVEL or CREATE_BALLOON_BATTLE and
 * read the game root's fields; others call a single build step such as SET_LEVELGOALS or
 * GET_TIME_BMP. A table is a list whose row 0 is the header with scenery, clouds and time of day,
 * followed by the object rows. Because the world outlives each test, SetUp resets the flags that
 * steer a build and TearDown destroys the level.
 */
#include "game/flight/LevelBuild.h"

#include <cmath>

#include "FlightWorld.h"
#include "game/Routines.h"
#include "game/flight/BackgroundLayers.h"
#include "game/flight/FlyingObject.h"
#include "game/flight/LevelGoals.h"
#include "game/tables/Airplanes.h"
#include "game/tables/Missions.h"
#include "rt/display/BitmapData.h"
#include "rt/display/Shape.h"
#include "rt/media/Sound.h"

namespace skyrend {
namespace {

class LevelBuild : public FlightWorld {
 protected:
  static void SetUpTestSuite() { setUpWorld(true); }
  void SetUp() override {
    // The tow test ends with EDITOR_MODE on and the balloon test with BALLOON_BATTLE on, and a
    // failed ASSERT leaves a test early, so the flags are reset before each test and not after
    // use.
    game().EDITOR_MODE = false;
    game().RETURN_TO_EDITOR = false;
    game().BALLOON_BATTLE = false;
    game().DETECT_LEVEL = false;
    // The campaign step takes part in choosing the music, so builds start from a fixed one.
    game().CINEMATICS_CNT = 10;
    game().TRACE_ERRORS = true;
  }
  void TearDown() override { DESTROY_ALL(game()); }
  // The entry must be a flying object, as the pointer is dereferenced unchecked. Outside the
  // editor the player is not in ALLPLANES, so index 0 is the first other aircraft.
  FlyingObject& listed(std::size_t i) { return *asFlying(game().ALLPLANES->at(i)); }
  // The list is joined with commas, so a comparison covers the order of the goals as well as their
  // names.
  std::string goals() { return rt::Value(game().LEVELGOALS).toString(); }
  static rt::List table(std::initializer_list<rt::Value> rows) { return rt::makeList(rows); }
  // Fields 0 to 3 are the object, who flies it, x and y; without coordinates the object stands at
  // the origin.
  static rt::Value row(const char* lnk, const char* controller, double x = 0, double y = 0) {
    return rt::makeList({lnk, controller, x, y});
  }
};

TEST_F(LevelBuild, ADryRunOnlyRecordsTheLevel) {
  // The list and the container are kept from before the call, to show that a dry run does not swap
  // in new ones.
  auto planes = game().ALLPLANES;
  auto container = game().CONTAINER;
  game().CURRENT_LEVEL = "7";
  game().DETECT_LEVEL = true;
  CREATE_LEVEL(game(), "12", true);
  EXPECT_EQ(game().NEXT_LEVEL_NUMBER, "12");
  EXPECT_EQ(game().CURRENT_LEVEL, "7");
  EXPECT_EQ(game().ALLPLANES, planes);
  EXPECT_EQ(game().CONTAINER, container);
  game().DETECT_LEVEL = false;
}

TEST_F(LevelBuild, AMissingTableStartsAndKeepsTheDefaultHeader) {
  // With no table under this name the build stores one that has a header and no object rows, hence
  // no aircraft and no player below.
  game().setMissionTable("_EDITOR97", nullptr);
  CREATE_LEVEL(game(), "_EDITOR97");
  EXPECT_EQ(rt::Value(game().missionTable("_EDITOR97")).toString(), "THE_NETHERLANDS,clouds1.png,MIDDAY");
  EXPECT_TRUE(game().ALLPLANES->empty());
  EXPECT_FALSE(game().PLAYER);
  EXPECT_EQ(game().MISSION_MESSAGE, "");
  EXPECT_EQ(game().CURRENT_LEVEL, "_EDITOR97");
}

TEST_F(LevelBuild, MissionTwoBuildsItsRowsLayersAndMessage) {
  game().EDITOR_MODE = true;  // the editor shows no banner, so the message stays
  CREATE_LEVEL(game(), "2");
  EXPECT_EQ(game().MISSION_MESSAGE, "PROTECT BOMBERS");
  game().EDITOR_MODE = false;
  game().PLAYER_SHOTS_FIRED = 12;
  // A known counter makes the numbers predictable: the player keeps 100 and the first listed
  // aircraft gets 101.
  game().PLANE_I = 100;
  CREATE_LEVEL(game(), "2", false, "NOSTATS");
  EXPECT_EQ(game().POST_MISSION, "NOSTATS");
  ASSERT_TRUE(game().PLAYER);
  EXPECT_TRUE(game().PLAYER->IS_PLAYER);
  EXPECT_EQ(game().PLAYER->SHOTS_FIRED, 12);
  EXPECT_EQ(game().PLAYER->PLANE_I, 100);  // the player shares the number of the row before it
  const rt::List rows = game().missionTable("2");
  // Each row after the header must have become an aircraft, a pickup or the player, who is counted
  // apart by the 1.
  EXPECT_EQ(game().ALLPLANES->size() + game().PICKUPS->size() + 1, rows->size() - 1);
  EXPECT_EQ(listed(0).PLANE_I, 101);
  // The bullets are stocked while the level is built, before a shot is fired; an editor build
  // leaves this list empty.
  EXPECT_EQ(game().BULLETS->size(), 1500u);
  EXPECT_EQ(game().STAGE->getChildAt(0), game().BACKGROUND);
  EXPECT_EQ(game().STAGE->getChildAt(1), game().CLOUDS);
  EXPECT_EQ(game().STAGE->getChildAt(2), game().PLAYER);  // the objects in table order
  EXPECT_EQ(game().CONTAINER->parent(), &game());
  EXPECT_EQ(goals(), "PROTECT_BOMBERS");
  EXPECT_TRUE(game().GAMEPLAY);
  EXPECT_EQ(game().stage()->quality(), game().IN_GAME_QUALITY);
}

TEST_F(LevelBuild, TheTugTowsItsGliderAndBossesShareTheWeaponsLifespan) {
  CREATE_LEVEL(game(), "10");
  FlyingObject& tug = listed(0);
  FlyingObject& glider = listed(1);
  ASSERT_EQ(tug.LNK, "HE_111Z");
  ASSERT_EQ(glider.LNK, "ME_321");
  EXPECT_EQ(tug.gigant(), &glider);
  EXPECT_EQ(glider.zwilling(), &tug);
  // Both must fly at the same speed or the tow would stretch. With a tug of MAXSPEED 5, SLOWER is
  // 0.5 and the pair flies at 4.5; a glider of MAXSPEED 6 then needs a SLOWER of 1.5.
  EXPECT_DOUBLE_EQ(tug.SLOWER, tug.MAXSPEED * 0.1);
  EXPECT_DOUBLE_EQ(glider.MAXSPEED - glider.SLOWER, tug.MAXSPEED * 0.9);
  // A tug 100 px high and a glider 81 px high give floor(100 + 40.5) = 140, and the glider's y
  // lies that far beyond the tug's.
  EXPECT_EQ(glider.TOWINGDISTANCE, std::floor(tug.height() + glider.height() * 0.5));
  EXPECT_EQ(glider.x(), tug.x());
  EXPECT_EQ(glider.y(), tug.y() + glider.TOWINGDISTANCE);
  EXPECT_EQ(game().STAGE->getChildIndex(&glider), game().STAGE->getChildIndex(&tug) + 1);
  EXPECT_TRUE(glider.CUSTOM_CONTROL);
  ASSERT_TRUE(glider.NOSE);
  // The height is rounded before the sign is turned: 81 px gives 36.45, then 36, then -36.
  EXPECT_EQ(glider.NOSE->y(), -std::floor(glider.height() * 0.45));
  // The glider comes with its tug and needs no row of its own, as the _EDITOR5 table below shows,
  // so it takes the tug's number.
  EXPECT_EQ(glider.PLANE_I, tug.PLANE_I);

  struct Case {
    const char* level;
    const char* weapon;
    double lifespan;
    int bosses;
  };
  // The bosses divide the lifespan among them: BOSS_UFO has 3000 with the one boss of level 33 and
  // 3000 / 4 = 750 with the four of level 41.
  const Case cases[] = {{"10", "BOSS_MINE", 3600, 1}, {"28", "BOSS_ZEPPELIN", 2250, 1}, {"29", "BOSS_V1", 1500, 1},
                        {"33", "BOSS_UFO", 3000, 1}, {"41", "BOSS_UFO", 750, 4}};
  for (const Case& c : cases) {
    CREATE_LEVEL(game(), c.level);
    EXPECT_EQ(game().BOSS_WEAPON, c.weapon) << c.level;
    EXPECT_EQ(game().DEPLOYEE_MAXLIFE, c.lifespan) << c.level;
    EXPECT_EQ(game().BOSSES_IN_LEVEL, c.bosses) << c.level;
  }
  // One HE_111Z and three HO_IX flown as a test flight: four bosses; in the editor no glider, no boss.
  game().setMissionTable("_EDITOR5", table({rt::makeList({"THE_NETHERLANDS", "clouds1.png", "MIDDAY"}),
                                            row("SPITFIRE", "PLAYER"), row("HE_111Z", "COMPUTER", 0, -900),
                                            row("HO_IX", "COMPUTER", 300), row("HO_IX", "COMPUTER", 600),
                                            row("HO_IX", "COMPUTER", 900)}));
  CREATE_LEVEL(game(), "_EDITOR5");
  // Four bosses again divide 3000. The 3600 of BOSS_MINE would have given 900, so the tug's weapon
  // does not set the figure here.
  EXPECT_EQ(game().DEPLOYEE_MAXLIFE, 750);
  // Four computer rows and the glider that came with the tug; the player is not counted in play.
  EXPECT_EQ(game().ALLPLANES->size(), 5u);
  game().EDITOR_MODE = true;
  CREATE_LEVEL(game(), "_EDITOR5");
  EXPECT_EQ(game().BOSSES_IN_LEVEL, 3);
  EXPECT_EQ(game().ALLPLANES->size(), 5u) << "four and the player's aircraft, which the editor lists with them";
  for (const rt::Value& entry : *game().ALLPLANES) EXPECT_NE(entry.as<FlyingObject>()->LNK, "ME_321");
  EXPECT_TRUE(game().BULLETS->empty());
}

TEST_F(LevelBuild, MusicFollowsTheCampaignStepTheBattleAndTheBosses) {
  struct Case {
    double step;
    bool balloonBattle;
    const char* level;
    const char* music;  // "" for none
    double fromMs;
  };
  // Level 3 stands here three times with different results, so it is the step and the battle flag
  // that decide, not the level. Level 41, with its four bosses, replaces the ordinary piece of
  // step 12.
  const Case cases[] = {{2, false, "3", "", 0},
                        {1, false, "1", "music_manseneradeshat.wav", 0},
                        {12, true, "3", "music_manseneradeshat.wav", 0},
                        {12, false, "3", "music_yourdreamscomealive.wav", 0},
                        {12, false, "41", "music_lordofthesky.wav", 136043}};
  for (const Case& c : cases) {
    game().CINEMATICS_CNT = c.step;
    game().BALLOON_BATTLE = c.balloonBattle;
    // With the cache emptied, a name found in it afterwards was loaded by this build and not by an
    // earlier case.
    game().musicCache.clear();
    CREATE_LEVEL(game(), c.level);
    if (*c.music == 0) {
      EXPECT_FALSE(game().GAME_MUSIC) << c.level;
      EXPECT_TRUE(game().musicCache.empty());
      continue;
    }
    ASSERT_TRUE(game().GAME_MUSIC) << c.music;
    EXPECT_EQ(game().musicCache.count(c.music), 1u) << c.music;
    // Our music is shorter than the offset, so the boss music starts somewhere inside its loop.
    if (c.fromMs == 0) EXPECT_NEAR(game().GAME_MUSIC->position(), 0, 50) << c.music;
    else EXPECT_GT(game().GAME_MUSIC->position(), 50) << c.music;
  }
}

TEST_F(LevelBuild, SceneryStripesAndTints) {
  struct Stripes {
    const char* level;
    bool on;
  };
  // Level 13 comes first so that the two after it also prove that the flag is switched off again.
  for (const Stripes& s : {Stripes{"13", true}, {"26", false}, {"1", false}}) {
    SET_INVASIONSTRIPES(game(), game().missionTable(s.level));
    EXPECT_EQ(game().INVASION_STRIPES, s.on) << s.level;
  }
  // Mission 11 flies its DUNKIRK scenery over the Channel.
  CREATE_LEVEL(game(), "11");
  auto base = std::dynamic_pointer_cast<rt::Shape>(game().BACKGROUND->getChildAt(0));
  ASSERT_TRUE(base);
  const std::string time = game().missionTable("11")->at(0).at(mission::TIME_OF_DAY).toString();
  // A tinted tile is cached under scenery, underscore and time of day; the ground must show the
  // tile of ENGLISH_CHANNEL although the header names DUNKIRK.
  EXPECT_EQ(base->graphics().repeatedBitmapRect()->bitmap, game().tintCache.at("ENGLISH_CHANNEL_" + time));
  EXPECT_EQ(game().BACKGROUND->numChildren(), 3);  // base, strip, edge
  auto layer = std::dynamic_pointer_cast<BackgroundLayer>(game().BACKGROUND);
  ASSERT_TRUE(layer);
  EXPECT_EQ(layer->W, base->graphics().repeatedBitmapRect()->bitmap->width());
  EXPECT_TRUE(layer->POINT && layer->IS_BG);

  struct Tint {
    const char* time;
    double strength;
    int red, green, blue;
  };
  // The colours are changes from a grey of 200. A strength of 0.25 scales the full change and
  // drops the fraction: DUSK's -99 becomes -24.75 and then -24, its -143 becomes -35.
  const Tint tints[] = {{"DAWN", 1, -40, -66, -106}, {"DUSK", 1, -33, -99, -143}, {"NIGHT", 1, -115, -133, -119},
                        {"DAWN", 0.25, -10, -16, -26}, {"DUSK", 0.25, -8, -24, -35}, {"MIDDAY", 1, 0, 0, 0}};
  // Starting from 200 leaves room for the strongest change, -143 down to 57, so no channel runs
  // into 0 and hides an error.
  auto grey = std::make_shared<rt::BitmapData>(1, 1, false, 0xFFC8C8C8);
  for (const Tint& t : tints) {
    std::uint32_t pixel = GET_TIME_BMP(grey, t.time, t.strength)->getPixel32(0, 0);
    EXPECT_EQ(int((pixel >> 16) & 0xFF) - 200, t.red) << t.time << " " << t.strength;
    EXPECT_EQ(int((pixel >> 8) & 0xFF) - 200, t.green) << t.time << " " << t.strength;
    EXPECT_EQ(int(pixel & 0xFF) - 200, t.blue) << t.time << " " << t.strength;
  }
  // MIDDAY hands back the source bitmap itself and not a copy, so drawing on the result would
  // change the source.
  EXPECT_EQ(GET_TIME_BMP(grey, "MIDDAY"), grey);
}

TEST_F(LevelBuild, GoalsComeFromThePlayersAndTheComputersRows) {
  const rt::Value header = rt::makeList({"FRANCE", "clouds1.png", "MIDDAY"});
  struct Case {
    rt::List rows;
    const char* goals;
  };
  // What a row asks for depends on its side and the player's: B17 and LANCASTER together give one
  // PROTECT_BOMBERS, HE_111 gives DESTROY_BOMBERS. Goals stand in the order the rows first bring
  // them, without repeats. The last table has no player row, and there B17 is one to destroy.
  const Case cases[] = {
      {table({header, row("SPITFIRE", "PLAYER"), row("BF109", "COMPUTER"), row("BF109", "COMPUTER")}), "PATROL"},
      {table({header, row("SPITFIRE", "PLAYER"), row("B17", "COMPUTER"), row("LANCASTER", "COMPUTER"),
              row("HE_111", "COMPUTER")}),
       "PROTECT_BOMBERS,DESTROY_BOMBERS"},
      {table({header, row("HE_59", "PLAYER"), row("HURRICANE", "COMPUTER")}), "SURVIVE"},
      {table({header, row("SPITFIRE", "PLAYER"), row("V1", "COMPUTER"), row("JU_52", "COMPUTER"),
              row("DC_3", "COMPUTER")}),
       "DESTROY_FLYING_BOMBS,DESTROY_TRANSPORTERS,PROTECT_TRANSPORTERS"},
      {table({header, row("B17", "COMPUTER"), row("V1", "COMPUTER")}), "DESTROY_BOMBERS,DESTROY_FLYING_BOMBS"},
  };
  for (const Case& c : cases) {
    game().setMissionTable("_EDITOR9", c.rows);
    SET_LEVELGOALS(game(), "_EDITOR9");
    EXPECT_EQ(goals(), c.goals);
  }
  // This result is also the leftover that the build below has to keep.
  SET_LEVELGOALS(game(), "42");
  EXPECT_EQ(goals(), "SURVIVE");
  // A level without computer objects keeps the last goals.
  game().setMissionTable("_EDITOR9", table({header, row("SPITFIRE", "PLAYER"), row("PICKUP_LIFE", "COMPUTER")}));
  CREATE_LEVEL(game(), "_EDITOR9");
  EXPECT_EQ(goals(), "SURVIVE");
}

TEST_F(LevelBuild, TheBalloonBattleFliesFourAircraftInEchelonAmongTwentyFiveBalloons) {
  game().DETECT_LEVEL = true;
  CREATE_BALLOON_BATTLE(game(), "HURRICANE", "SPITFIRE", "P51", "BF109", "", "", "", "", false);
  // A dry run writes the four aircraft only: row 0 is still empty, hence the leading comma, no
  // balloons are added and the aircraft all stand at 0, 10. The second name given is the player's.
  EXPECT_EQ(rt::Value(game().missionTable("_BALLOON")).toString(),
            ",HURRICANE,COMPUTER,0,10,SPITFIRE,PLAYER,0,10,P51,COMPUTER,0,10,BF109,COMPUTER,0,10");
  EXPECT_EQ(game().NEXT_LEVEL_NUMBER, "_BALLOON");
  game().DETECT_LEVEL = false;

  CREATE_BALLOON_BATTLE(game(), "HURRICANE", "SPITFIRE", "P51", "BF109", "", "", "", "", false);
  const rt::List t = game().missionTable("_BALLOON");
  // One header, 25 balloons and four aircraft, so the aircraft begin at row 26.
  ASSERT_EQ(t->size(), 30u);
  EXPECT_EQ(t->at(0).toString(), "THE_NETHERLANDS,clouds1.png,MIDDAY");
  for (std::size_t i = 1; i <= 25; ++i) {
    EXPECT_EQ(t->at(i).at(0), rt::Value("BALLOON"));
    for (int f : {2, 3}) {
      double v = t->at(i).at(f).toNumber();
      EXPECT_TRUE(v >= -1500 && v <= 1500 && v == std::floor(v)) << v;
    }
  }
  EXPECT_TRUE(game().BALLOON_BATTLE);
  EXPECT_EQ(goals(), "PATROL");
  // Each aircraft one width plus 75 px right of the one before it and 75 px further ahead.
  double x = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    const rt::Value r = t->at(26 + i);
    EXPECT_EQ(r.at(2).toNumber(), x) << i;
    EXPECT_EQ(r.at(3).toNumber(), 3500 - 75.0 * double(i)) << i;
    // The player, at i = 1, is not in ALLPLANES, so the rivals close up behind the 25 balloons: i
    // = 0, 2 and 3 are entries 25, 26 and 27.
    FlyingObject* built = i == 1 ? game().PLAYER.get() : &listed(25 + (i > 1 ? i - 1 : 0));
    EXPECT_EQ(built->LNK, r.at(0).toString());
    // The step uses the width of the aircraft as built: widths of 60 and 50 put the first three at
    // 0, 135 and 260.
    x += built->width() + 75;
  }
  // The balloons fly for the other side, the rivals for the player's.
  EXPECT_EQ(listed(0).ALIGNMENT, "AXIS");
  EXPECT_EQ(listed(26).ALIGNMENT, "ALLIE");  // P51
  EXPECT_EQ(listed(27).ALIGNMENT, "ALLIE");  // BF109, on the player's side here
}

TEST_F(LevelBuild, EditorTablesFromTheSaveAreCheckedRowByRow) {
  // Skipped rows take no place under the limit: the player in row 1 and the aircraft in rows 4 and
  // 5 fill the three, and row 6 is one too many.
  game().MAX_AIRPLANES = 3;
  log().clear();
  game().setMissionTable("_EDITOR6", table({rt::makeList({"ATLANTIS", "clouds1.png", "TEATIME"}),
                                            row("SPITFIRE", "PLAYER"), row("NO_SUCH_PLANE", "COMPUTER"),
                                            rt::makeList({"BF109", "COMPUTER", "far", 0}), row("BF109", "COMPUTER"),
                                            row("BF109", "COMPUTER"), row("BF109", "COMPUTER")}));
  CREATE_LEVEL(game(), "_EDITOR6");
  EXPECT_EQ(game().ALLPLANES->size(), 2u);  // three rows in all, the player's included
  EXPECT_TRUE(game().PLAYER);
  EXPECT_EQ(game().missionTable("_EDITOR6")->size(), 7u);  // the saved table is left as it was
  for (const char* line : {"unknown scenery \"ATLANTIS\" replaced by THE_NETHERLANDS",
                           "unknown time of day \"TEATIME\" replaced by MIDDAY", "row 2 skipped: no aircraft",
                           "row 3 skipped: no position", "row 6 skipped: more than 3 aircraft"})
    EXPECT_NE(log().find(line), std::string::npos) << line << "\n" << log();
  // SetUp does not restore this limit, so it is put back here. The checks above are all EXPECTs,
  // which do not leave the test early.
  game().MAX_AIRPLANES = 47;
}

}  // namespace
}  // namespace skyrend
