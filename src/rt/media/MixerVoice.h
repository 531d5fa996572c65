#pragma once
// What the mixer keeps for one playing channel (internal to rt/media).
#include <cstdint>
#include <memory>

#include "rt/media/SoundTransform.h"

namespace rt {

class CodeDomain;
class Sound;
class SoundChannel;

struct MixerVoice {
  std::shared_ptr<const Sound> sound;
  std::int64_t startSample = 0;  // mixer time of the first sample
  std::size_t loopStart = 0;     // frame index each loop starts from
  std::size_t cursor = 0;        // next frame index to play
  int loopsLeft = 1;             // plays left, the current one included
  SoundTransform transform;
  bool playing = true;
  // Held while playing, so a fire-and-forget channel still reports completion.
  std::shared_ptr<SoundChannel> channel;
  std::weak_ptr<CodeDomain> domain;
  bool hasDomain = false;
};

// Adds a voice to the mix (rt/media/SoundMixer.cpp).
void startVoice(const std::shared_ptr<MixerVoice>& voice);
// Removes a voice from the mix without a completion event.
void stopVoice(MixerVoice& voice);
// The mixer's time in samples for the clock's current time.
std::int64_t mixerSampleNow();

}  // namespace rt
