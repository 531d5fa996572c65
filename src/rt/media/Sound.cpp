#include "rt/media/Sound.h"

#include <algorithm>
#include <cmath>

#include "rt/data/FileBytes.h"
#include "rt/log/Log.h"
#include "rt/media/MixerVoice.h"
#include "rt/media/SoundMixer.h"
#include "rt/media/WavDecoder.h"
#include "rt/core/CodeDomain.h"

namespace rt {
namespace {

// Interleaved PCM of 1 or 2 channels at any rate -> stereo at the mixer's rate (linear interpolation).
std::vector<float> toMixerStereo(const std::vector<float>& in, int channels, int sampleRate) {
  std::size_t frames = in.size() / channels;
  auto at = [&](std::size_t frame, int side) { return in[frame * channels + (channels == 2 ? side : 0)]; };
  std::vector<float> out;
  if (sampleRate == SoundMixer::kSampleRate) {
    out.resize(frames * 2);
    for (std::size_t f = 0; f < frames; ++f) {
      out[2 * f] = at(f, 0);
      out[2 * f + 1] = at(f, 1);
    }
    return out;
  }
  double ratio = double(sampleRate) / SoundMixer::kSampleRate;
  auto outFrames = std::size_t(std::floor(frames / ratio));
  out.resize(outFrames * 2);
  for (std::size_t f = 0; f < outFrames; ++f) {
    double source = f * ratio;
    auto i = std::size_t(source);
    auto next = std::min(i + 1, frames - 1);
    auto t = float(source - i);
    for (int side = 0; side < 2; ++side) out[2 * f + side] = at(i, side) * (1 - t) + at(next, side) * t;
  }
  return out;
}

std::shared_ptr<Sound> silent(const std::string& origin, const std::string& why) {
  log("[sound] cannot make sound " + origin + ": " + why + "; it plays as silence");
  return Sound::fromPcm({}, 2, SoundMixer::kSampleRate);
}

}  // namespace

std::shared_ptr<Sound> Sound::fromPcm(std::vector<float> interleaved, int channels, int sampleRate) {
  auto sound = std::make_shared<Sound>();
  if (channels < 1 || channels > 2 || sampleRate <= 0) {
    log("[sound] PCM with " + std::to_string(channels) + " channels at " + std::to_string(sampleRate) +
        " Hz cannot be played; it plays as silence");
    return sound;
  }
  sound->stereo_ = toMixerStereo(interleaved, channels, sampleRate);
  return sound;
}

std::shared_ptr<Sound> Sound::fromWavFile(const std::string& path) {
  auto bytes = readFileBytes(path);
  if (!bytes) return silent(path, "the file cannot be read");
  return fromWavBytes(*bytes, path);
}

std::shared_ptr<Sound> Sound::fromWavBytes(const std::vector<unsigned char>& bytes, const std::string& origin) {
  try {
    auto pcm = decodeWav(bytes);
    return fromPcm(std::move(pcm.interleaved), pcm.channels, pcm.sampleRate);
  } catch (const std::exception& e) {
    return silent(origin, e.what());
  }
}

double Sound::length() const { return stereo_.size() / 2 * 1000.0 / SoundMixer::kSampleRate; }

std::shared_ptr<SoundChannel> Sound::play(double startMs, int loops, SoundTransform transform) {
  auto voice = std::make_shared<MixerVoice>();
  voice->sound = std::static_pointer_cast<const Sound>(shared_from_this());
  // Limited in milliseconds first: a start far past the end must not wrap when made a frame index.
  double fromMs = startMs > 0 ? std::min(startMs, length()) : 0;
  auto start = std::size_t(fromMs * SoundMixer::kSampleRate / 1000);
  voice->loopStart = voice->cursor = std::min(start, stereo_.size() / 2);
  voice->loopsLeft = std::max(1, loops);
  voice->transform = transform;
  voice->startSample = mixerSampleNow();
  if (auto domain = CodeDomain::current()) {
    voice->domain = domain;
    voice->hasDomain = true;
  }
  auto channel = std::make_shared<SoundChannel>(voice);
  voice->channel = channel;
  startVoice(voice);
  return channel;
}

SoundChannel::SoundChannel(std::shared_ptr<MixerVoice> voice) : voice_(std::move(voice)) {}

double SoundChannel::position() const {
  return voice_->cursor * 1000.0 / SoundMixer::kSampleRate;
}

SoundTransform SoundChannel::soundTransform() const { return voice_->transform; }

void SoundChannel::setSoundTransform(const SoundTransform& transform) { voice_->transform = transform; }

void SoundChannel::stop() { stopVoice(*voice_); }

bool SoundChannel::playing() const { return voice_->playing; }

}  // namespace rt
