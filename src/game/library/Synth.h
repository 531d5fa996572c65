#pragma once
// Small deterministic sound synthesis kit: a seeded noise source, one-pole filters and a
// circular sample buffer. Loops are made seamless by construction: everything is written
// modulo the loop length (tails wrap round to the start) and continuous tones use whole
// periods of the loop (`loopFrequency`).
#include <cstdint>
#include <vector>

namespace skyrend::library {

constexpr int kSampleRate = 44100;

// xorshift32: the same sequence on every machine for a given seed.
class NoiseSource {
 public:
  explicit NoiseSource(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
  // Uniform in -1..1.
  float next();
  // Uniform in 0..1.
  float unit() { return (next() + 1.0f) * 0.5f; }

 private:
  std::uint32_t state_;
};

// One-pole low-pass; `cutoff` in Hz.
class LowPass {
 public:
  explicit LowPass(double cutoff) { setCutoff(cutoff); }
  void setCutoff(double cutoff);
  float process(float x) { return y_ += a_ * (x - y_); }

 private:
  float a_ = 1, y_ = 0;
};

// Low-pass minus input: a one-pole high-pass.
class HighPass {
 public:
  explicit HighPass(double cutoff) : lp_(cutoff) {}
  float process(float x) { return x - lp_.process(x); }

 private:
  LowPass lp_;
};

// A mono or stereo buffer of interleaved samples.
struct Pcm {
  std::vector<float> samples;
  int channels = 1;

  Pcm(int frames, int channels) : samples(std::size_t(frames) * channels, 0.0f), channels(channels) {}
  int frames() const { return int(samples.size()) / channels; }
  // Adds to a frame, wrapping round the end (circular writes make loops seamless).
  void add(long frame, int channel, float value) { samples[std::size_t(wrap(frame)) * channels + channel] += value; }
  // The frame index `frame` lands on when writes wrap round the end.
  long wrap(long frame) const {
    const long n = frames();
    const long f = frame % n;
    return f < 0 ? f + n : f;
  }
  // Scales so the loudest sample is at `peak`.
  void normalise(float peak);
  // Multiplies the first and last few milliseconds by a ramp (for one-shot sounds).
  void fadeEdges(double ms);
};

// sin(2 pi i / kSampleRate) for i in 0 .. kSampleRate - 1: a one-second sine read by whole-hertz
// oscillators with integer phase steps, exact over a one-second loop.
const std::vector<float>& sineTable();

// The nearest frequency with a whole number of periods in a loop of `frames` samples.
double loopFrequency(double hz, int frames);

// Seconds to frames.
inline int framesOf(double seconds) { return int(seconds * kSampleRate + 0.5); }

// Fills a loop with low-passed noise that continues across the seam: the filter runs over the
// loop twice and the second pass is kept, so its state at the end equals the state at the start.
std::vector<float> periodicNoise(int frames, double cutoff, std::uint32_t seed);

// Low-passes a loop in place without a seam (two passes, the second kept).
void circularLowPass(Pcm& pcm, double cutoff);

// A sine partial with an exponential decay, written from `start` (wrapping).
void addDecayingTone(Pcm& pcm, long start, double hz, double seconds, double decayPerSecond, float amplitude,
                     double pan = 0.5);

// A burst of filtered noise with an attack/decay envelope, written from `start` (wrapping).
void addNoiseBurst(Pcm& pcm, long start, double seconds, double cutoff, double decayPerSecond, float amplitude,
                   std::uint32_t seed);

}  // namespace skyrend::library
