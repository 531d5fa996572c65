#pragma once
// GAME_ROOT: the game module's root display object, the owner of every game routine and
// the one record of game state. Frame 1 runs GAME_BOOT and stops; moving to frame 2 runs
// GAME_SETUP once.
#include <memory>
#include <string>
#include <unordered_map>

#include "game/state/GameState.h"
#include "rt/core/Random.h"
#include "rt/display/MovieClip.h"

namespace rt {
class BitmapData;
class Sound;
}  // namespace rt

namespace skyrend {

class SoundMix;

// The number of the last frame of the game object's timeline with that label; 0 when none.
int standaard_GETFRAMEBYLABEL(const rt::MovieClip& root, std::string_view label);

class GameRoot : public rt::MovieClip, public GameState {
 public:
  GameRoot();
  std::string className() const override { return "GAME_ROOT"; }

  // Library drawings and other code reaching the game by property name find the record's
  // fields first; display properties (x, alpha, ...) and unknown names behave as a clip's.
  rt::Value getProperty(const std::string& name) const override;
  void setProperty(const std::string& name, const rt::Value& value) override;
  bool hasProperty(const std::string& name) const override;

  // The one random source of the game (the application's seeded one unless a test gives another).
  rt::Random& random() { return *random_; }
  void useRandom(rt::Random& random) { random_ = &random; }

  // Sounds made from the catalogue, kept for the run (music and effects apart).
  std::unordered_map<std::string, std::shared_ptr<rt::Sound>> musicCache;
  std::unordered_map<std::string, std::shared_ptr<rt::Sound>> effectCache;
  // Pictures made once and kept for the run under composed keys, apart from the record so that
  // no name from data can overwrite state: tinted backgrounds ("DUNKIRK_3_DAWN"), boss-weapon
  // sprites ("BOSS_MINE11false") and shield halos by drawing and side ("FORCE_FIELD1 42").
  std::unordered_map<std::string, std::shared_ptr<rt::BitmapData>> tintCache;
  std::unordered_map<std::string, std::shared_ptr<rt::BitmapData>> bossSpriteCache;
  std::unordered_map<std::string, std::shared_ptr<rt::BitmapData>> haloCache;
  // The level's sound mix with its loop channels by key (flight/SoundMix.h), made on first use.
  std::shared_ptr<SoundMix> soundMix;

 private:
  rt::Random* random_;
};

}  // namespace skyrend
