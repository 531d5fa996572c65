/*
 * Builds a playable level from a mission table, whose row 0 is the header and whose further rows
 * are aircraft, balloons or pickups. CREATE_LEVEL picks the table, resets the per-level state in
 * GameRoot, makes empty layers and fills them row by row; then come goals, background, clouds,
 * HUD, stage handlers and music. The order matters, since the steps pass their results on through
 * GameRoot. With DETECT_LEVEL set, only the level id is noted and nothing is built.
 */
#include "game/flight/LevelBuild.h"

#include <cmath>
#include <optional>
#include <string>

#include "game/GameRoot.h"
#include "game/Routines.h"
#include "game/assets/ObjectManager.h"
#include "game/boot/HostLink.h"
#include "game/flight/BackgroundLayers.h"
#include "game/flight/Bosses.h"
#include "game/flight/BulletPool.h"
#include "game/flight/FlyingObject.h"
#include "game/flight/Hud.h"
#include "game/flight/LevelGoals.h"
#include "game/flight/MissionBanner.h"
#include "game/flight/SoundMix.h"
#include "game/flight/MainLoop.h"
#include "game/flight/PlaneBuild.h"
#include "game/flight/RandomPickups.h"
#include "game/library/Catalogue.h"
#include "game/sound/Sound.h"
#include "game/stage/StageFit.h"
#include "game/tables/Airplanes.h"
#include "game/tables/Missions.h"
#include "game/util/Geometry.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"

namespace skyrend {

namespace {

using Side = std::optional<std::string>;

std::string upper(std::string text) {
  // toupper is undefined for negative values, which a plain char can hold, hence the cast to
  // unsigned char.
  for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The two sides from the aircraft of the player rows; the last one decides.
struct Sides {
  Side enemy, own;
};

// Without a PLAYER row both sides stay unset. A player aircraft whose record has no alignment
// field counts as AXIS, because only an explicit ALLIE makes the test true.
Sides sidesOf(const GameRoot& g, const rt::List& table) {
  Sides sides;
  for (std::size_t i = 1; i < table->size(); ++i) {
    const rt::Value& row = (*table)[i];
    if (row.at(mission::CONTROLLER) != rt::Value("PLAYER")) continue;
    bool allie = GET_PLANERECORD(g, row.at(mission::LNK).toString())->size() > aircraft::ALIGNMENT &&
                 GET_PLANERECORD(g, row.at(mission::LNK).toString())->at(aircraft::ALIGNMENT) == rt::Value("ALLIE");
    sides = allie ? Sides{"AXIS", "ALLIE"} : Sides{"ALLIE", "AXIS"};
  }
  return sides;
}

std::shared_ptr<rt::Sprite> newLayer() { return std::make_shared<rt::Sprite>(); }

// Must run before the rows are built: it replaces the lists that buildRows fills, and BULLETS as
// well, so anything put into them earlier would be lost.
void resetLevelState(GameRoot& g, std::string_view levelId) {
  g.TELL_STORY = true;
  g.TEMP_NO_GUNS = 10;
  g.PAUSE = false;
  g.STORY_I = 0;
  g.CHUNK = "";
  g.CURRENT_LEVEL = std::string(levelId);
  g.RED_FLASH_SET = false;
  g.SHAKE_CNT = 0;
  g.RADARLENGTH = 0;
  g.DO_SHAKE_LITTLE = false;
  g.SKIPTUT_BUTTON.reset();
  for (rt::List* list : {&g.ALLPLANES, &g.PICKUPS, &g.PICKUPS_FX, &g.PLANE_PARTS, &g.PARACHUTES})
    if (*list) CLEAR_ARRAY(*list);
  START_SOUND_MIX(g);
  for (rt::List* list : {&g.ALLPLANES, &g.PICKUPS, &g.PICKUPS_FX, &g.PLANE_PARTS, &g.PARACHUTES, &g.BULLETS, &g.SMOKES,
                         &g.EXPLOSIONS, &g.FIRES, &g.RUBBLES})
    *list = rt::makeList();
  g.SET_CROSSHAIR = false;
  for (int i = 1; i <= 5; ++i) g.set("POWERUP" + std::to_string(i) + "_BOUGHT", false);
}

// The new layers are not joined here. CREATE_LEVEL hangs STAGE into CONTAINER, and CONTAINER into
// the root, once the rows are built.
void makeLayers(GameRoot& g) {
  if (g.CONTAINER) OBJECTMAN_REMOVE(g.CONTAINER);
  g.CONTAINER = newLayer();
  g.STAGE = newLayer();
  g.CRSHAIR = newLayer();
  g.HUD = newLayer();
  g.STAGE->setProperty("ORGX", 0);
  g.STAGE->setProperty("ORGY", 0);
  g.STAGE->setX(0);
  g.STAGE->setY(0);
}

void place(GameRoot& g, FlyingObject& object, const rt::Value& row) {
  object.setX(row.at(mission::X).toNumber());
  object.setY(row.at(mission::Y).toNumber());
  g.STAGE->addChild(object.self());
}

// An HE_111Z outside the editor tows an ME_321 glider directly behind it.
void addTowedGlider(GameRoot& g, const std::shared_ptr<FlyingObject>& tug) {
  auto glider = CREATE_PLANE(g, "ME_321", g.PLANE_INGAME_SCALE, false);
  tug->GIGANT = glider;
  tug->SLOWER = tug->MAXSPEED * 0.1;
  glider->ZWILLING = tug;
  // MAXSPEED less SLOWER comes to the same value for both aircraft, 90 percent of the tug's
  // maximum. With a tug at 10 and a glider at 12, SLOWER is 1 and 3, and both end at 9.
  glider->SLOWER = glider->MAXSPEED - tug->MAXSPEED * 0.9;
  // Tug height plus half the glider's height: 100 and 80 give 140.
  glider->TOWINGDISTANCE = std::floor(tug->height() + glider->height() * 0.5);
  glider->CUSTOM_CONTROL = customControl(g, BOSS_TOWED);
  auto nose = std::make_shared<rt::Sprite>();
  nose->setY(-std::floor(glider->height() * 0.45));
  glider->addChild(nose);
  glider->NOSE = nose;
  glider->setX(tug->x());
  glider->setY(tug->y() + glider->TOWINGDISTANCE);
  // The tug must already be a child of STAGE, as its index decides where the glider goes: directly
  // above it in drawing order.
  g.STAGE->addChildAt(glider, g.STAGE->getChildIndex(tug.get()) + 1);
  g.ALLPLANES->push_back(rt::Value(glider));
}

// Builds rows 1 to n in table order and returns the number of bosses.
int buildRows(GameRoot& g, const rt::List& table) {
  const Sides sides = sidesOf(g, table);
  int bosses = 0;
  for (std::size_t i = 1; i < table->size(); ++i) {
    const rt::Value& row = (*table)[i];
    const std::optional<std::string> damage = row.isList() ? startDamage(row.asList()) : std::nullopt;
    // Both flags are written again for each row before its aircraft is created, so damage does not
    // carry over to the next row. A towed glider is created under the flags of its tug.
    g.PLANE_IS_DAMAGED_AT_START = damage == "DAMAGED";
    g.PLANE_IS_HEAVILY_DAMAGED_AT_START = damage == "HEAVYDAMAGED";
    const std::string lnk = row.at(mission::LNK).toString();
    if (row.at(mission::CONTROLLER) == rt::Value("PLAYER")) {
      g.PLAYER = CREATE_PLANE(g, lnk, g.PLANE_INGAME_SCALE, true);
      place(g, *g.PLAYER, row);
      // The player's counters continue from the totals held in GameRoot instead of starting at
      // zero.
      g.PLAYER->SHOTS_FIRED = int(g.PLAYER_SHOTS_FIRED);
      g.PLAYER->SHOTS_HIT = int(g.PLAYER_SHOTS_HIT);
      g.PLAYER->PLANES_DOWNED = int(g.PLAYER_PLANES_DOWNED);
      continue;
    }
    g.PLANE_I += 1;
    // Balloons take the side opposing the player. In a balloon battle every other computer row
    // joins the player's side, whatever its aircraft's own alignment. The side is unset only when
    // the table has no PLAYER row.
    const Side side = lnk == "BALLOON" ? sides.enemy : g.BALLOON_BATTLE ? sides.own : Side("");
    auto object = CREATE_PLANE(g, lnk, g.PLANE_INGAME_SCALE, false,
                               side ? std::optional<std::string_view>(*side) : std::nullopt);
    place(g, *object, row);
    (lnk.starts_with("PICKUP") ? g.PICKUPS : g.ALLPLANES)->push_back(rt::Value(object));
    // An HE_111Z counts as a boss only outside the editor, whereas an HO_IX counts in both cases.
    if (object->LNK == "HO_IX" || (object->LNK == "HE_111Z" && !g.EDITOR_MODE)) ++bosses;
    if (object->LNK == "HE_111Z" && !g.EDITOR_MODE) addTowedGlider(g, object);
  }
  return bosses;
}

bool knownPicture(std::string_view id) { return library::Catalogue::instance().kindOf(id) == library::AssetKind::Picture; }

bool knownScenery(std::string_view id) {
  return id == "THE_NETHERLANDS" || id == "DUNKIRK" || id == "ENGLISH_COAST" || id == "NORMANDY" || knownPicture(id);
}

bool knownTime(std::string_view time) { return time == "DAWN" || time == "MIDDAY" || time == "DUSK" || time == "NIGHT"; }

}  // namespace

// Built-in tables come back as the same list. For an editor table a new list is returned and the
// stored one is left as it was; header fields after the first three are copied unchecked.
rt::List checkedMissionTable(GameRoot& g, std::string_view levelId, const rt::List& table) {
  if (!levelId.starts_with("_EDITOR")) return table;
  const std::string where = "level " + std::string(levelId) + ": ";
  rt::List fallback = defaultMissionHeader();
  rt::List header = table->empty() || !(*table)[0].isList() ? rt::makeList() : (*table)[0].asList();
  rt::List checkedHeader = rt::makeList();
  const char* names[] = {"scenery", "clouds", "time of day"};
  for (int f = 0; f < 3; ++f) {
    rt::Value value = header->size() > std::size_t(f) ? (*header)[f] : rt::Value();
    const std::string text = value.isString() ? value.asString() : "";
    bool known = f == 0 ? knownScenery(text) : f == 1 ? knownPicture(text) : knownTime(text);
    if (!known) {
      GAME_LOG(g, where + "unknown " + names[f] + " \"" + value.toString() + "\" replaced by " + (*fallback)[f].toString());
      value = (*fallback)[f];
    }
    checkedHeader->push_back(value);
  }
  for (std::size_t f = 3; f < header->size(); ++f) checkedHeader->push_back((*header)[f]);
  rt::List checked = rt::makeList({checkedHeader});
  // A negative MAX_AIRPLANES becomes 0 before the conversion to an unsigned type, where it would
  // otherwise not fit.
  const std::size_t limit = std::size_t(std::max(0.0, g.MAX_AIRPLANES));
  for (std::size_t i = 1; i < table->size(); ++i) {
    const rt::Value& row = (*table)[i];
    const std::string lnk = row.at(mission::LNK).toString();
    const double x = row.at(mission::X).toNumber(), y = row.at(mission::Y).toNumber();
    if (!row.isList() || GET_PLANERECORD(g, lnk)->empty()) {
      GAME_LOG(g, where + "row " + std::to_string(i) + " skipped: no aircraft \"" + lnk + "\"");
    } else if (!std::isfinite(x) || !std::isfinite(y)) {
      GAME_LOG(g, where + "row " + std::to_string(i) + " skipped: no position");
    } else if (checked->size() - 1 >= limit) {
      GAME_LOG(g, where + "row " + std::to_string(i) + " skipped: more than " + std::to_string(limit) + " aircraft");
    } else {
      checked->push_back(row);
    }
  }
  return checked;
}

void CREATE_LEVEL(GameRoot& g, std::string_view levelId, bool withStory, std::string_view postMission) {
  if (g.DETECT_LEVEL) {
    g.NEXT_LEVEL_NUMBER = std::string(levelId);
    return;
  }
  g.END_LEVEL_WHEN_STORYTELLER_CLOSES = false;
  OBJECTMAN_CLEAN_GARBAGE();
  g.bShowAdOnLoop = true;
  SET_QUALITY(g, "BEST");
  if (g.MUTE_SOUND.truthy() && !g.SOUND_STAY_MUTED) MUTE_GAME(g);
  g.POST_MISSION = std::string(postMission);
  g.MISSION_MESSAGE = "";
  rt::List stored = g.missionTable(levelId);
  // An unknown level gets a table with just the default header, stored so that later lookups by id
  // find it too. Such a level has no aircraft.
  if (!stored) {
    stored = rt::makeList({defaultMissionHeader()});
    g.setMissionTable(levelId, stored);
  }
  const rt::List table = checkedMissionTable(g, levelId, stored);
  const rt::Value story = g.story(levelId);
  g.STORY = story.truthy() ? story.toString() : "";
  // Without a story text there is nothing to wait for, so GAMEPLAY starts as true below, unless
  // the editor turns it off.
  if (!story.truthy()) withStory = false;
  const rt::Value header = (*table)[0];
  if (header.asList()->size() > mission::MISSION_MESSAGE) g.MISSION_MESSAGE = header.at(mission::MISSION_MESSAGE).toString();
  g.GAMEPLAY = !withStory;
  // Sets DEPLOY_TIME and MAX_DEPLOYS, which the boss life further down is computed from.
  BOSS_SETTINGS(g, levelId);
  const std::string location = header.at(mission::LOCATION).toString();
  const std::string weather = header.at(mission::WEATHER).toString();
  const std::string timeOfDay = header.at(mission::TIME_OF_DAY).toString();
  SHOW_MISSION_INFO(g, true, location, weather);
  if (g.EDITOR_MODE) g.GAMEPLAY = false;
  g.CREDITS_BACKUP = g.CREDITS;
  SET_INVASIONSTRIPES(g, table);
  resetLevelState(g, levelId);
  makeLayers(g);
  if (!g.EDITOR_MODE) createBulletPool(g, 1500);
  g.SHAKE_COUNT = 0;
  g.BALLOON_BATTLE_FAILED = false;
  g.LEVELGOALS_LEVELSTATS = rt::makeList();
  const int bosses = buildRows(g, table);
  // The total deploy time is shared among the bosses: 90 x 40 gives 3600 for one boss and 1800
  // each for two. The test also prevents a division by zero.
  if (bosses > 0) g.DEPLOYEE_MAXLIFE = std::floor(g.DEPLOY_TIME * g.MAX_DEPLOYS / bosses);
  // The goals are read from the stored table through CURRENT_LEVEL, which resetLevelState has set
  // by now.
  if (!g.ALLPLANES->empty()) SET_LEVELGOALS(g, g.CURRENT_LEVEL.value_or(""));
  g.CONTAINER->addChild(g.STAGE);
  g.BACKGROUND = CREATE_BACKGROUND(g, location, timeOfDay);
  // The aircraft are already in STAGE, so ground and clouds are inserted at 0 and 1 to lie beneath
  // them, with the clouds above the ground.
  g.STAGE->addChildAt(g.BACKGROUND, 0);
  g.CLOUDS = CREATE_BACKGROUND(g, weather, timeOfDay);
  g.STAGE->addChildAt(g.CLOUDS, 1);
  g.addChild(g.CONTAINER);
  CREATE_HUD(g, withStory);
  if (!g.EDITOR_MODE) ADD_RANDOM_PICKUPS(g);
  addLevelStageHandlers(g);
  if (rt::Stage* stage = g.stage()) stage->setFocus(stage);
  SET_STAGE_QUALITY(g);
  // Has to be set before the music is chosen, because BACKGROUND_MUSICI reads it.
  g.BOSSES_IN_LEVEL = bosses;
  BACKGROUND_MUSICI(g);
}

void SET_INVASIONSTRIPES(GameRoot& g, const rt::List& table) {
  g.INVASION_STRIPES = false;
  if (!table || table->empty()) return;
  // The scenery name is compared in capitals, so its spelling in the table may be in either case.
  const std::string location = upper((*table)[0].at(mission::LOCATION).toString());
  g.INVASION_STRIPES = location == "NORMANDY" || location == "FRANCE" || location == "THE_ARDENNES_WINTER" || location == "GERMANY";
}

void BACKGROUND_MUSICI(GameRoot& g) {
  if (g.EDITOR_MODE) return;
  // The old music is dropped first, so step 2 leaves GAME_MUSIC empty. A balloon battle takes the
  // first track even when the level has bosses, but step 2 is tested before it.
  g.GAME_MUSIC.reset();
  const double step = g.CINEMATICS_CNT;
  if (step == 2) return;
  if (((step == 0 || step == 1) && !g.RETURN_TO_EDITOR) || g.BALLOON_BATTLE)
    g.GAME_MUSIC = MUZIEK(g, "music_manseneradeshat.wav", false);
  else if (g.BOSSES_IN_LEVEL == 0)
    g.GAME_MUSIC = MUZIEK(g, "music_yourdreamscomealive.wav", false);
  else
    g.GAME_MUSIC = MUZIEK(g, "music_lordofthesky.wav", false, 136043);
}

}  // namespace skyrend
