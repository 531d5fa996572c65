#pragma once
// The level's sound mix. Every sound whose loudness depends on where its source is goes through
// it: during a frame each source requests a sound at a volume from its distance to the player,
// requests for one sound keep the loudest, and at the end of the frame each engine loop (one
// channel for all planes sharing it) is set to its volume and each one-shot starts once. Fade
// counters (VOLUME_FADEIN, VOLUME_FADEOUT) lower every mixed volume. Two loops belong to the
// player alone: wind with the turbo and a rumble with the screen shake.
//
// The mix never starts a sound past kChannelCap playing channels (music and loops included): the
// quietest one-shots of a frame are dropped, a loop waits for a later request. Paused frames
// start no one-shot.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "game/sound/Sound.h"

namespace rt {
class DisplayObject;
}

namespace skyrend {

class GameRoot;
class FlyingObject;

class SoundMix {
 public:
  static constexpr std::size_t kChannelCap = 32;

  // VOLUMES: sound key ("LOOP_" + file for loops, the file for one-shots) to this frame's volume.
  std::unordered_map<std::string, double> volumes;
  // LOOPS: the loop keys.
  std::unordered_set<std::string> loops;
  // The channel of each running loop, by loop key.
  std::unordered_map<std::string, Channel> loopChannels;
  Channel turboLoop;  // TURBO_SND_LOOP
  Channel shakeLoop;  // SHAKE_SND_LOOP

  // The one-shots the last PLAY_SOUNDS started, loudest first, and how many it dropped at the cap.
  std::vector<const std::string*> started;
  int dropped = 0;

  // This frame's one-shot requests (volume, key), kept to reuse their room.
  std::vector<std::pair<double, const std::string*>> requests;

  // "LOOP_" + engine sound, with "_cpu.wav" for computer planes, made once per sound.
  const std::string& engineLoopKey(const std::string& engineSound, bool player);

 private:
  std::unordered_map<std::string, std::string> playerKeys_, computerKeys_;
};

// The game's mix, made on first use.
SoundMix& soundMix(GameRoot& g);
// A level build's start of the mix: empty tables, a full fade-in and no fade-out.
void START_SOUND_MIX(GameRoot& g);

// The object's mixed volume (0..1) before merging.
double GET_VOLUME(GameRoot& g, const rt::DisplayObject& object);
// Requests a one-shot for this frame; damped: at 75 % for any source but the player's plane.
void SET_SOUND(GameRoot& g, rt::DisplayObject& object, std::string_view name, bool damped = false);
// Requests a loop for this frame: the object's engine loop, or the named loop.
void SET_ENGINE_SOUND(GameRoot& g, rt::DisplayObject& object, std::string_view name = "");
// A plane's shield hum while its shield runs, and its engine loop.
void AIRPLANE_SOUNDS(GameRoot& g, FlyingObject& plane);
// Opens a frame's mix.
void RESET_VOLUMES(GameRoot& g);
// Closes a frame's mix (nothing without a player).
void PLAY_SOUNDS(GameRoot& g);
void SOUND_TURBO(GameRoot& g, FlyingObject& plane);
void SOUND_SHAKE(GameRoot& g);
// Forgets every mixed channel and empties VOLUMES; stops nothing (callers stop all sounds first).
void REMOVE_SOUNDS(GameRoot& g);

}  // namespace skyrend
