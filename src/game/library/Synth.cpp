/*
 * Generates noise and decaying sine tones, sums them into a Pcm buffer and shapes the result with
 * filters, fades and levelling. The two add functions mix onto whatever the buffer already holds,
 * so layers build up and normalise can then set the final level. The loop filters run once over
 * the whole loop to settle before any of their output is kept.
 */
#include "game/library/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace skyrend::library {

// The top 24 bits fit a float exactly: 0 gives -1 and 2^24 - 1 gives just under 1. A non-zero
// state stays non-zero through these shifts, which is why the constructor replaces a zero seed.
float NoiseSource::next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return float(state_ >> 8) / float(1u << 23) - 1.0f;
}

// The coefficient stays between 0 and 1, so the filter cannot overshoot: 1000 Hz gives w of about
// 0.142 and a_ of about 0.125.
void LowPass::setCutoff(double cutoff) {
  const double w = 2.0 * std::numbers::pi * std::max(1.0, cutoff) / kSampleRate;
  a_ = float(w / (1.0 + w));
}

void Pcm::normalise(float peak) {
  float top = 0;
  for (float s : samples) top = std::max(top, std::abs(s));
  // A silent buffer has no peak to divide by and stays as it is.
  if (top <= 0) return;
  const float k = peak / top;
  for (float& s : samples) s *= k;
}

void Pcm::fadeEdges(double ms) {
  const int n = frames();
  // Half the length caps the ramp, so the two fades do not overlap in a very short sound.
  const int ramp = std::min(n / 2, std::max(1, int(ms * kSampleRate / 1000.0)));
  for (int i = 0; i < ramp; ++i) {
    const float k = float(i) / float(ramp);
    for (int c = 0; c < channels; ++c) {
      samples[std::size_t(i) * channels + c] *= k;
      samples[std::size_t(n - 1 - i) * channels + c] *= k;
    }
  }
}

const std::vector<float>& sineTable() {
  static const std::vector<float> table = [] {
    std::vector<float> t(kSampleRate);
    for (int i = 0; i < kSampleRate; ++i) t[i] = float(std::sin(2.0 * std::numbers::pi * i / kSampleRate));
    return t;
  }();
  return table;
}

double loopFrequency(double hz, int frames) {
  const double step = double(kSampleRate) / frames;
  // With 22050 frames one period per loop is 2 Hz, so 101 Hz becomes 51 periods, or 102 Hz.
  return std::max(1.0, std::round(hz / step)) * step;
}

void circularLowPass(Pcm& pcm, double cutoff) {
  const int n = pcm.frames();
  for (int c = 0; c < pcm.channels; ++c) {
    LowPass lp(cutoff);
    // This pass only settles the filter; writing here would filter the samples twice.
    for (int i = 0; i < n; ++i) lp.process(pcm.samples[std::size_t(i) * pcm.channels + c]);
    for (int i = 0; i < n; ++i) {
      float& s = pcm.samples[std::size_t(i) * pcm.channels + c];
      s = lp.process(s);
    }
  }
}

std::vector<float> periodicNoise(int frames, double cutoff, std::uint32_t seed) {
  NoiseSource noise(seed);
  std::vector<float> white(frames);
  for (float& s : white) s = noise.next();
  LowPass lp(cutoff);
  for (float s : white) lp.process(s);
  std::vector<float> out(frames);
  for (int i = 0; i < frames; ++i) out[i] = lp.process(white[i]);
  return out;
}

void addDecayingTone(Pcm& pcm, long start, double hz, double seconds, double decayPerSecond, float amplitude,
                     double pan) {
  const int n = framesOf(seconds);
  const int attack = std::min(n / 2, framesOf(0.004));
  const float gains[2] = {float(std::sqrt(1.0 - pan)), float(std::sqrt(pan))};
  // sin by the two-term recurrence and the decay by a running product: no libm call per sample.
  const double w = 2.0 * std::numbers::pi * hz / kSampleRate;
  const double k = 2.0 * std::cos(w);
  const double fall = std::exp(-decayPerSecond / kSampleRate);
  // These seeds stand for sin(0) and sin(-w); s2 is read after the shift, so the first sample is
  // sin(0).
  double s1 = 0, s2 = -std::sin(w), env = amplitude;
  const long frames = pcm.frames();
  long f = pcm.wrap(start);
  for (int i = 0; i < n; ++i, f = f + 1 == frames ? 0 : f + 1) {
    const double s = k * s1 - s2;
    s2 = s1;
    s1 = s;
    double e = env;
    env *= fall;
    if (i < attack) e *= double(i) / attack;
    if (i > n - attack) e *= double(n - i) / attack;
    const float v = float(e * s2);
    if (pcm.channels == 1) {
      pcm.samples[f] += v;
    } else {
      pcm.samples[2 * f] += v * gains[0];
      pcm.samples[2 * f + 1] += v * gains[1];
    }
  }
}

void addNoiseBurst(Pcm& pcm, long start, double seconds, double cutoff, double decayPerSecond, float amplitude,
                   std::uint32_t seed) {
  NoiseSource noise(seed);
  LowPass lp(cutoff);
  const int n = framesOf(seconds);
  const int attack = std::min(n, framesOf(0.002));
  const double fall = std::exp(-decayPerSecond / kSampleRate);
  const long frames = pcm.frames();
  long f = pcm.wrap(start);
  double level = amplitude;
  for (int i = 0; i < n; ++i, f = f + 1 == frames ? 0 : f + 1) {
    double env = level;
    level *= fall;
    if (i < attack) env *= double(i) / attack;
    // A burst shorter than two attacks has both ramps multiplied where they overlap.
    if (i > n - attack) env *= double(n - i) / attack;
    const float v = float(env) * lp.process(noise.next());
    for (int c = 0; c < pcm.channels; ++c) pcm.samples[std::size_t(f) * pcm.channels + c] += v;
  }
}

}  // namespace skyrend::library
