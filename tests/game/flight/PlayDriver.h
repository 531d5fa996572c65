#pragma once
// Drives a real game for the play tests and the flight benchmark: the set-up step and the whole
// pre-render pass up to the title screen, and a pilot for the player that aims it at the nearest
// enemy (its guns fire by themselves).
#include <cmath>
#include <numbers>
#include <string>

#include "../GameWorld.h"
#include "game/GameRoot.h"
#include "game/flight/FlyingObject.h"
#include "game/flight/Pilots.h"
#include "game/util/Geometry.h"
#include "game/setup/Setup.h"
#include "rt/log/Log.h"

namespace skyrend {

// Runs the set-up step and steps until the title screen is up; false when it is not up within
// the frames.
inline bool runToTitle(GameWorld& world, int maxFrames = 400) {
  bool titled = false;
  int sink = rt::addLogSink([&](std::string_view line) {
    if (line.find("screen title") != std::string_view::npos) titled = true;
  });
  GAME_SETUP(*world.g);
  for (int frame = 0; frame < maxFrames && !titled; ++frame) world.harness().step();
  rt::removeLogSink(sink);
  return titled;
}

// Points the player at the nearest enemy for the next frame; with lead, at where the enemy
// will be when a bullet gets there.
inline void aimPlayer(GameRoot& g, bool lead = false) {
  FlyingObject* player = g.PLAYER.get();
  if (!player) return;
  SET_TARGET(g, *player);
  SET_HEADING(g, *player);
  if (FlyingObject* target = player->target(); target && lead) {
    double frames = GET_DISTANCE(positionOf(*player), positionOf(*target)) / (2 * g.BULLET_SPEED * g.PLANE_MAXSPEED_NODIVIDE);
    double step = 2 * (target->MAXSPEED + target->TURBOVAR * g.PLANE_MAXSPEED_NODIVIDE) * frames;
    double h = target->rotation() * std::numbers::pi / 180;
    rt::Point ahead{target->x() + std::sin(h) * step, target->y() - std::cos(h) * step};
    player->HEADING = GET_ANGLE(positionOf(*player), ahead);
  }
  SET_STEERING(g, *player);
}

}  // namespace skyrend
