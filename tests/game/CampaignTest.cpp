/*
 * Checks the campaign's sixty steps twice over: as data, against a written copy of the script, and
 * as the routines in CINEMATS that carry the steps out. CINEMATICS_CNT is the position, a
 * zero-based index into both. With DETECT_LEVEL set a routine makes a dry run: it notes its
 * mission in NEXT_LEVEL_NUMBER and opens nothing. The searches for the next mission and for
 * balloon and boss steps are checked to switch that flag off again, since a flag left on would
 * keep later steps from playing.
 */
#include "game/tables/Campaign.h"

#include "game/Routines.h"

#include "GameFixture.h"
#include "game/tables/Airplanes.h"
#include "game/tables/Missions.h"
#include "game/tables/Stories.h"

#include <optional>
#include <string>
#include <string_view>

namespace skyrend {
namespace {

class Campaign : public GameFixture {
 protected:
  // Uses the game root made by the base fixture's constructor and fills the tables before each
  // test body.
  Campaign() {
    BUILD_AIRPLANES(*g);
    BUILD_MISSIONS(*g);
    BUILD_CINEMATS(*g);
  }
};

// The script as the campaign plays it: date|place|month, mission|id|with story|after-mission mode,
// video|clip, balloon|four aircraft (computer, player, computer, computer)|location|weather|time|
// the story's speaker, bonus, end.
constexpr std::string_view kShippedScript =
      "date|THE NETHERLANDS|MAY 1940\n"
      "mission|1|true|NOSTATS\n"
      "mission|38|true|\n"
      "video|netherlands\n"
      "mission|3|true|NOSTATS\n"
      "mission|4|true|\n"
      "mission|2|true|\n"
      "mission|6|false|\n"
      "mission|7|true|\n"
      "mission|10|true|\n"
      "date|THE ARDENNES, BELGIUM|MAY 1940\n"
      "mission|26|true|\n"
      "mission|27|true|\n"
      "mission|43|true|\n"
      "balloon|MS_406|BF109|MS_406|MS_406|THE_ARDENNES|clouds2.png|DAWN|<BASE_1>\n"
      "video|dunkirk\n"
      "date|DUNKIRK, FRANCE|JUNE 1940\n"
      "mission|12|true|\n"
      "mission|14|true|\n"
      "mission|16|false|\n"
      "mission|28|false|\n"
      "video|britain\n"
      "date|ENGLISH CHANNEL|AUGUST 1940\n"
      "mission|18|false|\n"
      "mission|42|true|\n"
      "date|ENGLISH COAST|SEPTEMBER 1940\n"
      "mission|20|false|\n"
      "mission|25|true|\n"
      "mission|21|true|\n"
      "balloon|HURRICANE|BEAUFIGHTER|HURRICANE|SPITFIRE|ENGLISH_COAST|clouds3.png|MIDDAY|<SPITFIRE>\n"
      "mission|24|true|\n"
      "video|britain2\n"
      "mission|29|true|\n"
      "date|NORMANDY, FRANCE, D-DAY|JUNE 1944\n"
      "mission|47|true|\n"
      "video|normandy\n"
      "mission|23|true|NOSTATS\n"
      "mission|13|true|\n"
      "mission|17|true|\n"
      "date|FRANCE|JULY 1944\n"
      "mission|30|true|NOSTATS\n"
      "mission|31|true|\n"
      "mission|48|true|\n"
      "mission|33|true|\n"
      "date|ENGLAND|OCTOBER 1944\n"
      "mission|34|true|NOSTATS\n"
      "mission|35|true|\n"
      "video|ardennes\n"
      "date|THE ARDENNES, BELGIUM|JANUARY 1945\n"
      "mission|36|true|\n"
      "mission|37|true|\n"
      "date|GERMANY|APRIL 1945\n"
      "mission|8|true|\n"
      "mission|39|true|\n"
      "mission|40|true|\n"
      "mission|41|true|\n"
      "date|EUROPE|MAY 1945\n"
      "video|free\n"
      "bonus\n"
      "end\n";

// Turns a step into one line of the script above, without its newline. An empty mode still leaves
// its bar, as in "mission|38|true|".
std::string describe(const campaign::Step& step) {
  using campaign::StepKind;
  switch (step.kind) {
    case StepKind::Date: return "date|" + std::string(step.first) + "|" + std::string(step.second);
    case StepKind::Mission:
      return "mission|" + std::string(step.first) + (step.withStory ? "|true|" : "|false|") + std::string(step.second);
    case StepKind::Video: return "video|" + std::string(step.first);
    case StepKind::BalloonBattle: {
      // The battle pointer is followed for this kind alone; the other kinds never touch it.
      const auto& b = *step.battle;
      std::string text = "balloon";
      for (auto lnk : b.aircraft) text += "|" + std::string(lnk);
      std::string_view story = stories::balloonStory(b.story, false);
      // Keeps just the speaker's tag, such as "<BASE_1>". If a story had no '>', find would give
      // npos, and npos + 1 wraps to 0, so the field would be empty and the comparison would fail.
      return text + "|" + std::string(b.location) + "|" + std::string(b.weather) + "|" + std::string(b.timeOfDay) + "|" +
             std::string(story.substr(0, story.find('>') + 1));
    }
    case StepKind::BonusAircraft: return "bonus";
    case StepKind::CampaignEnd: return "end";
  }
  return "";
}

TEST_F(Campaign, EveryStepHasTheShippedKindAndArguments) {
  auto steps = campaign::script();
  std::size_t index = 0;
  // Each pass takes the text up to the next newline, so the last line needs its newline too or it
  // would go unread.
  for (std::size_t from = 0, end; (end = kShippedScript.find('\n', from)) != std::string_view::npos; from = end + 1, ++index) {
    // Stops before reading past the table when the text is longer; the count after the loop
    // catches a table that is longer than the text.
    ASSERT_LT(index, steps.size());
    EXPECT_EQ(describe(steps[index]), kShippedScript.substr(from, end - from)) << "step " << index;
    if (steps[index].kind == campaign::StepKind::Video) {
      EXPECT_TRUE(stories::narration(steps[index].first)) << steps[index].first;
    }
  }
  EXPECT_EQ(index, steps.size());
}

// Pairs routine i with table entry i. Missions must note their id, balloon battles "_BALLOON", and
// the other kinds nothing.
TEST_F(Campaign, EachRoutineRunsItsOwnStep) {
  ASSERT_EQ(g->CINEMATS->size(), campaign::script().size());
  g->DETECT_LEVEL = true;
  for (std::size_t i = 0; i < g->CINEMATS->size(); ++i) {
    const auto& step = campaign::script()[i];
    // Cleared each time, or a date or video step would seem to have noted the mission before it.
    g->NEXT_LEVEL_NUMBER.reset();
    g->CINEMATS->at(i).asFn()({});
    std::optional<std::string> expected;
    if (step.kind == campaign::StepKind::Mission) expected = std::string(step.first);
    if (step.kind == campaign::StepKind::BalloonBattle) expected = "_BALLOON";
    EXPECT_EQ(g->NEXT_LEVEL_NUMBER, expected) << "step " << i;
  }
}

// The flag is flipped after the build, so a routine that read it while running would choose the
// text for the wrong steering mode.
TEST_F(Campaign, TheBalloonStoryFollowsTheSteeringModeWhenTheScriptWasBuilt) {
  for (bool tilt : {true, false}) {
    g->ACCELEROMETER_SUPPORTED = tilt;
    BUILD_CINEMATS(*g);
    g->ACCELEROMETER_SUPPORTED = !tilt;
    g->CINEMATICS_CNT = 29;
    g->CINEMATS->at(29).asFn()({});
    EXPECT_TRUE(g->BALLOON_BATTLE);
    EXPECT_EQ(g->get("STORY_BALLOON"), rt::Value(stories::balloonStory(2, tilt))) << tilt;
  }
}

TEST_F(Campaign, HasSixtySteps) { EXPECT_EQ(g->CINEMATS->size(), std::size_t(campaign::kSteps)); }

// The boss list holds pairs of step index and flag. Its text runs nested lists together, so the
// size of 5 and the list check tell pairs from ten loose values.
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
  // The search begins at the position itself: 1 gives "1", and 0, a date, gives "1" as well. From
  // 15 it passes a video and a date to reach mission 12 at step 17. Beyond 55 no mission is left
  // and the result is empty.
  const Case cases[] = {{0, "1"}, {1, "1"}, {3, "3"}, {13, "43"}, {14, "_BALLOON"}, {15, "12"},
                        {21, "18"}, {55, "41"}, {56, rt::Value()}, {59, rt::Value()}};
  for (const auto& c : cases) {
    g->CINEMATICS_CNT = c.position;
    EXPECT_EQ(GET_NEXT_LEVEL(*g), c.next) << c.position;
    EXPECT_EQ(g->CINEMATICS_CNT, c.position);
    EXPECT_FALSE(g->DETECT_LEVEL);
  }
}

// The forty are 38 missions and two balloon battles. The run includes the bonus step at 58 and the
// end step at 59, yet the unlock list stays as it was and no title opens.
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

// Even a dry run fills in the "_BALLOON" mission table and sets the campaign mark, so looking
// ahead at a balloon step does write to the game.
TEST_F(Campaign, TheBalloonStepLeavesItsMarkerAndTheStandByTable) {
  g->CINEMATICS_CNT = 29;
  EXPECT_EQ(GET_NEXT_LEVEL(*g), rt::Value("_BALLOON"));
  EXPECT_TRUE(g->BALLOON_BATTLE_CAMPAIGN);
  // The location comes first, then four entries per aircraft; the player has the second one.
  EXPECT_EQ(rt::Value(g->missionTable("_BALLOON")).toString(),
            "ENGLISH_COAST,HURRICANE,COMPUTER,0,10,BEAUFIGHTER,PLAYER,0,10,HURRICANE,COMPUTER,0,10,SPITFIRE,COMPUTER,0,10");
  // The first row holds the location alone; the step's weather and time of day are not in it.
  EXPECT_EQ(g->missionTable("_BALLOON")->at(0).asList()->size(), 1u);
}

// DETECT_LEVEL is not set here, so step 36, mission 23 with NOSTATS, really builds its level. The
// position stays at 36: running a step does not advance it.
TEST_F(Campaign, StepsGiveTheirArgumentsToTheLevelBuild) {
  g->CINEMATICS_CNT = 36;
  g->CINEMATS->at(36).asFn()({});
  EXPECT_EQ(g->CURRENT_LEVEL, "23");
  EXPECT_EQ(g->POST_MISSION, "NOSTATS");
  EXPECT_EQ(g->CINEMATICS_CNT, 36);
}

// The position stays at 59, neither going back to 0 nor running past the end of the table.
TEST_F(Campaign, TheLastStepOpensTheTitleAndKeepsThePosition) {
  g->CINEMATICS_CNT = 59;
  g->CINEMATS->at(59).asFn()({});
  EXPECT_TRUE(g->CONTAINER);
  EXPECT_TRUE(g->CONTAINER2);
  EXPECT_EQ(g->CINEMATICS_CNT, 59);
}

}  // namespace
}  // namespace skyrend
