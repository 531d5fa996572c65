/*
 * Merges the sound requests of a frame and turns them into channel starts and volume changes.
 * RESET_VOLUMES zeroes the table, SET_SOUND and SET_ENGINE_SOUND raise entries in it, and
 * PLAY_SOUNDS applies the result, so they must run in that order within a frame. The state lives
 * in the SoundMix held by GameRoot, where a key's presence in loops tells a loop from a one-shot.
 * Wind and shake bypass the table and keep channels of their own.
 */
#include "game/flight/SoundMix.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "game/GameRoot.h"
#include "game/flight/Bullet.h"
#include "game/flight/FlyingObject.h"
#include "game/tables/Airplanes.h"
#include "rt/media/SoundMixer.h"

namespace skyrend {

namespace {

constexpr std::string_view kLoopPrefix = "LOOP_";
constexpr int kPlayerLoopLoops = 999999;

struct Source {
  bool player;
  double distance;
};

// Planes and bullets are read through their typed members; other objects answer by property name.
Source sourceOf(const rt::DisplayObject& object) {
  if (auto* plane = dynamic_cast<const FlyingObject*>(&object)) return {plane->IS_PLAYER, plane->DISTANCE};
  if (auto* bullet = dynamic_cast<const Bullet*>(&object)) return {bullet->IS_PLAYER, bullet->DISTANCE};
  return {object.getProperty("IS_PLAYER").truthy(), object.getProperty("DISTANCE").toNumber()};
}

// A fade that is not finite counts as 0, so that it cannot spoil every volume.
double fadePoints(const GameRoot& g) {
  double out = std::isfinite(g.VOLUME_FADEOUT) ? g.VOLUME_FADEOUT : 0;
  double in = std::isfinite(g.VOLUME_FADEIN) ? g.VOLUME_FADEIN : 0;
  return out + in;
}

// A percentage less both fades, held within 0..100, as 0..1.
double fadedShare(const GameRoot& g, double percent) {
  if (!std::isfinite(percent)) percent = 0;
  return std::clamp(percent - fadePoints(g), 0.0, 100.0) / 100;
}

bool roomForOneMore() { return rt::SoundMixer::playingCount() < SoundMix::kChannelCap; }

std::string engineSoundOf(GameRoot& g, const std::string& lnk) {
  rt::List row = GET_PLANERECORD(g, lnk);
  if (row->size() <= aircraft::ENGINE_SOUND) return {};
  const rt::Value& sound = (*row)[aircraft::ENGINE_SOUND];
  return sound.isString() ? sound.asString() : std::string();
}

std::string lnkOf(const rt::DisplayObject& object) {
  if (auto* plane = dynamic_cast<const FlyingObject*>(&object)) return plane->LNK.value_or("");
  if (auto* bullet = dynamic_cast<const Bullet*>(&object)) return bullet->LNK.value_or("");
  return object.getProperty("LNK").toString();
}

// Starts a player loop on first use, else sets its volume.
void playerLoop(GameRoot& g, Channel& channel, std::string_view sound, double volume) {
  // The channel is kept once started and just changes volume, even down to 0. At the channel cap
  // it stays empty and a later call tries again.
  if (channel) {
    SET_VOLUME(channel, volume);
  } else if (roomForOneMore()) {
    channel = GELUID(g, sound, 0, kPlayerLoopLoops, volume);
  }
}

}  // namespace

const std::string& SoundMix::engineLoopKey(const std::string& engineSound, bool player) {
  auto& keys = player ? playerKeys_ : computerKeys_;
  auto it = keys.find(engineSound);
  if (it != keys.end()) return it->second;
  std::string file = engineSound;
  // For a computer plane "prop.wav" gives the key "LOOP_prop_cpu.wav". A name without ".wav" stays
  // unchanged and so shares the player's key.
  if (!player) {
    if (auto at = file.find(".wav"); at != std::string::npos) file.replace(at, 4, "_cpu.wav");
  }
  return keys.emplace(engineSound, std::string(kLoopPrefix) + file).first->second;
}

SoundMix& soundMix(GameRoot& g) {
  if (!g.soundMix) g.soundMix = std::make_shared<SoundMix>();
  return *g.soundMix;
}

void START_SOUND_MIX(GameRoot& g) {
  SoundMix& mix = soundMix(g);
  mix.volumes.clear();
  mix.loops.clear();
  g.VOLUME_FADEIN = 100;
  g.VOLUME_FADEOUT = 0;
}

double GET_VOLUME(GameRoot& g, const rt::DisplayObject& object) {
  Source source = sourceOf(object);
  double percent = 100;
  if (!source.player) {
    // With STAGE_WH at 1000, near is 200 and span 1200: full volume up to 200, 50 % at 800, and
    // silence from 1400 on.
    double near = std::trunc(g.STAGE_WH * 0.2);
    double span = std::trunc(g.STAGE_WH * 1.2);
    percent = span > 0 ? 100 - std::ceil((source.distance - near) * 100 / span) : 0;
    // This must come before the clamp, which would let a NaN through.
    if (!std::isfinite(percent)) percent = 0;
    percent = std::clamp(percent, 0.0, 100.0);
  }
  return fadedShare(g, percent);
}

void SET_SOUND(GameRoot& g, rt::DisplayObject& object, std::string_view name, bool damped) {
  double volume = GET_VOLUME(g, object);
  // Damping comes before the merge: a damped 0.8 becomes 0.6 and loses to another source's 0.7.
  if (damped && !sourceOf(object).player) volume *= 0.75;
  double& entry = soundMix(g).volumes[std::string(name)];
  entry = std::max(entry, volume);
}

void SET_ENGINE_SOUND(GameRoot& g, rt::DisplayObject& object, std::string_view name) {
  auto* plane = dynamic_cast<FlyingObject*>(&object);
  if (plane) plane->IMPACT_SOUND = false;
  SoundMix& mix = soundMix(g);
  std::string engine = engineSoundOf(g, lnkOf(object));
  // An object without an engine sound requests no loop, not even a named one, except for
  // rocket2.wav.
  if (engine.empty() && name != "rocket2.wav") return;
  std::string named;
  if (!name.empty()) named = std::string(kLoopPrefix).append(name);
  const std::string& key = name.empty() ? mix.engineLoopKey(engine, sourceOf(object).player) : named;
  auto found = mix.volumes.find(key);
  double m = std::max(found == mix.volumes.end() ? 0.0 : found->second, GET_VOLUME(g, object));
  if (g.VOLUME_FADEOUT > 0) m = std::max(0.0, m - g.VOLUME_FADEOUT / 100);
  mix.volumes[key] = m;
  // The key is marked as a loop even when no channel is free, so that PLAY_SOUNDS does not take it
  // for a one-shot.
  mix.loops.insert(key);
  if (mix.loopChannels.count(key) || !roomForOneMore()) return;
  // The loop starts silent; PLAY_SOUNDS gives it its merged volume at the end of the frame.
  mix.loopChannels.emplace(key, GELUID(g, std::string_view(key).substr(kLoopPrefix.size()), 0, 99999999, 0));
}

void AIRPLANE_SOUNDS(GameRoot& g, FlyingObject& plane) {
  if (plane.INVINCIBLE > 0) SET_ENGINE_SOUND(g, plane, "forcefield.wav");
  SET_ENGINE_SOUND(g, plane);
}

void RESET_VOLUMES(GameRoot& g) {
  if (g.VOLUME_FADEIN > 0) g.VOLUME_FADEIN -= 1;
  // The entries stay and just drop to 0, so a running loop that nobody requests this frame goes
  // silent but keeps its channel. The fade-in takes 100 calls from its start value of 100.
  for (auto& [key, volume] : soundMix(g).volumes) volume = 0;
}

void PLAY_SOUNDS(GameRoot& g) {
  if (!g.PLAYER) return;
  SoundMix& mix = soundMix(g);
  mix.requests.clear();
  for (const auto& [key, volume] : mix.volumes) {
    if (mix.loops.count(key)) {
      auto channel = mix.loopChannels.find(key);
      if (channel != mix.loopChannels.end()) SET_VOLUME(channel->second, volume);
    } else if (volume > 0 && !g.PAUSE) {
      // The request points at the key inside volumes. Such a pointer survives growth of the table
      // but not its clearing.
      mix.requests.emplace_back(volume, &key);
    }
  }
  std::size_t playing = rt::SoundMixer::playingCount();
  // The test keeps the unsigned subtraction from wrapping when more than the cap are playing. With
  // 30 playing and 5 requests, the 2 loudest start and 3 are dropped.
  std::size_t room = playing < SoundMix::kChannelCap ? SoundMix::kChannelCap - playing : 0;
  std::size_t starts = std::min(room, mix.requests.size());
  // Equal volumes are ordered by key, so the choice does not depend on the table's hash order.
  std::partial_sort(mix.requests.begin(), mix.requests.begin() + long(starts), mix.requests.end(),
                    [](const auto& a, const auto& b) { return a.first != b.first ? a.first > b.first : *a.second < *b.second; });
  mix.started.clear();
  mix.dropped = int(mix.requests.size() - starts);
  for (std::size_t i = 0; i < starts; ++i) {
    GELUID(g, *mix.requests[i].second, 0, 0, mix.requests[i].first);
    mix.started.push_back(mix.requests[i].second);
  }
  SOUND_SHAKE(g);
  if (auto* player = g.PLAYER.get()) SOUND_TURBO(g, *player);
}

void SOUND_TURBO(GameRoot& g, FlyingObject& plane) {
  rt::List row = GET_PLANERECORD(g, plane.LNK.value_or(""));
  double top = row->size() > aircraft::TOPSPEED ? (*row)[aircraft::TOPSPEED].toNumber() : 0;
  // A top speed of 10 and a TURBOVAR of 15 give 75 %, before fades. A missing or zero top speed
  // gives silence instead of a division by zero.
  double percent = top > 0 ? plane.TURBOVAR * 100 / (2 * top) : 0;
  playerLoop(g, soundMix(g).turboLoop, "wind.wav", fadedShare(g, percent));
}

void SOUND_SHAKE(GameRoot& g) {
  // The factors come to 0.8: a force of 5 with a count of 10 gives 40 %.
  double percent = g.SHAKE_FORCE * g.SHAKE_COUNT * 100 / 2500 * 20;
  playerLoop(g, soundMix(g).shakeLoop, "shake.wav", fadedShare(g, percent));
}

void REMOVE_SOUNDS(GameRoot& g) {
  SoundMix& mix = soundMix(g);
  // An entry left here would make SET_ENGINE_SOUND believe the loop still runs and never start it
  // again.
  mix.loopChannels.clear();
  mix.turboLoop.reset();
  mix.shakeLoop.reset();
  mix.volumes.clear();
}

}  // namespace skyrend
