/*
 * Reads the outcome of a mission off the player, the carried totals and the children of the world
 * layer, and turns it into page pictures or a balloon ranking. CREATE_LEVEL_STATS picks the
 * branch: missionFigures gathers the numbers, statisticsPage writes them into the drawing, and the
 * result is left in GameRoot. CREATE_LEVELPAGE2 draws from the SMALL_PIC and YOU fields that this
 * first step leaves behind, so it has to run after it. The world layer must still hold its
 * aircraft when the figures are taken.
 */
#include "game/campaign/LevelStats.h"

#include <cmath>
#include <map>

#include "game/GameRoot.h"
#include "game/assets/NamedAssets.h"
#include "game/campaign/PageDrawing.h"
#include "game/flight/FlyingObject.h"
#include "game/flight/PlanePictures.h"
#include "game/flight/PlayEnd.h"
#include "game/util/Geometry.h"
#include "rt/display/BitmapData.h"
#include "rt/display/DisplayObjectContainer.h"

namespace skyrend {

namespace {

// Names of GameRoot fields, set by name at the end of CREATE_LEVEL_STATS. A carried total missing
// from this list would run on into the next mission.
constexpr const char* kCarriedFields[] = {"PLAYER_SHOTS_FIRED",     "PLAYER_SHOTS_HIT",       "PLAYER_PLANES_DOWNED",
                                          "LEVELSTATS_PLANES_LOST", "LEVELSTATS_ENEMY_LOST", "LEVELSTATS_TOTAL_SHOTS",
                                          "LEVELSTATS_TOTAL_HITS"};

// A property that does not read as a number counts as 0; otherwise a single such object would turn
// the whole sum into NaN.
double counter(const rt::DisplayObject& object, const char* name) {
  double v = object.getProperty(name).toNumber();
  return std::isnan(v) ? 0 : v;
}

double carried(double v) { return std::isnan(v) ? 0 : v; }

// The player is known by identity or by the IS_PLAYER mark, so a marked child counts as the player
// even when it is not the object in g.PLAYER.
bool isPlayer(const GameRoot& g, const rt::DisplayObject& object) {
  return &object == g.PLAYER.get() || object.getProperty("IS_PLAYER").truthy();
}

}  // namespace

MissionFigures missionFigures(const GameRoot& g) {
  MissionFigures f;
  const rt::DisplayObject& player = *g.PLAYER;
  f.playerShots = counter(player, "SHOTS_FIRED");
  f.playerHits = counter(player, "SHOTS_HIT");
  f.playerDowned = counter(player, "PLANES_DOWNED");
  f.ownLosses = carried(g.LEVELSTATS_PLANES_LOST);
  f.enemyLosses = carried(g.LEVELSTATS_ENEMY_LOST);
  // The carried totals hold the player's carried shots already, and the player's counters
  // started from them: count them once.
  f.totalShots = carried(g.LEVELSTATS_TOTAL_SHOTS) - carried(g.PLAYER_SHOTS_FIRED) + f.playerShots;
  f.totalHits = carried(g.LEVELSTATS_TOTAL_HITS) - carried(g.PLAYER_SHOTS_HIT) + f.playerHits;
  // Both titles start with the player, and the loop below asks for strictly more, so a tie leaves
  // the title with the player, or with the child met first.
  f.topShooter = f.topAce = player.getProperty("LNK").toString();
  double mostShots = f.playerShots, mostDowned = f.playerDowned;
  const rt::Value playerSide = player.getProperty("ALIGNMENT");
  if (g.STAGE) {
    for (const auto& child : g.STAGE->children()) {
      rt::Value lnk = child->getProperty("LNK");
      // Passes over children that are not aircraft with a score: they need a non-empty link id in
      // text form and a SHOTS_FIRED property.
      if (!lnk.isString() || lnk.asString().empty() || !child->hasProperty("SHOTS_FIRED")) continue;
      // The player's figures are in the totals already, so meeting the player on the layer must
      // not add them again. Bosses add neither shots nor losses and cannot take a title.
      if (isPlayer(g, *child) || lnk.asString().starts_with("BOSS")) continue;
      // An aircraft that is still on the layer but invisible counts as lost, for the player's side
      // if its ALIGNMENT equals the player's and for the enemy otherwise. These come on top of the
      // losses carried in.
      if (!child->visible()) (child->getProperty("ALIGNMENT") == playerSide ? f.ownLosses : f.enemyLosses) += 1;
      const double shots = counter(*child, "SHOTS_FIRED"), downed = counter(*child, "PLANES_DOWNED");
      f.totalShots += shots;
      f.totalHits += counter(*child, "SHOTS_HIT");
      if (shots > mostShots) {
        mostShots = shots;
        f.topShooter = lnk.asString();
        f.you1 = false;
      }
      if (downed > mostDowned) {
        mostDowned = downed;
        f.topAce = lnk.asString();
        f.you2 = false;
      }
    }
  }
  f.objectives = objectivesLine(g.LEVELGOALS_LEVELSTATS);
  return f;
}

// Keeps the order of the layer's children and does not sort. Unlike missionFigures it leaves the
// player in, marked by ISPLAYER; without a world layer the list is empty, not null.
rt::List balloonRanking(const GameRoot& g) {
  auto rank = rt::makeList();
  if (!g.STAGE) return rank;
  for (const auto& child : g.STAGE->children()) {
    rt::Value lnk = child->getProperty("LNK");
    if (!lnk.isString() || lnk.asString().empty() || lnk.asString() == "BALLOON") continue;
    rank->push_back(rt::makeRecord(
        {{"DOWNED", counter(*child, "PLANES_DOWNED")}, {"LNK", lnk}, {"ISPLAYER", isPlayer(g, *child)}}));
  }
  return rank;
}

std::string objectivesLine(const rt::List& goalsMet) {
  static const std::map<std::string, std::string, std::less<>> kLines = {
      {"DESTROY_DIVE_BOMBERS", "DIVE BOMBERS DESTROYED"},
      {"DESTROY_BOMBERS", "BOMBERS DESTROYED"},
      {"DESTROY_TRANSPORTERS", "TRANSPORTERS DESTROYED"},
      {"DESTROY_TORPEDO_FIGHTERS", "TORPEDO FIGHTERS DESTROYED"},
      {"DESTROY_FLYING_BOMBS", "FLYING BOMBS DESTROYED"},
      {"PROTECT_DIVE_BOMBERS", "ENEMY DEFEATED"},
      {"PROTECT_BOMBERS", "ENEMY DEFEATED"},
      {"PROTECT_TRANSPORTERS", "ENEMY DEFEATED"},
      {"PROTECT_TORPEDO_FIGHTERS", "ENEMY DEFEATED"},
      {"PROTECT_FLYING_BOMBS", "ENEMY DEFEATED"},
      {"PATROL", "ENEMY DEFEATED"},
      {"SURVIVE", "ENEMY DEFEATED"}};
  if (!goalsMet || goalsMet->empty()) return "";
  if (goalsMet->size() > 1) return "ALL OBJECTIVES MET";
  const std::string goal = goalsMet->front().toString();
  auto line = kLines.find(goal);
  // A goal without a line of its own is shown as its key with spaces: "HOLD_THE_LINE" becomes
  // "HOLD THE LINE".
  return line != kLines.end() ? line->second : str_replace("_", " ", goal);
}

// 1 hit in 3 shots gives 33.33. The test keeps a mission without shots from dividing by zero.
double accuracy(double hits, double shots) { return shots > 0 ? roundNumber(hits * 100 / shots, 2) : 0; }

std::string shortNumber(double value) { return rt::Value(value).toString(); }

// One text fills the whole column of figures, so the line breaks must match the labels of the
// drawing. 120 shots, 30 hits, 2 own and 5 enemy losses give 120, 25%, an empty line, 2 and 5.
std::string missionText(const MissionFigures& f) {
  return shortNumber(f.totalShots) + "\n" + shortNumber(accuracy(f.totalHits, f.totalShots)) + "%\n\n" +
         shortNumber(f.ownLosses) + "\n" + shortNumber(f.enemyLosses) + "\n";
}

std::string playerText(const MissionFigures& f) {
  return shortNumber(f.playerShots) + "\n" + shortNumber(accuracy(f.playerHits, f.playerShots)) + "%\n\n" +
         shortNumber(f.playerDowned) + "\n";
}

void CREATE_LEVEL_STATS(GameRoot& g) {
  // missionFigures dereferences the player, so this test has to come first. On this way out the
  // carried totals are not reset here.
  if (!g.PLAYER) {
    LEVEL_FAILED(g);
    return;
  }
  if (g.BALLOON_BATTLE) {
    g.BALLOON_BATTLE_RANK = balloonRanking(g);
  } else {
    MissionFigures f = missionFigures(g);
    g.FLIPBOOK_BMP1 = pagePicture(*statisticsPage(f));
    g.SMALL_PIC1 = f.topShooter;
    g.SMALL_PIC2 = f.topAce;
    g.YOU1 = f.you1;
    g.YOU2 = f.you2;
  }
  // Must stay last: missionFigures subtracts the player's carried shots and hits from the carried
  // totals, and would miss everything carried if they were cleared earlier.
  for (const char* name : kCarriedFields) g.set(name, 0);
}

std::shared_ptr<rt::DisplayObjectContainer> statisticsPage(const MissionFigures& f) {
  auto page = generateMCByString("LEVEL_STATS_PAGE");
  setPageText(*page, "OBJECTIVES", f.objectives);
  setPageText(*page, "TEXT1", missionText(f));
  setPageText(*page, "TEXT2", playerText(f));
  return page;
}

std::shared_ptr<rt::DisplayObjectContainer> topPilotsPage(GameRoot& g) {
  auto page = generateMCByString("LEVEL_STATS_PAGE2");
  showPageChild(*page, "YOU1", g.YOU1);
  showPageChild(*page, "YOU2", g.YOU2);
  addPagePicture(*page, CREATE_SMALL_PLANEPIC(g, g.SMALL_PIC1.value_or("")), 85, 36);
  addPagePicture(*page, CREATE_SMALL_PLANEPIC(g, g.SMALL_PIC2.value_or("")), 15, 230);
  // The photos were added after the drawing's own children and so lie above them; the two marks
  // are lifted to the top again to stay visible on the photos.
  for (const char* mark : {"YOU1", "YOU2"})
    if (auto child = page->getChildByName(mark)) page->setChildIndex(child.get(), page->numChildren() - 1);
  return page;
}

void CREATE_LEVELPAGE2(GameRoot& g) { g.FLIPBOOK_BMP2 = pagePicture(*topPilotsPage(g)); }

}  // namespace skyrend
