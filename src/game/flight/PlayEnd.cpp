/*
 * Decides when a mission is won or lost and leads the game on from there. CHECK_LEVEL_COMPLETE
 * surveys the planes, strikes fulfilled goals and ends in either completeLevel or LEVEL_FAILED.
 * Both ways pass the level's end latch first, so a level ends once, whichever outcome comes first.
 * A failure runs on two screens: the first fades to black and rebuilds the menu or editor behind
 * it, the second then covers the new scene and fades away. Both are driven frame by frame by
 * listeners on the screens themselves.
 */
#include "game/flight/PlayEnd.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "game/GameRoot.h"
#include "game/assets/NamedAssets.h"
#include "game/assets/ObjectManager.h"
#include "game/boot/Boot.h"
#include "game/flight/FlightStats.h"
#include "game/flight/FlyingObject.h"
#include "game/flight/MainLoop.h"
#include "game/flight/PlayLevel.h"
#include "game/Routines.h"
#include "game/sound/Sound.h"
#include "game/tables/Campaign.h"
#include "game/util/Geometry.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/text/TextField.h"
#include "rt/time/Clock.h"

namespace skyrend {

namespace {

constexpr const char* kStatisticsFields[] = {"PLAYER_SHOTS_FIRED",     "PLAYER_SHOTS_HIT",     "PLAYER_PLANES_DOWNED",
                                             "LEVELSTATS_PLANES_LOST", "LEVELSTATS_ENEMY_LOST", "LEVELSTATS_TOTAL_SHOTS",
                                             "LEVELSTATS_TOTAL_HITS"};

// Which kinds of plane each side still has.
struct Presence {
  // Indexed by the type letter's character code. presenceOf writes a slot only after finding the
  // letter in its list, which keeps the index below 128.
  bool own[128] = {};
  bool enemy[128] = {};
  // Fighters count here although no destroy goal names them, so a remaining fighter keeps the sky
  // from being empty.
  bool anyEnemy() const {
    for (char t : {'F', 'B', 'D', 'T', 'P', 'V'})
      if (enemy[int(t)]) return true;
    return false;
  }
};

Presence presenceOf(GameRoot& g, const FlyingObject& player) {
  Presence p;
  if (!g.ALLPLANES) return p;
  for (const auto& entry : *g.ALLPLANES) {
    auto plane = entry.as<FlyingObject>();
    if (!plane || plane->DELETE) continue;
    // Only one-letter types take part, so an "OBJECT", including a plane whose build failed,
    // neither fulfils nor blocks a goal.
    if (!plane->TYPE || plane->TYPE->size() != 1) continue;
    const std::string& type = *plane->TYPE;
    bool own = plane->ALIGNMENT == player.ALIGNMENT;
    char t = type[0];
    if (own && std::string_view("FBDTP").find(t) != std::string_view::npos) p.own[int(t)] = true;
    if (!own && std::string_view("FBDTPV").find(t) != std::string_view::npos) p.enemy[int(t)] = true;
  }
  return p;
}

// A player marked for deletion counts as gone, so no goal is judged after the player's plane is
// lost.
std::shared_ptr<FlyingObject> livingPlayer(GameRoot& g) {
  auto player = std::dynamic_pointer_cast<FlyingObject>(g.PLAYER);
  return player && !player->DELETE ? player : nullptr;
}

bool goalListed(GameRoot& g, std::string_view goal) { return in_array(rt::Value(goal), g.LEVELGOALS); }

double numberOf(const rt::DisplayObject& object, const char* name) {
  double v = object.getProperty(name).toNumber();
  // One NaN added to a running total would spoil it for good, so it counts as 0.
  return std::isnan(v) ? 0 : v;
}

// The figures of a mission without a statistics page, carried to the next page that has one.
void carryStatistics(GameRoot& g) {
  if (auto player = std::dynamic_pointer_cast<FlyingObject>(g.PLAYER)) {
    g.PLAYER_SHOTS_FIRED = player->SHOTS_FIRED;
    g.PLAYER_SHOTS_HIT = player->SHOTS_HIT;
    g.PLAYER_PLANES_DOWNED = player->PLANES_DOWNED;
  }
  if (!g.STAGE) return;
  for (const auto& child : g.STAGE->children()) {
    rt::Value lnk = child->getProperty("LNK");
    if (!lnk.isString()) continue;
    const std::string& id = lnk.asString();
    if (id.starts_with("BOSS") || id == "BALLOON") continue;
    if (child->hasProperty("SHOTS_FIRED")) {
      g.LEVELSTATS_TOTAL_SHOTS += numberOf(*child, "SHOTS_FIRED");
      g.LEVELSTATS_TOTAL_HITS += numberOf(*child, "SHOTS_HIT");
    }
    // A hidden plane other than the player's is counted as lost, so this has to run before
    // DESTROY_ALL clears the level.
    if (child != g.PLAYER && !child->visible()) {
      bool own = g.PLAYER && child->getProperty("ALIGNMENT") == g.PLAYER->getProperty("ALIGNMENT");
      if (own) g.LEVELSTATS_PLANES_LOST += 1;
      else g.LEVELSTATS_ENEMY_LOST += 1;
    }
  }
}

// A won level: the campaign step, then the black fade to the next step or the photo.
void completeLevel(GameRoot& g) {
  // Flights started from the editor and single balloon battles leave the campaign where it is; a
  // balloon battle that belongs to the campaign moves it on.
  if ((!g.RETURN_TO_EDITOR && !g.BALLOON_BATTLE) || (g.BALLOON_BATTLE && g.BALLOON_BATTLE_CAMPAIGN)) g.CINEMATICS_CNT += 1;
  if (g.POST_MISSION == "NOSTATS") {
    carryStatistics(g);
    if (g.GAME_MUSIC) MUZIEK_FADEOUT(g, g.GAME_MUSIC, 1000, "GAME_MUSIC");
    GameRoot* game = &g;
    // The teardown waits in the callback of the fade, when the old scene is covered. CONTAINER is
    // read again in there because the scene has been torn down and set up in between.
    CINEMATICS_BLACK_FADE(g, "IN", g.CONTAINER.get(), [game] {
      DESTROY_ALL(*game);
      CINEMATICS(*game);
      CINEMATICS_BLACK_FADE(*game, "OUT", game->CONTAINER.get(), nullptr);
    });
    OBJECTMAN_CLEAN_GARBAGE();
    return;
  }
  // The flag is used up at once and adCount swings between 0 and 1: at 0 nothing is shown and it
  // becomes 1, at 1 the ad is shown and it returns to 0. So every second flagged win shows one.
  if (g.bShowAdOnLoop) {
    g.bShowAdOnLoop = false;
    if (g.adCount == 1) showAd(g, "nextLevel");
    g.adCount += 1;
    if (g.adCount >= 2) g.adCount = 0;
  }
  TAKEPHOTO(g);
  OBJECTMAN_CLEAN_GARBAGE();
}

// Takes the level's end latch; false when the level has already ended.
bool takeLevelEnd(GameRoot& g) {
  // Without a current level there is no latch to take, and the caller may go ahead.
  auto level = currentPlayLevel(g);
  return !level || level->takeEnd();
}

bool levelEnded(GameRoot& g) {
  auto level = currentPlayLevel(g);
  return level && level->ended();
}

// Fades go in exact hundredths, so twenty steps of 0.05 reach 0 and 1 exactly.
double alphaStep(double alpha, double step) { return std::clamp(std::round((alpha + step) * 100) / 100, 0.0, 1.0); }

// Called on each frame of both fades, so the screen follows a window whose size changes meanwhile.
void fitToStage(GameRoot& g, rt::DisplayObject& screen) {
  rt::Stage* stage = g.stage();
  double w = stage ? stage->stageWidth() : g.STAGEWIDTH, h = stage ? stage->stageHeight() : g.STAGEHEIGHT;
  screen.setWidth(w);
  screen.setHeight(h);
}

void failureFadeIn(GameRoot& g, const std::shared_ptr<rt::Sprite>& screen) {
  fitToStage(g, *screen);
  // Twenty frames take alpha from 0 to 1 and add 100 to VOLUME_FADEOUT. The frame after that finds
  // alpha at 1 and goes on to the teardown.
  if (screen->alpha() < 1) {
    g.VOLUME_FADEOUT += 5;
    screen->setAlpha(alphaStep(screen->alpha(), 0.05));
    return;
  }
  // Read before DESTROY_ALL, and kept as a copy for the second screen.
  std::string reason = screen->getProperty("MESSAGE").toString();
  for (const char* field : kStatisticsFields) g.set(field, 0);
  DESTROY_ALL(g);
  std::string level = g.CURRENT_LEVEL.value_or("");
  if (!g.RETURN_TO_EDITOR) {
    CREATE_LEVEL_MENU(g, level);
  } else {
    g.EDITOR_MODE = true;
    CREATE_LEVEL(g, level);
  }
  LEVEL_FAILED(g, reason, false);
}

void failureFadeOut(GameRoot& g, const std::shared_ptr<rt::Sprite>& screen) {
  // The menu or editor may add its own children after this screen, so it is raised again while it
  // still has a parent.
  if (screen->parent()) SET_ON_TOP(*screen);
  fitToStage(g, *screen);
  double count = screen->getProperty("CNT").toNumber() + 1;
  screen->setProperty("CNT", count);
  // At 30 frames a second counts 1 to 60 hold the message for two seconds; 61 to 80 fade it in
  // twenty steps, and the last one removes it.
  if (count <= 2 * rt::Clock::frameRate()) return;
  screen->setAlpha(alphaStep(screen->alpha(), -0.05));
  if (screen->alpha() <= 0) OBJECTMAN_REMOVE(screen);
}

}  // namespace

void CHECK_LEVEL_COMPLETE(GameRoot& g) {
  PhaseScope timed(PlayPhase::GoalCheck);
  auto player = livingPlayer(g);
  if (!player || levelEnded(g)) return;
  Presence p = presenceOf(g, *player);
  static constexpr std::pair<const char*, char> kDestroyGoals[] = {{"DESTROY_BOMBERS", 'B'},
                                                                    {"DESTROY_DIVE_BOMBERS", 'D'},
                                                                    {"DESTROY_TRANSPORTERS", 'T'},
                                                                    {"DESTROY_TORPEDO_FIGHTERS", 'P'},
                                                                    {"DESTROY_FLYING_BOMBS", 'V'}};
  // A destroy goal is fulfilled as soon as no enemy of its kind is left, even if none was there to
  // begin with.
  for (auto [goal, kind] : kDestroyGoals)
    if (!p.enemy[int(kind)] && goalListed(g, goal)) LEVELGOALS_REMOVE(g, goal);
  static constexpr std::tuple<const char*, char, const char*> kProtectGoals[] = {
      {"PROTECT_BOMBERS", 'B', "BOMBERS_DESTROYED"},
      {"PROTECT_DIVE_BOMBERS", 'D', "DIVE_BOMBERS_DESTROYED"},
      {"PROTECT_TRANSPORTERS", 'T', "TRANSPORTERS_DESTROYED"},
      {"PROTECT_TORPEDO_FIGHTERS", 'P', "TORPEDO_FIGHTERS_DESTROYED"}};
  // Runs before the test for completion, so losing the last protected plane fails the mission even
  // when the last enemy falls in the same check.
  for (auto [goal, kind, reason] : kProtectGoals) {
    if (!p.own[int(kind)] && goalListed(g, goal)) {
      LEVEL_FAILED(g, reason);
      return;
    }
  }
  // Protect goals are never struck off here, so a mission that has one is won when no enemy
  // remains.
  bool complete = !g.LEVELGOALS || g.LEVELGOALS->empty() || !p.anyEnemy();
  if (complete && takeLevelEnd(g)) completeLevel(g);
}

void skipLevel(GameRoot& g) {
  if (takeLevelEnd(g)) completeLevel(g);
}

void LEVELGOALS_REMOVE(GameRoot& g, std::string_view goal) {
  if (!g.LEVELGOALS_LEVELSTATS) g.LEVELGOALS_LEVELSTATS = rt::makeList();
  // Noted before the search, so the goal is recorded even when LEVELGOALS is missing or does not
  // hold it.
  g.LEVELGOALS_LEVELSTATS->push_back(goal);
  if (!g.LEVELGOALS) return;
  auto& goals = *g.LEVELGOALS;
  for (auto it = goals.begin(); it != goals.end(); ++it) {
    if (*it == rt::Value(goal)) {
      // Erasing invalidates the iterator, hence the immediate return; a goal listed twice loses
      // one entry per call.
      goals.erase(it);
      return;
    }
  }
}

void LEVEL_FAILED(GameRoot& g, std::string_view reason, bool fadeIn) {
  // Only the first screen takes the latch. The second call, from failureFadeIn, continues an
  // ending already taken and must not be turned away.
  if (fadeIn && !takeLevelEnd(g)) return;
  g.CINEMATICS_ONLYONCE = true;
  // Credits gained or spent since the backup are undone by the failure.
  g.CREDITS = g.get("CREDITS_BACKUP").toNumber();
  if (rt::Stage* stage = g.stage()) stage->removeEventListener(rt::Event::RESIZE, redrawHandler(g));
  auto screen = std::make_shared<rt::Sprite>();
  screen->setName("MISSION_FAILED_SCREEN");
  rt::Stage* stage = g.stage();
  double w = stage ? stage->stageWidth() : g.STAGEWIDTH, h = stage ? stage->stageHeight() : g.STAGEHEIGHT;
  screen->graphics().beginFill(0x000000);
  screen->graphics().drawRect(0, 0, w, h);
  screen->graphics().endFill();
  if (auto drawing = generateMCByString("MISSION_FAILED")) {
    if (auto text = std::dynamic_pointer_cast<rt::TextField>(drawing->getChildByName("TEXT1")))
      text->setText(str_replace("_", " ", reason));
    drawing->setX((w - drawing->width()) / 2);
    drawing->setY((h - drawing->height()) / 2);
    screen->addChild(drawing);
  }
  // Keeps the reason with its underscores, because failureFadeIn passes it to the second call,
  // which formats it again.
  screen->setProperty("MESSAGE", reason);
  rt::DisplayObjectContainer* parent = g.CONTAINER ? g.CONTAINER.get() : static_cast<rt::DisplayObjectContainer*>(&g);
  parent->addChild(screen);
  GameRoot* game = &g;
  // The listener is stored on the screen, so a strong pointer inside it would make the screen keep
  // itself alive.
  std::weak_ptr<rt::Sprite> weak = screen;
  if (fadeIn) {
    screen->setAlpha(0);
    OBJECTMAN_ADDLISTENER(*screen, rt::Event::ENTER_FRAME, rt::Handler([game, weak](rt::Event&) {
                            if (auto s = weak.lock()) failureFadeIn(*game, s);
                          }));
  } else {
    screen->setProperty("CNT", 0);
    OBJECTMAN_ADDLISTENER(*screen, rt::Event::ENTER_FRAME, rt::Handler([game, weak](rt::Event&) {
                            if (auto s = weak.lock()) failureFadeOut(*game, s);
                          }));
  }
  if (g.GAME_MUSIC) MUZIEK_FADEOUT(g, g.GAME_MUSIC, 1000, "GAME_MUSIC");
}

}  // namespace skyrend
