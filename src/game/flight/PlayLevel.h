#pragma once
// The level in play as one object, kept on its world layer: it is made with the level and goes
// with it, so a timer or an end of play can tell whether its level is still the current one.
// It also holds what the level's hot loops keep between frames.
#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/flight/HitTests.h"
#include "rt/value/Object.h"

namespace rt {
class DisplayObjectContainer;
}

namespace skyrend {

class GameRoot;

class PlayLevel : public rt::Object {
 public:
  std::string className() const override { return "PLAY_LEVEL"; }

  // The end latch: the first completion or failure takes it, every later one of the level is refused.
  bool takeEnd() {
    if (ended_) return false;
    ended_ = true;
    return true;
  }
  bool ended() const { return ended_; }

  // No pool bullet below this index of BULLETS is free.
  std::size_t freeBulletFrom = 0;
  // This frame's hit candidates: the player first, then ALLPLANES in order.
  std::vector<HitCandidate> hitCandidates;
  // The objects the radar's dots were made for, in dot order.
  std::vector<std::weak_ptr<rt::Object>> radarMembers;
  // The library drawing of each boss weapon, read for its frame and markers at every launch.
  std::unordered_map<std::string, std::shared_ptr<rt::DisplayObjectContainer>> weaponDrawings;

 private:
  bool ended_ = false;
};

// The level whose world layer STAGE is now, made on first use; nullptr without a world layer.
std::shared_ptr<PlayLevel> currentPlayLevel(GameRoot& g);

}  // namespace skyrend
