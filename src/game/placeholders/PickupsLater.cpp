// Stand-ins for the pickups work: the title menus' bullet holes leave the panel unmarked; the
// sparkle burst lists plain dots in PICKUPS_FX as the burst lists its sparkles, so that their
// mover sees them.
#include "game/Routines.h"

#include <memory>

#include "game/GameRoot.h"
#include "game/util/Geometry.h"
#include "rt/display/Sprite.h"

namespace skyrend {

void BULLET_HOLES(GameRoot&, rt::DisplayObjectContainer&) {}

void PICKUP_BALLS_EFFECT(GameRoot& g, std::string_view, double x, double y, double spread, int count,
                         rt::DisplayObjectContainer* layer) {
  if (!layer) layer = g.STAGE.get();
  if (!layer) return;
  if (spread <= 0) spread = 50;
  if (count <= 0) count = 40;
  if (!g.PICKUPS_FX) g.PICKUPS_FX = rt::makeList();
  for (int i = 0; i < count; ++i) {
    auto dot = std::make_shared<rt::Sprite>();
    dot->graphics().beginFill(0xFFE066);
    dot->graphics().drawCircle(0, 0, 2);
    dot->graphics().endFill();
    dot->setX(x + randRange(g.random(), -spread / 2, spread / 2));
    dot->setY(y + randRange(g.random(), -spread / 2, spread / 2));
    layer->addChild(dot);
    g.PICKUPS_FX->push_back(rt::makeList({rt::Value(dot), GET_ANGLE({x, y}, positionOf(*dot)), 1.5}));
  }
}

}  // namespace skyrend
