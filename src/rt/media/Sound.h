#pragma once
// A sound held as PCM at the mixer's rate, and the channels that play it. Channels are
// mixed by rt::SoundMixer as the application clock advances, so headless runs are exact:
// a channel started in a frame begins at that frame's time and completes in the first frame
// at or past its end. A sound that cannot be made is silent (zero length) and logs once.
#include <memory>
#include <string>
#include <vector>

#include "rt/event/EventDispatcher.h"
#include "rt/media/SoundTransform.h"

namespace rt {

class SoundChannel;
struct MixerVoice;

class Sound : public EventDispatcher {
 public:
  // Interleaved samples in -1..1, one or two channels, resampled to the mixer's rate.
  static std::shared_ptr<Sound> fromPcm(std::vector<float> interleaved, int channels, int sampleRate);
  // A PCM WAV file (8/16/24/32-bit integer or 32-bit float, mono or stereo).
  static std::shared_ptr<Sound> fromWavFile(const std::string& path);
  // The same from the bytes of a WAV file; `origin` names it in the log line on failure.
  static std::shared_ptr<Sound> fromWavBytes(const std::vector<unsigned char>& bytes, const std::string& origin);

  std::string className() const override { return "Sound"; }

  // Length in milliseconds.
  double length() const;
  // Plays from startMs; `loops` is the number of times the sound plays from startMs
  // (0 and 1 both play it once). The channel belongs to the code domain current now.
  std::shared_ptr<SoundChannel> play(double startMs = 0, int loops = 0, SoundTransform transform = {});

  // Stereo frames at the mixer's rate.
  const std::vector<float>& frames() const { return stereo_; }

 private:
  std::vector<float> stereo_;  // interleaved left, right
};

class SoundChannel : public EventDispatcher {
 public:
  std::string className() const override { return "SoundChannel"; }

  // Milliseconds into the sound of the current loop.
  double position() const;
  SoundTransform soundTransform() const;
  // Takes effect from the next mixed sample; may be set every frame.
  void setSoundTransform(const SoundTransform& transform);
  // Stops without a soundComplete event.
  void stop();
  bool playing() const;

  // Made by Sound::play.
  explicit SoundChannel(std::shared_ptr<MixerVoice> voice);

 private:
  std::shared_ptr<MixerVoice> voice_;
};

}  // namespace rt
