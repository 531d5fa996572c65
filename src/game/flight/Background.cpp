/*
 * Scrolls a background layer by moving its POINT against the heading, wrapping that offset by the
 * tile size and centring the layer on the player plus the offset. Without a player the layer
 * drifts by 0.5 a call around the last known position.
 */
#include "game/flight/Background.h"

#include <cmath>

#include "game/GameRoot.h"
#include "game/flight/FlyingObject.h"
#include "game/util/Geometry.h"
#include "rt/display/DisplayObjectContainer.h"

namespace skyrend {

void MOVE_BACKGROUND(GameRoot& g, rt::DisplayObjectContainer& layer, double factor) {
  auto point = layer.getProperty("POINT").as<rt::DisplayObject>();
  if (!point) return;
  double step, centreX, centreY, offset;
  if (auto* player = g.PLAYER.get()) {
    if (std::isnan(player->TURBOVAR)) player->TURBOVAR = 0;
    double speed = std::isnan(player->MAXSPEED) ? 0 : player->MAXSPEED;
    step = (speed + player->TURBOVAR / 110) * factor;
    centreX = player->x();
    centreY = player->y();
    offset = 180 - player->rotation();
  } else if (g.PLAYER) {
    step = 0;
    centreX = g.PLAYER->x();
    centreY = g.PLAYER->y();
    offset = 180 - g.PLAYER->rotation();
  } else {
    step = 0.5;
    centreX = g.PLAYER_LAST_X;
    centreY = g.PLAYER_LAST_Y;
    offset = 180 - g.PLAYER_LAST_ROT;
  }
  rt::List next = MOVE_INTO_DIRECTION(g, *point, step, offset);
  double x = (*next)[0].toNumber(), y = (*next)[1].toNumber();
  double w = layer.getProperty("W").toNumber(), h = layer.getProperty("H").toNumber();
  if (x > w + 2 * g.STAGEWIDTH) x -= w;
  if (x < w - 2 * g.STAGEWIDTH) x += w;
  // The order matters: together the two tests keep y from h up to 2h. With h = 100, 230 becomes
  // 130, 90 becomes 190, and 150 drops to 50 and returns to 150.
  if (y > h) y -= h;
  if (y < h) y += h;
  point->setX(x);
  point->setY(y);
  layer.setX(centreX - layer.width() / 2 + x);
  layer.setY(centreY - layer.height() / 2 + y);
}

}  // namespace skyrend
