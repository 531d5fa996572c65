#pragma once
// Getting past the unlocked-aircraft screens that the campaign puts up before a mission whose
// aircraft the player meets for the first time: as a player, pressing DONE on each screen once
// it stands, or by starting from a state in which everything has been met already.
#include <functional>
#include <memory>

#include "game/GameRoot.h"
#include "game/tables/Airplanes.h"
#include "game/tables/Missions.h"
#include "game/util/Geometry.h"
#include "rt/app/Harness.h"
#include "rt/display/DisplayObject.h"

namespace skyrend {

// Every aircraft of the table (ground objects and pickups are never unlocked) and every
// mission's scenery, in table order.
inline rt::List everyUnlock(const GameState& g) {
  auto all = rt::makeList();
  auto add = [&](const rt::Value& id) {
    if (!in_array(id, all)) all->push_back(id);
  };
  for (const rt::Value& row : *g.AIRPLANES)
    if (row.at(aircraft::TYPE) != rt::Value("OBJECT")) add(row.at(aircraft::LNK));
  for (int m = 1; m <= mission::kCount; ++m) add(g.missionTable(std::to_string(m))->at(0).at(mission::LOCATION));
  return all;
}

// The unlocks held already, so that no unlocked screen comes up.
inline void holdEveryUnlock(GameState& g) { g.UNLOCKED_ITEMS = everyUnlock(g); }

// Steps frame by frame until `arrived` holds, at most `limit` frames, pressing DONE with the
// pointer on each unlocked screen once it stands (the airfield and the card in place, no black
// fade over it). True on arrival.
inline bool stepPressingDone(rt::Harness& harness, GameRoot& g, const std::function<bool()>& arrived, int limit,
                             int* pressed = nullptr) {
  std::weak_ptr<rt::DisplayObject> last;
  for (int frame = 0; frame < limit; ++frame) {
    if (arrived()) return true;
    auto done = harness.findByName("UNLOCKED_DONE");
    const bool fading = g.BLACK_FADE && g.BLACK_FADE->stage();
    const bool inPlace = g.UNLOCKED_PLANE && g.UNLOCKED_PLANE->x() == 0 && g.UNLOCKED_INFOBMP &&
                         g.UNLOCKED_INFOBMP->x() == 10;
    const bool standing = done && !fading && inPlace;
    if (standing && done != last.lock()) {
      harness.press(*done);
      last = done;
      if (pressed) ++*pressed;
    } else {
      harness.step();
    }
  }
  return arrived();
}

}  // namespace skyrend
