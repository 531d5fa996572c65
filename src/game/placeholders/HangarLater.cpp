// Stand-ins for the unlock check and the hangar, which the hangar work builds: the check records
// the new ids of the given rows, saves and never puts a screen up; the desk offers no other
// aircraft.
#include "game/Routines.h"

#include "game/GameRoot.h"
#include "game/boot/SaveData.h"
#include "game/tables/Airplanes.h"
#include "game/util/Geometry.h"

namespace skyrend {

bool CHECK_4_UNLOCKED(GameRoot& g, const rt::List& rows) {
  if (!rows || rows->empty()) return false;
  if (!g.UNLOCKED_ITEMS) g.UNLOCKED_ITEMS = rt::makeList();
  for (const rt::Value& row : *rows) {
    rt::Value id = row.isList() && !row.asList()->empty() ? row.asList()->front() : rt::Value();
    if (id.isNone() || in_array(id, g.UNLOCKED_ITEMS)) continue;
    rt::List record = GET_PLANERECORD(g, id.toString());
    if (record->size() > aircraft::TYPE && (*record)[aircraft::TYPE] == rt::Value("OBJECT")) continue;
    g.UNLOCKED_ITEMS->push_back(id);
  }
  SAVE_GAME(g);
  return false;
}

void CHOOSE_BUTTON(GameRoot&) {}

}  // namespace skyrend
