/*
 * Ranks the fighters of a balloon battle, lays the ranking out on two page drawings and renders
 * them for the flip book. CREATE_BALLOON_BATTLE_PAGE runs the whole path: it stores the sorted
 * ranking back on the game root, builds the pages and, after a loss, steps the campaign back.
 * Rankings shorter than four places are filled with blank lines.
 */
#include "game/campaign/BalloonResults.h"

#include <algorithm>
#include <string>

#include "game/GameRoot.h"
#include "game/assets/NamedAssets.h"
#include "game/boot/SaveData.h"
#include "game/campaign/LevelStats.h"
#include "game/campaign/PageDrawing.h"
#include "game/flight/PlanePictures.h"
#include "rt/display/BitmapData.h"
#include "rt/display/DisplayObjectContainer.h"

namespace skyrend {

namespace {

// Returns a reference into the entry's record, or to a shared empty value when the entry is no
// record or lacks the key; use it only while the entry lives.
const rt::Value& key(const rt::Value& entry, const char* name) {
  static const rt::Value none;
  if (!entry.isRecord()) return none;
  auto it = entry.asRecord()->find(name);
  return it != entry.asRecord()->end() ? it->second : none;
}

double downed(const rt::Value& entry) { return key(entry, "DOWNED").toNumber(); }
bool isPlayer(const rt::Value& entry) { return key(entry, "ISPLAYER").truthy(); }

}  // namespace

// Builds a new list and leaves the given one unchanged; a null list gives an empty ranking.
rt::List rankedForResults(const rt::List& rank) {
  auto ranked = rt::makeList();
  if (!rank) return ranked;
  for (const rt::Value& entry : *rank)
    if (key(entry, "LNK").toString() != "ROCKET") ranked->push_back(entry);
  std::stable_sort(ranked->begin(), ranked->end(), [](const rt::Value& a, const rt::Value& b) {
    // Counts of 5 for a rival, 5 for the player and 7 for another rival rank as 7, player, 5.
    if (downed(a) != downed(b)) return downed(a) > downed(b);
    return isPlayer(a) && !isPlayer(b);
  });
  return ranked;
}

bool balloonBattleLost(const rt::List& rank) {
  rt::List ranked = rankedForResults(rank);
  // An empty ranking counts as lost.
  return ranked->empty() || !isPlayer(ranked->front());
}

BalloonPages balloonPages(GameRoot& g, const rt::List& ranked) {
  const rt::Value none;
  // Places past the end read as an empty value, so the code below needs no length checks.
  auto entry = [&](std::size_t i) -> const rt::Value& { return i < ranked->size() ? (*ranked)[i] : none; };
  BalloonPages pages;
  pages.won = !ranked->empty() && isPlayer(entry(0));

  pages.winner = generateMCByString("LEVEL_BB_PAGE1");
  rt::DisplayObjectContainer& left = *pages.winner;
  setPageText(left, "TEXT1", key(entry(0), "LNK").toString());
  // The 0 must come first: std::max returns its first argument when the second is NaN.
  setPageText(left, "TEXT2", shortNumber(std::max(0.0, downed(entry(0)))));
  setPageText(left, "WINLOOSE", pages.won ? "WINNER" : "LOSER");
  showPageChild(left, "YOU", pages.won);
  if (!ranked->empty()) addPagePicture(left, CREATE_SMALL_PLANEPIC(g, key(entry(0), "LNK").toString()), 87, 202);

  pages.others = generateMCByString("LEVEL_BB_PAGE2");
  rt::DisplayObjectContainer& right = *pages.others;
  for (std::size_t line = 1; line <= 3; ++line) {
    const rt::Value& e = entry(line);
    const std::string n = std::to_string(line);
    setPageText(right, "TEXT" + n, e.isRecord() ? key(e, "LNK").toString() : "");
    setPageText(right, "TEXT" + n + "_S", e.isRecord() ? shortNumber(downed(e)) : "");
    showPageChild(right, "YOU" + n, isPlayer(e));
  }
  showPageChild(right, "BBFAIL", !pages.won);
  if (pages.won) addPagePicture(right, generateBMPByString("stamp.png"), 189, 289);
  return pages;
}

void CREATE_BALLOON_BATTLE_PAGE(GameRoot& g) {
  rt::List ranked = rankedForResults(g.BALLOON_BATTLE_RANK);
  g.BALLOON_BATTLE_RANK = ranked;
  BalloonPages pages = balloonPages(g, ranked);
  if (!pages.won) {
    // Every call after a loss steps back once more, so this must run once per battle.
    g.CINEMATICS_CNT -= 1;
    // The store keeps the battle's own step, so that leaving now replays the battle too.
    SAVE_GAME(g, false, true);
    g.CINEMATICS_ONLYONCE = true;
    g.BALLOON_BATTLE_FAILED = true;
  }
  g.FLIPBOOK_BMP1 = pagePicture(*pages.winner);
  g.FLIPBOOK_BMP2 = pagePicture(*pages.others);
}

}  // namespace skyrend
