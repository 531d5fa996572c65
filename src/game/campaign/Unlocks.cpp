// Unlocks: the aircraft and scenery of the next mission that the player meets for the first
// time join UNLOCKED_ITEMS, saved at once; each new aircraft then gets its unlocked screen.
#include <string>

#include "game/GameRoot.h"
#include "game/Routines.h"
#include "game/boot/HostLink.h"
#include "game/boot/SaveData.h"
#include "game/campaign/Hangar.h"
#include "game/tables/Airplanes.h"
#include "game/util/Geometry.h"

namespace skyrend {

namespace {

// The next mission's table, or none when no mission is left.
rt::List nextMissionRows(GameRoot& g) {
  rt::Value next = GET_NEXT_LEVEL(g);
  return next.isString() ? g.missionTable(next.asString()) : rt::List();
}

bool isObject(const GameRoot& g, const std::string& id) {
  const rt::List record = GET_PLANERECORD(g, id);
  return record->size() > aircraft::TYPE && (*record)[aircraft::TYPE] == rt::Value("OBJECT");
}

// Walks the rows: the header's scenery and each aircraft not met yet are unlocked.
void unlockRows(GameRoot& g, const rt::List& rows, bool fromMission) {
  if (!g.UNLOCKED_ITEMS) g.UNLOCKED_ITEMS = rt::makeList();
  if (!g.UNLOCKED_TEMP) g.UNLOCKED_TEMP = rt::makeList();
  g.UNLOCKED_SCENERY = "";
  bool header = true;
  for (const rt::Value& row : *rows) {
    const bool isHeader = header;
    header = false;
    if (!row.isList() || row.asList()->empty()) continue;
    const rt::Value id = row.asList()->front();
    const std::string lnk = id.toString();
    if (in_array(id, g.UNLOCKED_ITEMS) || isObject(g, lnk)) continue;
    // The bonus step alone brings the twin-fuselage transporter.
    if (fromMission && lnk == "HE_111Z") continue;
    g.UNLOCKED_ITEMS->push_back(id);
    if (isHeader) g.UNLOCKED_SCENERY = "SCENERY UNLOCKED : " + str_replace("_", " ", lnk);
    else g.UNLOCKED_TEMP->push_back(id);
  }
  SAVE_GAME(g);
}

// Opens the screen of the first queued aircraft and takes it off the queue.
bool showQueued(GameRoot& g, bool headerPhase) {
  if (!g.UNLOCKED_TEMP || g.UNLOCKED_TEMP->empty()) return false;
  const std::string lnk = g.UNLOCKED_TEMP->front().toString();
  g.UNLOCKED_TEMP->erase(g.UNLOCKED_TEMP->begin());
  GAME_LOG(g, "screen unlocked " + lnk);
  UNLOCKED(g, lnk, headerPhase);
  return true;
}

}  // namespace

bool CHECK_4_UNLOCKED(GameRoot& g, const rt::List& rows) {
  if (showQueued(g, false)) return true;
  const bool given = rows && !rows->empty();
  const rt::List source = given ? rows : nextMissionRows(g);
  if (!source) return false;
  unlockRows(g, source, !given);
  return showQueued(g, true);
}

}  // namespace skyrend
