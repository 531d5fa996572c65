#pragma once
// The global mix: volume and pan over every channel, stop-all, and the clock-driven mixing.
// Each frame (FramePhase::Timers) the mixer mixes the samples from the last mixed time up to
// Clock::nowMs() and hands them to the audio output: SDL2 audio in a window (opened at the
// first mix on the real-time clock), a null device headless. soundComplete events are
// dispatched there, on the program thread.
#include <cstddef>
#include <functional>

#include "rt/media/SoundTransform.h"

namespace rt {

class SoundMixer {
 public:
  static constexpr int kSampleRate = 44100;

  static SoundTransform soundTransform();
  static void setSoundTransform(const SoundTransform& transform);
  // Stops every playing channel, without soundComplete events.
  static void stopAll();

  // Mixes up to the clock's current time (the frame pump does this every frame).
  static void advance();
  // Number of channels playing now.
  static std::size_t playingCount();

  // Where mixed stereo frames go instead of the device (tests).
  using Output = std::function<void(const float* interleavedStereo, std::size_t frames)>;
  static void setOutput(Output output);
  // Opens the SDL2 audio device; when it cannot open, logs one line and keeps the null device.
  static bool openDevice();
  static void closeDevice();
  // Drops every channel and starts the mix again at the clock's current time (tests).
  static void reset();
};

}  // namespace rt
