/*
 * Turns sound names into playing channels and changes their volume over time. MUZIEK and GELUID
 * look the name up in separate caches on the GameRoot, start the sound and return its channel,
 * with a silent one when no sound can be made. Fades run on timers whose ticks set the channel's
 * volume after the starting call has returned. MUTE_GAME works apart from the channels: it
 * switches the mixer's global volume, so channel volumes and running fades carry on underneath.
 */
#include "game/sound/Sound.h"

#include <algorithm>
#include <string>

#include "game/GameRoot.h"
#include "game/assets/NamedAssets.h"
#include "game/boot/HostLink.h"
#include "rt/display/DisplayObjectContainer.h"
#include "rt/event/TimerEvent.h"
#include "rt/media/Sound.h"
#include "rt/media/SoundMixer.h"
#include "rt/time/Timer.h"

namespace skyrend {

namespace {

// An empty sample list stands in for a missing sound, so callers can fade, stop or compare the
// result like any other channel.
Channel silentChannel() { return rt::Sound::fromPcm({}, 1, 44100)->play(); }

// The cached sound of that name, made on first use; nullptr while the catalogue lacks it.
std::shared_ptr<rt::Sound> cachedSound(std::unordered_map<std::string, std::shared_ptr<rt::Sound>>& cache,
                                       std::string_view name) {
  auto it = cache.find(std::string(name));
  if (it != cache.end()) return it->second;
  try {
    auto sound = generateSNDByString(name);
    // Only a sound that was really made is stored. A null or a failed attempt leaves no entry, so
    // the next request for that name tries again.
    if (sound) cache.emplace(std::string(name), sound);
    return sound;
  } catch (const std::exception&) {
    return nullptr;
  }
}

// Changes the volume in a local copy of the transform and hands the whole copy back, which keeps
// the channel's other settings. The channel must not be null.
void setVolumeUnclamped(const Channel& channel, double volume) {
  auto t = channel->soundTransform();
  t.volume = volume;
  channel->setSoundTransform(t);
}

// A timer of `ticks` ticks `delayMs` apart; `onTick` gets the tick number from 1.
void everyTick(double delayMs, int ticks, std::function<void(int)> onTick) {
  auto timer = std::make_shared<rt::Timer>(delayMs, ticks);
  // The handler holds a raw pointer on purpose: a shared one would let the timer own itself
  // through its own listener and never be freed.
  rt::Timer* raw = timer.get();
  timer->addEventListener(rt::TimerEvent::TIMER, rt::Handler([raw, onTick](rt::Event&) { onTick(raw->currentCount()); }));
  timer->start();
}

}  // namespace

Channel MUZIEK(GameRoot& g, std::string_view name, bool fadeIn, double offsetMs) {
  // Set before the lookup, so it turns true even when the sound is missing and a silent channel is
  // returned.
  g.MUZIEKCREATE = true;
  auto sound = cachedSound(g.musicCache, name);
  if (!sound) return silentChannel();
  Channel channel = sound->play(offsetMs, 9999999);
  if (fadeIn) {
    // Silenced at once, because the first fade tick comes only after 100 ms and the music would be
    // heard at full volume until then.
    setVolumeUnclamped(channel, 0);
    GAME_LOG(g, "new Timer(100,1) - line 174 - standaard_functies");
    // Tick 1 sets 0.05, tick 10 sets 0.5 and tick 20 sets 1. Dividing by 20.0 matters, as
    // whole-number division would give 0 up to the last tick. The handler's copy of the channel
    // keeps it alive during the fade.
    everyTick(100, 20, [channel](int k) { setVolumeUnclamped(channel, k / 20.0); });
  }
  return channel;
}

// The volume is set from the tick number and not from the channel's present level, so a quieter
// channel jumps to 0.99 at the first tick. The GameRoot must outlive the fade, since the last tick
// uses it.
void MUZIEK_FADEOUT(GameRoot& g, const Channel& channel, double durationMs, std::string_view fieldName) {
  if (!channel) return;
  GAME_LOG(g, "new Timer(?,100) - line 189 - standaard_Functies");
  GameRoot* game = &g;
  // The name is copied because the ticks run after this call has returned, when the characters
  // behind the string_view may be gone.
  std::string field(fieldName);
  // A duration of 2000 ms gives a tick every 20 ms: tick 1 sets 0.99, tick 99 sets 0.01, and tick
  // 100 stops the channel.
  everyTick(durationMs / 100, 100, [game, channel, field](int k) {
    if (k < 100) return setVolumeUnclamped(channel, (100 - k) / 100.0);
    channel->stop();
    if (field.empty()) return;
    // A field that meanwhile holds another channel (a new level's music) keeps it.
    if (!game->has(field) || game->get(field).as<rt::SoundChannel>() == channel) game->clear(field);
  });
}

Channel GELUID(GameRoot& g, std::string_view name, double offsetMs, int loops, double volume) {
  g.GELUIDCREATE = true;
  auto sound = cachedSound(g.effectCache, name);
  if (!sound) return silentChannel();
  // Zero and negative loop counts become 1, so the effect is heard at least once.
  Channel channel = sound->play(offsetMs, std::max(loops, 1));
  setVolumeUnclamped(channel, volume);
  return channel;
}

// 1.7 becomes 1 and -0.2 becomes 0. A null channel is not checked for here, unlike in
// MUZIEK_FADEOUT.
void SET_VOLUME(const Channel& channel, double volume) { setVolumeUnclamped(channel, std::clamp(volume, 0.0, 1.0)); }

// Without toggle this is a plain flip, so a caller that mutes for a while must call it a second
// time to bring the sound back. With toggle from sound on, the switch turns on and the game goes
// silent; a second toggle turns the switch off and flips the sound back on.
void MUTE_GAME(GameRoot& g, bool toggle) {
  if (toggle) g.SOUND_STAY_MUTED = !g.SOUND_STAY_MUTED;
  bool muted = !g.MUTE_SOUND.truthy();
  // Overrides the flip above. While the player's switch is on, a call that would have restored the
  // sound stores and applies silence instead.
  if (g.SOUND_STAY_MUTED) muted = true;
  g.MUTE_SOUND = muted;
  auto global = rt::SoundMixer::soundTransform();
  global.volume = muted ? 0 : 1;
  rt::SoundMixer::setSoundTransform(global);
  if (g.MUTE_BUTTON) g.MUTE_BUTTON->setAlpha(muted ? 0.5 : 1);
}

}  // namespace skyrend
