// Mission 38 flown without music while the mixer's real output is captured: the engine loops of
// the player and the computer planes and the gunfire are heard, the fade-in keeps the first frames
// quiet, the failure fade silences the loops after 10 frames and starts no one-shot after 20, and
// no frame plays more than the mix's channel cap.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "FlightWorld.h"
#include "PlayDriver.h"
#include "game/Routines.h"
#include "game/flight/PlayEnd.h"
#include "game/flight/SoundMix.h"
#include "rt/media/Sound.h"
#include "rt/media/SoundMixer.h"

namespace skyrend {
namespace {

class MissionSound : public FlightWorld {
 protected:
  static void SetUpTestSuite() { setUpWorld(true); }
  void SetUp() override {
    rt::SoundMixer::setOutput([this](const float* samples, std::size_t frames) {
      for (std::size_t i = 0; i < 2 * frames; ++i) {
        frameEnergy_ += double(samples[i]) * samples[i];
      }
      frameSamples_ += 2 * frames;
    });
  }
  void TearDown() override { rt::SoundMixer::setOutput(nullptr); }

  // One frame, and what the mixer put out during it.
  struct Heard {
    double rms;
    std::size_t channels;
  };
  Heard stepAndListen() {
    frameEnergy_ = 0;
    frameSamples_ = 0;
    step();
    return {frameSamples_ ? std::sqrt(frameEnergy_ / double(frameSamples_)) : 0.0,
            rt::SoundMixer::playingCount()};
  }
  static double meanRms(const std::vector<Heard>& frames, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += frames[i].rms;
    return sum / double(to - from);
  }

 private:
  double frameEnergy_ = 0;
  std::size_t frameSamples_ = 0;
};

TEST_F(MissionSound, EnginesAndGunfireAreHeardUntilTheFailureFadeSilencesThem) {
  GameRoot& g = game();
  g.CINEMATICS_CNT = 2;  // a step without level music: only the mix is heard
  CREATE_LEVEL(g, "38");
  ASSERT_TRUE(g.PLAYER);
  EXPECT_FALSE(g.GAME_MUSIC);
  // A test hook keeps every aircraft far from its end, so that the transporters go on drawing
  // fire and the mission is not won within the stretch.
  std::vector<Heard> play;
  bool gunfire = false;
  for (int frame = 1; frame <= 300 && g.PLAYER; ++frame) {
    g.PLAYER->LIFE = g.PLAYER->STARTING_LIFE;
    for (const auto& entry : *g.ALLPLANES)
      if (FlyingObject* plane = asFlying(entry)) plane->LIFE = 1000;
    aimPlayer(g);
    play.push_back(stepAndListen());
    for (const std::string* key : soundMix(g).started) gunfire = gunfire || key->find("gun") != std::string::npos;
  }
  ASSERT_EQ(play.size(), 300u) << "the pilot flew the whole stretch";
  const SoundMix& mix = soundMix(g);
  std::vector<std::string> loops(mix.loops.begin(), mix.loops.end());
  EXPECT_TRUE(std::any_of(loops.begin(), loops.end(), [](const std::string& k) { return k.ends_with("_cpu.wav"); }))
      << "a computer plane's engine loop";
  EXPECT_TRUE(std::any_of(loops.begin(), loops.end(), [](const std::string& k) { return !k.ends_with("_cpu.wav") && k != "LOOP_rocket2.wav"; }))
      << "the player's engine loop";
  EXPECT_TRUE(gunfire) << "gunfire started as one-shots";
  EXPECT_LT(meanRms(play, 0, 10), 0.5 * meanRms(play, 150, 300)) << "the fade-in keeps the first frames quiet";
  EXPECT_GT(meanRms(play, 150, 300), 1e-3) << "engines audible in play";
  std::size_t most = 0;
  for (const Heard& h : play) most = std::max(most, h.channels);
  EXPECT_LE(most, SoundMix::kChannelCap);
  EXPECT_GE(most, 3u);

  // The failure fade raises the fade-out by 5 a frame after the frame's mix: loops lose twice
  // that, so they are silent after 10 frames; one-shots start ever quieter, at 0.05 at most on
  // the 20th (those already playing end on their own).
  LEVEL_FAILED(g, "MISSION FAILED");
  for (int frame = 1; frame <= 20; ++frame) {
    const Heard heard = stepAndListen();
    EXPECT_LE(heard.channels, SoundMix::kChannelCap);
    const SoundMix& fading = soundMix(g);
    for (const auto& [volume, key] : fading.requests)
      EXPECT_LE(volume, 1 - 0.05 * (frame - 1) + 1e-9) << *key << " " << frame << " frames into the fade";
    if (frame <= 10) continue;
    for (const auto& [key, channel] : fading.loopChannels) {
      EXPECT_EQ(channel->soundTransform().volume, 0) << key << " silent " << frame << " frames into the fade";
    }
  }
}

}  // namespace
}  // namespace skyrend
