// The synthesised sounds: every one is made, audible and within range, the same on every
// making, and every loop joins its end to its start without a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/library/Music.h"
#include "game/library/Sounds.h"

namespace skyrend::library {
namespace {

// Absolute values are taken over all channels together, so samples 0.2 and -0.7 give 0.7. A sound
// with no samples gives 0 and so fails the audibility checks.
float peakOf(const Pcm& pcm) {
  float peak = 0;
  for (float s : pcm.samples) peak = std::max(peak, std::abs(s));
  return peak;
}

// The largest step between neighbouring frames of one channel inside the sound.
float largestStep(const Pcm& pcm, int channel) {
  // Samples are interleaved: in a stereo sound, channel 1 of frame 3 is sample 7 and is compared
  // with sample 5. With fewer than two frames the result stays 0.
  float step = 0;
  for (int i = 1; i < pcm.frames(); ++i)
    step = std::max(step, std::abs(pcm.samples[std::size_t(i) * pcm.channels + channel] -
                                   pcm.samples[std::size_t(i - 1) * pcm.channels + channel]));
  return step;
}

TEST(Sounds, EveryNameMakesAnAudibleSoundWithinRange) {
  ASSERT_FALSE(soundTable().empty());
  for (const SoundInfo& info : soundTable()) {
    const auto pcm = synthesiseSound(info.name);
    ASSERT_TRUE(pcm) << info.name;
    // One fiftieth of a second, so a sound of 20 ms or less fails.
    EXPECT_GT(pcm->frames(), kSampleRate / 50) << info.name;
    const float peak = peakOf(*pcm);
    EXPECT_GT(peak, 0.1f) << info.name;
    EXPECT_LE(peak, 1.0f) << info.name;
  }
}

TEST(Sounds, AnUnknownNameIsNoSound) {
  EXPECT_FALSE(synthesiseSound("engine_light9.wav"));
  EXPECT_FALSE(synthesiseSound(""));
}

TEST(Sounds, TheSameOnEveryMaking) {
  for (std::string_view name : {"engine_jet1.wav", "gun_heavy2.wav", "wind.wav", "morse_radio.wav"}) {
    const auto a = synthesiseSound(name), b = synthesiseSound(name);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->samples, b->samples) << name;
  }
}

TEST(Sounds, LoopsJoinWithoutAClick) {
  for (const SoundInfo& info : soundTable()) {
    if (!info.loops) continue;
    const auto pcm = synthesiseSound(info.name);
    ASSERT_TRUE(pcm);
    for (int c = 0; c < pcm->channels; ++c) {
      // The seam is the jump a player makes from the last frame back to the first. It may be
      // barely larger than the largest jump inside the loop: with an inner step of 0.02 the limit
      // is 0.0211. The small constant keeps a nearly flat channel from failing on rounding.
      const float seam = std::abs(pcm->samples[std::size_t(pcm->frames() - 1) * pcm->channels + c] - pcm->samples[c]);
      EXPECT_LE(seam, largestStep(*pcm, c) * 1.05f + 1e-4f) << info.name << " channel " << c;
    }
  }
}

TEST(Sounds, OneShotsStartAndEndInSilence) {
  for (const SoundInfo& info : soundTable()) {
    if (info.loops) continue;
    const auto pcm = synthesiseSound(info.name);
    ASSERT_TRUE(pcm);
    // In interleaved data front() is the first channel of the first frame and back() the last
    // channel of the last frame.
    EXPECT_LT(std::abs(pcm->samples.front()), 0.02f) << info.name;
    EXPECT_LT(std::abs(pcm->samples.back()), 0.02f) << info.name;
  }
}

TEST(Sounds, EngineVariantsForComputerPlanesAreQuieterAndDuller) {
  for (std::string_view engine : {"engine_light1", "engine_medium2", "engine_heavy1", "engine_jet1", "engine_ufo"}) {
    const auto near = synthesiseSound(std::string(engine) + ".wav");
    const auto far = synthesiseSound(std::string(engine) + "_cpu.wav");
    ASSERT_TRUE(near && far) << engine;
    EXPECT_LT(peakOf(*far), peakOf(*near)) << engine;
    // Fewer high frequencies mean smaller jumps between neighbouring samples, so the largest step
    // serves as the measure of dullness.
    EXPECT_LT(largestStep(*far, 0), largestStep(*near, 0)) << engine;
  }
}

TEST(Music, FourShortStereoLoops) {
  ASSERT_EQ(musicNames().size(), 4u);
  for (std::string_view track : musicNames()) {
    const Pcm pcm = composeMusic(track);
    EXPECT_EQ(pcm.channels, 2) << track;
    const double seconds = double(pcm.frames()) / kSampleRate;
    EXPECT_GE(seconds, 4.0) << track;
    EXPECT_LE(seconds, 30.0) << track;
    EXPECT_GT(peakOf(pcm), 0.1f) << track;
  }
  // An unknown track gives a Pcm without frames, where synthesiseSound gives an empty result.
  EXPECT_EQ(composeMusic("music_none.wav").frames(), 0);
}

TEST(Synth, LoopFrequencyFitsWholePeriods) {
  for (double hz : {41.3, 440.0, 1000.7}) {
    const int frames = 12345;
    const double f = loopFrequency(hz, frames);
    const double periods = f * frames / kSampleRate;
    EXPECT_NEAR(periods, std::round(periods), 1e-9);
    // Neighbouring whole period counts lie kSampleRate / frames Hz apart, so the fitted frequency
    // may move by at most one such spacing.
    EXPECT_NEAR(f, hz, double(kSampleRate) / frames);
  }
}

TEST(Synth, PeriodicNoiseContinuesAcrossTheSeam) {
  const auto noise = periodicNoise(4410, 500, 9);
  float step = 0;
  for (std::size_t i = 1; i < noise.size(); ++i) step = std::max(step, std::abs(noise[i] - noise[i - 1]));
  // The noise has to wrap as smoothly as it runs, so its last-to-first jump is held to the largest
  // inner one.
  EXPECT_LE(std::abs(noise.back() - noise.front()), step);
}

}  // namespace
}  // namespace skyrend::library
