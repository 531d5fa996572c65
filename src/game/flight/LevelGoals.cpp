/*
 * Works out what a level asks of the player and prepares some special missions. Goals are drawn
 * from the stored mission table by matching each aircraft's type and alignment with the player's.
 * The balloon battle writes a generated table under _BALLOON and hands it to CREATE_LEVEL, so it
 * passes through the ordinary level build. The skip button tears the tutorial down and moves the
 * campaign on, and the boss settings feed the level build's calculation of boss life.
 */
#include "game/flight/LevelGoals.h"

#include <array>
#include <string>

#include "game/GameRoot.h"
#include "game/Routines.h"
#include "game/assets/ObjectManager.h"
#include "game/flight/FlyingObject.h"
#include "game/flight/PlaneBuild.h"
#include "game/stage/StageFit.h"
#include "game/tables/Airplanes.h"
#include "game/tables/Missions.h"
#include "game/util/Geometry.h"
#include "rt/display/Bitmap.h"
#include "rt/display/Sprite.h"
#include "rt/event/MouseEvent.h"

namespace skyrend {

namespace {

// A record that is empty or too short yields empty text, so callers need no length check of their
// own.
std::string recordText(const rt::List& record, int field) {
  return record->size() > std::size_t(field) ? (*record)[field].toString() : "";
}

void addGoal(GameRoot& g, const std::string& goal) {
  if (!in_array(goal, g.LEVELGOALS)) g.LEVELGOALS->push_back(goal);
}

// Types without a role return empty text and so produce no goal. V counts only when the caller
// allows it, which it does for aircraft not on the player's side.
std::string roleName(std::string_view type, bool withFlyingBombs) {
  if (type == "B") return "BOMBERS";
  if (type == "D") return "DIVE_BOMBERS";
  if (type == "T") return "TRANSPORTERS";
  if (type == "P") return "TORPEDO_FIGHTERS";
  if (type == "V" && withFlyingBombs) return "FLYING_BOMBS";
  return "";
}

constexpr int kBalloons = 25;
constexpr double kEchelon = 75;

}  // namespace

// Two passes, because the player's side must be known before other aircraft can be judged, and
// because a SURVIVE goal rules out all others. For an ALLIE player of type F, three AXIS aircraft
// of type B and one ALLIE of type T give DESTROY_BOMBERS once and PROTECT_TRANSPORTERS.
void SET_LEVELGOALS(GameRoot& g, std::string_view levelId) {
  g.LEVELGOALS = rt::makeList();
  const rt::List table = g.missionTable(levelId);
  if (!table) return;
  std::optional<std::string> playerSide;
  for (std::size_t i = 1; i < table->size(); ++i) {
    const rt::Value& row = (*table)[i];
    if (row.at(mission::CONTROLLER) != rt::Value("PLAYER")) continue;
    const rt::List record = GET_PLANERECORD(g, row.at(mission::LNK).toString());
    playerSide = recordText(record, aircraft::ALIGNMENT);
    if (recordText(record, aircraft::TYPE) != "F") g.LEVELGOALS->push_back("SURVIVE");
  }
  if (g.LEVELGOALS->empty()) {
    for (std::size_t i = 1; i < table->size(); ++i) {
      const rt::Value& row = (*table)[i];
      if (row.at(mission::CONTROLLER) != rt::Value("COMPUTER")) continue;
      const rt::List record = GET_PLANERECORD(g, row.at(mission::LNK).toString());
      const std::string type = recordText(record, aircraft::TYPE);
      // With no player side, or no alignment in the record, the aircraft counts as not own and its
      // goal becomes DESTROY.
      const bool own = playerSide && record->size() > aircraft::ALIGNMENT && recordText(record, aircraft::ALIGNMENT) == *playerSide;
      const std::string role = roleName(type, !own);
      if (!role.empty()) addGoal(g, (own ? "PROTECT_" : "DESTROY_") + role);
    }
  }
  // Once a table was found, the list therefore never stays empty.
  if (g.LEVELGOALS->empty()) g.LEVELGOALS->push_back("PATROL");
}

void CREATE_BALLOON_BATTLE(GameRoot& g, std::string_view aircraft1, std::string_view playerAircraft,
                           std::string_view aircraft3, std::string_view aircraft4, std::string_view location,
                           std::string_view weather, std::string_view timeOfDay, std::string_view story, bool withStory) {
  const std::array<std::pair<std::string_view, const char*>, 4> crews = {
      {{aircraft1, "COMPUTER"}, {playerAircraft, "PLAYER"}, {aircraft3, "COMPUTER"}, {aircraft4, "COMPUTER"}}};
  // In this mode the table gets only the location and the four aircraft, all at the same spot. No
  // balloons are placed, no aircraft are built and CREATE_LEVEL is not called.
  if (g.DETECT_LEVEL) {
    auto table = rt::makeList({rt::makeList({location})});
    for (auto [lnk, controller] : crews) table->push_back(rt::makeList({lnk, controller, 0, 10}));
    g.setMissionTable("_BALLOON", table);
    g.NEXT_LEVEL_NUMBER = "_BALLOON";
    return;
  }
  const rt::List fallback = defaultMissionHeader();
  auto orDefault = [&](std::string_view given, int field) {
    return given.empty() ? fallback->at(std::size_t(field)) : rt::Value(given);
  };
  g.set("STORY_BALLOON", story.empty() ? rt::Value("") : rt::Value(story));
  auto table = rt::makeList({rt::makeList({orDefault(location, mission::LOCATION), orDefault(weather, mission::WEATHER),
                                           orDefault(timeOfDay, mission::TIME_OF_DAY)})});
  for (int i = 0; i < kBalloons; ++i) {
    // Both coordinates fall between -1500 and 1500, so the balloons are scattered around the
    // origin while the aircraft start near y = 3500.
    double x = 1500 - randRange(g.random(), 0, 3000);
    double y = 1500 - randRange(g.random(), 0, 3000);
    table->push_back(rt::makeList({"BALLOON", "COMPUTER", x, y}));
  }
  // Each aircraft one object width plus 75 px right of the one before and 75 px further ahead.
  double x = 0;
  for (std::size_t i = 0; i < crews.size(); ++i) {
    auto [lnk, controller] = crews[i];
    table->push_back(rt::makeList({lnk, controller, x, 3500 - kEchelon * double(i)}));
    // The aircraft is created just to measure its width, and the last one is not needed for that.
    // With widths of 100 the x values are 0, 175, 350 and 525, and y runs 3500, 3425, 3350, 3275.
    if (i + 1 < crews.size()) x += CREATE_PLANE(g, lnk, g.PLANE_INGAME_SCALE)->width() + kEchelon;
  }
  g.setMissionTable("_BALLOON", table);
  // Must be set before CREATE_LEVEL, which reads it when giving out sides and choosing the music.
  g.BALLOON_BATTLE = true;
  CREATE_LEVEL(g, "_BALLOON", withStory);
}

void CREATE_LEVEL_SKIP_TUTORIAL(GameRoot& g) {
  auto button = std::make_shared<rt::Sprite>();
  auto picture = std::make_shared<rt::Bitmap>(g.SKIP_TUTORIAL_BUTTON);
  picture->setSmoothing(true);
  picture->setWidth(52);
  picture->setHeight(52);
  button->addChild(picture);
  button->setName("SKIPTUT_BUTTON");
  if (g.RADAR) {
    // 62 is the picture's width of 52 plus a gap of 10 before the radar's x. Without a radar the
    // button keeps its initial position.
    button->setX(g.RADAR->x() - 62);
    button->setY(g.RADAR->y());
  }
  button->setButtonMode(true);
  // The handlers keep a bare pointer, so the GameRoot has to outlive the button.
  GameRoot* game = &g;
  OBJECTMAN_ADDLISTENER(*button, rt::MouseEvent::CLICK, rt::Handler([game](rt::Event& e) { CREATE_LEVEL_SKIP(*game, e); }));
  OBJECTMAN_ADDLISTENER(*button, rt::MouseEvent::ROLL_OVER, rt::Handler([game](rt::Event& e) { BACKBUTTON_ROO(*game, e); }));
  OBJECTMAN_ADDLISTENER(*button, rt::MouseEvent::ROLL_OUT, rt::Handler([game](rt::Event& e) { BACKBUTTON_ROU(*game, e); }));
  g.SKIPTUT_BUTTON = button;
  if (g.HUD) g.HUD->addChild(button);
}

void CREATE_LEVEL_SKIP(GameRoot& g, rt::Event&) {
  GameRoot* game = &g;
  // Teardown and the next campaign step sit in the fade's callback instead of running at once.
  // CINEMATICS_CNT is set before CINEMATICS is called, and CONTAINER is looked up again for the
  // second fade, so that it acts on the container current at that moment.
  CINEMATICS_BLACK_FADE(g, "IN", g.CONTAINER.get(), [game] {
    DESTROY_ALL(*game);
    game->CINEMATICS_CNT = 3;
    CINEMATICS(*game);
    CINEMATICS_BLACK_FADE(*game, "OUT", game->CONTAINER.get(), nullptr);
  });
}

void SET_STAGE_QUALITY(GameRoot& g) { SET_QUALITY(g); }

void BOSS_SETTINGS(GameRoot& g, std::string_view levelId) {
  struct Boss {
    std::string_view level, weapon;
    double deployTime, maxDeploys;
  };
  static constexpr Boss kBosses[] = {{"10", "BOSS_MINE", 90, 40}, {"28", "BOSS_ZEPPELIN", 150, 15}, {"29", "BOSS_V1", 75, 20}};
  // Levels not listed get these values. All three settings are written on every call, so nothing
  // is left over from the level before.
  Boss chosen{"", "BOSS_UFO", 150, 20};
  for (const Boss& b : kBosses)
    if (b.level == levelId) chosen = b;
  g.BOSS_WEAPON = std::string(chosen.weapon);
  g.DEPLOY_TIME = chosen.deployTime;
  g.MAX_DEPLOYS = chosen.maxDeploys;
}

}  // namespace skyrend
