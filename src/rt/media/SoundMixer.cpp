#include "rt/media/SoundMixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "rt/event/Event.h"
#include "rt/log/Log.h"
#include "rt/media/MixerVoice.h"
#include "rt/media/Sound.h"
#include "rt/core/CodeDomain.h"
#include "rt/time/Clock.h"
#include "rt/time/FramePump.h"

namespace rt {
namespace {

// More queued audio than this means the device fell behind; drop it rather than lag.
constexpr Uint32 kMaxQueuedBytes = SoundMixer::kSampleRate / 4 * 2 * sizeof(float);

struct MixerState {
  std::vector<std::shared_ptr<MixerVoice>> voices;
  std::vector<std::weak_ptr<CodeDomain>> watchedDomains;
  std::vector<float> buffer;
  std::int64_t mixedUntil = -1;
  SoundTransform global;
  SoundMixer::Output output;
  SDL_AudioDeviceID device = 0;
  bool deviceTried = false;
  int pump = -1;
};

MixerState& state() {
  static MixerState s;
  return s;
}

void ensureRunning() {
  auto& s = state();
  if (s.pump < 0) s.pump = addFramePump(FramePhase::Timers, [] { SoundMixer::advance(); });
  if (s.mixedUntil < 0) s.mixedUntil = mixerSampleNow();
  // Real time means a window: play through the audio device (tried once). Headless stays silent.
  if (!s.deviceTried && Clock::mode() == Clock::Mode::Real) {
    s.deviceTried = true;
    SoundMixer::openDevice();
  }
}

void leaveMix(MixerVoice& voice) {
  voice.playing = false;
  voice.channel.reset();
}

// Stops the domain's channels when it unloads; one cleanup per domain, not one per channel.
void watchDomain(const std::shared_ptr<CodeDomain>& domain) {
  auto& watched = state().watchedDomains;
  std::erase_if(watched, [](const auto& d) { return d.expired(); });
  for (const auto& d : watched)
    if (d.lock() == domain) return;
  watched.push_back(domain);
  domain->onUnload([raw = domain.get()] {
    auto voices = state().voices;
    for (auto& voice : voices)
      if (voice->hasDomain && (voice->domain.expired() || voice->domain.lock().get() == raw)) stopVoice(*voice);
  });
}

void gains(const MixerVoice& voice, const SoundTransform& global, float& left, float& right) {
  auto side = [](double pan, double& l, double& r) {
    l = pan > 0 ? 1 - pan : 1;
    r = pan < 0 ? 1 + pan : 1;
  };
  double vl, vr, gl, gr;
  side(std::clamp(voice.transform.pan, -1.0, 1.0), vl, vr);
  side(std::clamp(global.pan, -1.0, 1.0), gl, gr);
  double volume = std::max(0.0, voice.transform.volume) * std::max(0.0, global.volume);
  left = float(volume * vl * gl);
  right = float(volume * vr * gr);
}

// Adds the voice into out[0, frames) (which starts at mixer time `from`); true when it finished.
bool mixVoice(MixerVoice& voice, float* out, std::int64_t from, std::size_t frames, const SoundTransform& global) {
  const auto& pcm = voice.sound->frames();
  std::size_t end = pcm.size() / 2;
  float left, right;
  gains(voice, global, left, right);
  std::size_t i = std::size_t(std::clamp<std::int64_t>(voice.startSample - from, 0, std::int64_t(frames)));
  while (i < frames) {
    if (voice.cursor >= end) {
      if (--voice.loopsLeft <= 0 || voice.loopStart >= end) return true;
      voice.cursor = voice.loopStart;
    }
    std::size_t run = std::min(frames - i, end - voice.cursor);
    const float* src = pcm.data() + 2 * voice.cursor;
    for (std::size_t k = 0; k < run; ++k) {
      out[2 * (i + k)] += src[2 * k] * left;
      out[2 * (i + k) + 1] += src[2 * k + 1] * right;
    }
    i += run;
    voice.cursor += run;
  }
  // Ended exactly at the end of this stretch: complete now, in the frame at its end.
  if (voice.cursor >= end && voice.loopsLeft <= 1) {
    voice.loopsLeft = 0;
    return true;
  }
  return false;
}

void queueToDevice(float* samples, std::size_t frames) {
  auto device = state().device;
  for (std::size_t i = 0; i < frames * 2; ++i) samples[i] = std::clamp(samples[i], -1.0f, 1.0f);
  if (SDL_GetQueuedAudioSize(device) > kMaxQueuedBytes) SDL_ClearQueuedAudio(device);
  SDL_QueueAudio(device, samples, Uint32(frames * 2 * sizeof(float)));
}

}  // namespace

std::int64_t mixerSampleNow() { return std::int64_t(std::floor(Clock::nowMs() * SoundMixer::kSampleRate / 1000.0)); }

void startVoice(const std::shared_ptr<MixerVoice>& voice) {
  ensureRunning();
  if (voice->hasDomain)
    if (auto domain = voice->domain.lock()) watchDomain(domain);
  state().voices.push_back(voice);
}

void stopVoice(MixerVoice& voice) {
  if (!voice.playing) return;
  auto& voices = state().voices;
  std::erase_if(voices, [&](const auto& v) { return v.get() == &voice; });
  leaveMix(voice);
}

SoundTransform SoundMixer::soundTransform() { return state().global; }

void SoundMixer::setSoundTransform(const SoundTransform& transform) { state().global = transform; }

void SoundMixer::stopAll() {
  auto voices = std::move(state().voices);
  state().voices.clear();
  for (auto& voice : voices) leaveMix(*voice);
}

namespace {

// Mixes the next `frames` frames, hands them out and reports the channels that ended in them.
void mixStretch(std::size_t frames) {
  auto& s = state();
  s.buffer.assign(frames * 2, 0.0f);
  std::vector<std::shared_ptr<MixerVoice>> finished;
  for (auto& voice : s.voices)
    if (mixVoice(*voice, s.buffer.data(), s.mixedUntil, frames, s.global)) finished.push_back(voice);
  s.mixedUntil += std::int64_t(frames);
  if (s.output) s.output(s.buffer.data(), frames);
  else if (s.device) queueToDevice(s.buffer.data(), frames);
  for (auto& voice : finished) {
    auto channel = voice->channel;
    stopVoice(*voice);
    if (!channel) continue;
    Event complete(Event::SOUND_COMPLETE);
    channel->dispatchEvent(complete);
  }
}

}  // namespace

void SoundMixer::advance() {
  ensureRunning();
  auto& s = state();
  std::int64_t target = mixerSampleNow();
  if (target < s.mixedUntil) s.mixedUntil = target;  // the clock was reset: mix on from its new time
  // A second at a time: after a long stall of the real clock the buffer stays small.
  while (s.mixedUntil < target) mixStretch(std::size_t(std::min<std::int64_t>(target - s.mixedUntil, kSampleRate)));
}

std::size_t SoundMixer::playingCount() { return state().voices.size(); }

void SoundMixer::setOutput(Output output) { state().output = std::move(output); }

bool SoundMixer::openDevice() {
  auto& s = state();
  if (s.device) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log(std::string("[sound] no audio (") + SDL_GetError() + "); playing silently");
    return false;
  }
  SDL_AudioSpec want{};
  want.freq = kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  s.device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (!s.device) {
    log(std::string("[sound] cannot open the audio device (") + SDL_GetError() + "); playing silently");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  SDL_PauseAudioDevice(s.device, 0);
  return true;
}

void SoundMixer::closeDevice() {
  auto& s = state();
  if (!s.device) return;
  SDL_CloseAudioDevice(s.device);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  s.device = 0;
}

void SoundMixer::reset() {
  stopAll();
  state().mixedUntil = mixerSampleNow();
}

}  // namespace rt
