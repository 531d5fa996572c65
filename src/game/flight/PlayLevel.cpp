/*
 * Ties one PlayLevel to each world layer by storing it in the layer's own property table, so a new
 * STAGE starts without one; the flight statistics are instead one object for the whole process.
 */
#include "game/flight/PlayLevel.h"

#include "game/GameRoot.h"
#include "game/flight/FlightStats.h"
#include "rt/display/DisplayObjectContainer.h"

namespace skyrend {

namespace {
constexpr const char* kLevelKey = "PLAY_LEVEL";
}

FlightStats& flightStats() {
  static FlightStats stats;
  return stats;
}

std::shared_ptr<PlayLevel> currentPlayLevel(GameRoot& g) {
  if (!g.STAGE) return nullptr;
  auto it = g.STAGE->props()->find(kLevelKey);
  if (it != g.STAGE->props()->end()) {
    if (auto level = it->second.as<PlayLevel>()) return level;
  }
  auto level = std::make_shared<PlayLevel>();
  (*g.STAGE->props())[kLevelKey] = rt::Value(level);
  return level;
}

}  // namespace skyrend
