/*
 * Moves a virtual clock frame by frame and checks the samples, the positions and the completion
 * events that the mixer produces. A step advances the clock first and the mixer second, because
 * the mixer fills the time the clock has gained. Clock and mixer are static, so the fixture resets
 * them around each test and catches the mix in a callback. The last test uses the real clock and
 * an audio device instead.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

#include <string>
#include <vector>

#include "rt/event/Event.h"
#include "rt/log/Log.h"
#include "rt/media/Sound.h"
#include "rt/media/SoundMixer.h"
#include "rt/core/CodeDomain.h"
#include "rt/time/Clock.h"

namespace {

constexpr int kRate = rt::SoundMixer::kSampleRate;
constexpr double kFps = 30;  // 1470 samples a frame

// A sound of constant level, `ms` long, stereo.
std::shared_ptr<rt::Sound> level(double value, double ms) {
  // Truncates to whole frames before doubling, so left and right stay paired: 100 ms is 4410
  // frames and 8820 floats.
  return rt::Sound::fromPcm(std::vector<float>(std::size_t(ms * kRate / 1000) * 2, float(value)), 2, kRate);
}

class MixerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::Clock::setMode(rt::Clock::Mode::Virtual);
    rt::Clock::setFrameRate(kFps);
    rt::Clock::reset();
    rt::SoundMixer::reset();
    // The mixer's own transform is set back explicitly, because VolumeAndPanChangeFromTheNextFrame
    // leaves it at half volume.
    rt::SoundMixer::setSoundTransform({});
    rt::SoundMixer::setOutput([this](const float* samples, std::size_t frames) {
      // Holds just the latest stretch, with left and right interleaved, hence two floats a frame.
      last.assign(samples, samples + frames * 2);
    });
  }
  void TearDown() override {
    rt::SoundMixer::reset();
    // The callback points to this fixture, so it must be gone before the fixture is.
    rt::SoundMixer::setOutput(nullptr);
  }
  // One frame: the clock moves on and the mixer catches up.
  void step() {
    rt::Clock::beginFrame();
    rt::SoundMixer::advance();
  }
  // Steps until the channel completes; the frame it completed in, or -1 within `limit` frames.
  std::int64_t completionFrame(const std::shared_ptr<rt::SoundChannel>& channel, int limit = 100) {
    std::int64_t at = -1;
    // Added before the first step, so a completion in frame 1 is not missed.
    channel->addEventListener(rt::Event::SOUND_COMPLETE, [&](rt::Event&) { at = rt::Clock::frame(); });
    for (int i = 0; i < limit && at < 0; ++i) step();
    return at;
  }
  std::vector<float> last;
};

TEST_F(MixerTest, CompletesInTheFirstFrameAtOrPastItsEnd) {
  // 100 ms is 4410 samples, exactly three frames, so it completes in frame 3; 110 ms is 4851 and
  // needs a fourth. Loops of 0 and 1 both play once, and 3 loops take nine frames. From 50 ms, one
  // pass is 1.5 frames and completes in frame 2, two passes in frame 3.
  struct Case {
    double lengthMs, startMs;
    int loops;
    std::int64_t frame;  // 33.3 ms frames
  };
  // A start beyond the end, even an infinite one, completes in the first frame whatever the loop
  // count. A start that is negative or not a number counts as 0.
  for (auto c : {Case{100, 0, 0, 3}, Case{100, 0, 1, 3}, Case{100, 0, 3, 9}, Case{110, 0, 0, 4},
                 Case{100, 50, 0, 2}, Case{100, 50, 2, 3}, Case{100, 200, 0, 1},
                 Case{100, 1e300, 0, 1}, Case{100, std::numeric_limits<double>::infinity(), 3, 1},
                 Case{100, std::numeric_limits<double>::quiet_NaN(), 0, 3}, Case{100, -50, 0, 3}}) {
    // Cut to 12 characters because 1e300 would print with about 300 digits.
    SCOPED_TRACE(std::to_string(c.lengthMs) + " ms from " + std::to_string(c.startMs).substr(0, 12) + " x" + std::to_string(c.loops));
    // The expected values are absolute frame numbers, so the clock has to start over for each
    // case.
    rt::Clock::reset();
    rt::SoundMixer::reset();
    auto channel = level(0.5, c.lengthMs)->play(c.startMs, c.loops);
    EXPECT_EQ(completionFrame(channel), c.frame);
    EXPECT_FALSE(channel->playing());
    EXPECT_EQ(rt::SoundMixer::playingCount(), 0u);
  }
}

TEST_F(MixerTest, AStallOfTheClockIsMixedASecondAtATime) {
  std::vector<std::size_t> stretches;
  // Takes the place of the fixture's callback, to record how long each stretch is and not what it
  // holds.
  rt::SoundMixer::setOutput([&](const float*, std::size_t frames) { stretches.push_back(frames); });
  auto shortOne = level(0.5, 1000)->play(0, 1);
  auto looping = level(0.25, 100)->play(0, 1000);
  int completions = 0;
  shortOne->addEventListener(rt::Event::SOUND_COMPLETE, [&](rt::Event&) { ++completions; });
  for (int i = 0; i < 100; ++i) rt::Clock::beginFrame();  // 3.33 s pass before the mixer runs again
  rt::SoundMixer::advance();
  std::size_t total = 0;
  for (auto frames : stretches) {
    EXPECT_LE(frames, std::size_t(kRate));
    total += frames;
  }
  // 100 frames of 1470 samples are 147000, more than three seconds, so the mix must come in at
  // least four stretches with nothing lost between them. The one-second sound ends on the way and
  // reports it once; the looping one has 100 s to play.
  EXPECT_EQ(total, std::size_t(100 * kRate / kFps));
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(shortOne->playing());
  EXPECT_TRUE(looping->playing());
}

TEST_F(MixerTest, ChannelPlaysWhenTheCallerDropsIt) {
  int completed = 0;
  {
    // The mixer has to keep the channel and its listener alive once this scope ends. 50 ms is 2205
    // samples, so the first step is full of sound and the second completes it.
    auto channel = level(0.5, 50)->play();
    channel->addEventListener(rt::Event::SOUND_COMPLETE, [&](rt::Event&) { ++completed; });
  }
  step();
  ASSERT_EQ(last.size(), 1470u * 2);
  EXPECT_FLOAT_EQ(last[0], 0.5f);
  step();
  EXPECT_EQ(completed, 1);
}

TEST_F(MixerTest, LoopsRestartFromTheStartPosition) {
  // 0.1 for the first 50 ms, 0.9 after: three loops from 50 ms play 3 x 50 ms of 0.9 only.
  std::vector<float> pcm(std::size_t(kRate / 10) * 2, 0.9f);
  std::fill(pcm.begin(), pcm.begin() + kRate / 20 * 2, 0.1f);
  auto channel = rt::Sound::fromPcm(pcm, 2, kRate)->play(50, 3);
  std::size_t played = 0;
  for (int frame = 0; frame < 8; ++frame) {
    step();
    for (float sample : last) {
      // Zeros are the silence after the last loop. The steps after the end must really deliver
      // silence, since old samples left in the buffer would be counted again.
      if (sample == 0.0f) continue;
      ASSERT_FLOAT_EQ(sample, 0.9f);
      ++played;
    }
  }
  // Three loops of 2205 frames are 13230 floats and end within the fifth step. A loop that went
  // back to 0 instead of 50 ms would bring in 0.1 samples and fail above.
  EXPECT_EQ(played, 3u * (kRate / 20) * 2);
  EXPECT_FALSE(channel->playing());
}

TEST_F(MixerTest, VolumeAndPanChangeFromTheNextFrame) {
  auto channel = level(0.5, 1000)->play(0, 0, {0.5, 0});
  step();
  // Level 0.5 at volume 0.5 gives 0.25 on both sides; a centred pan takes nothing away.
  EXPECT_FLOAT_EQ(last[0], 0.25f);
  EXPECT_FLOAT_EQ(last[1], 0.25f);
  channel->setSoundTransform({1.0, -1.0});
  step();
  // Pan -1 leaves the left side at full level and silences the right.
  EXPECT_FLOAT_EQ(last[0], 0.5f);
  EXPECT_FLOAT_EQ(last[1], 0.0f);
  rt::SoundMixer::setSoundTransform({0.5, 0});
  step();
  // The mixer's volume multiplies the channel's, 0.5 x 1.0 x 0.5, without changing the transform
  // the channel reports.
  EXPECT_FLOAT_EQ(last[0], 0.25f);
  EXPECT_EQ(channel->soundTransform(), (rt::SoundTransform{1.0, -1.0}));
  EXPECT_NEAR(channel->position(), 100, 0.1);
}

TEST_F(MixerTest, ChannelsAddUp) {
  level(0.25, 1000)->play();
  level(0.5, 1000)->play();
  step();
  // The levels are summed, not averaged.
  EXPECT_FLOAT_EQ(last[0], 0.75f);
}

TEST_F(MixerTest, StopAllSilencesEveryChannelWithoutCompletion) {
  int completed = 0;
  std::vector<std::shared_ptr<rt::SoundChannel>> channels;
  for (int i = 0; i < 3; ++i) {
    channels.push_back(level(0.2, 50)->play());
    channels.back()->addEventListener(rt::Event::SOUND_COMPLETE, [&](rt::Event&) { ++completed; });
  }
  step();
  rt::SoundMixer::stopAll();
  EXPECT_EQ(rt::SoundMixer::playingCount(), 0u);
  // The 50 ms sounds would have completed in the next step, so three more give a wrong completion
  // time to show up.
  for (int i = 0; i < 3; ++i) step();
  EXPECT_EQ(completed, 0);
  EXPECT_FLOAT_EQ(last[0], 0.0f);
  for (auto& c : channels) EXPECT_FALSE(c->playing());
}

TEST_F(MixerTest, StopFromACompletionListenerOfAnotherChannel) {
  auto longOne = level(0.2, 1000)->play();
  auto shortOne = level(0.2, 30)->play();
  // 30 ms is shorter than a frame, so this fires in the first step, while the channel it stops is
  // still playing.
  shortOne->addEventListener(rt::Event::SOUND_COMPLETE, [&](rt::Event&) { longOne->stop(); });
  step();
  EXPECT_FALSE(longOne->playing());
  EXPECT_EQ(rt::SoundMixer::playingCount(), 0u);
}

TEST_F(MixerTest, ChannelsOfAnUnloadedDomainStop) {
  auto domain = std::make_shared<rt::CodeDomain>("module");
  std::shared_ptr<rt::SoundChannel> moduleChannel;
  {
    rt::CodeDomain::Scope scope(domain);
    // A channel belongs to the domain that is current when play() is called, so this one is the
    // module's and hostChannel is not.
    moduleChannel = level(0.2, 1000)->play();
  }
  auto hostChannel = level(0.2, 1000)->play();
  step();
  domain->unload();
  // Checked with no step in between: unload() itself stops the channel.
  EXPECT_FALSE(moduleChannel->playing());
  EXPECT_TRUE(hostChannel->playing());
}

TEST_F(MixerTest, UnplayableSoundIsSilentAndLogsOnce) {
  std::vector<std::string> lines;
  int sink = rt::addLogSink([&](std::string_view line) { lines.emplace_back(line); });
  auto sound = rt::Sound::fromWavBytes({'n', 'o', 'p', 'e'}, "broken.wav");
  // The sink writes to a local, so it is removed at once, before an assertion can leave the test.
  rt::removeLogSink(sink);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("broken.wav"), std::string::npos);
  EXPECT_EQ(sound->length(), 0);
  auto channel = sound->play(0, 5);
  // With no samples to play, the five loops are over in the first frame, and listeners still get
  // their completion.
  EXPECT_EQ(completionFrame(channel), 1);
}

}  // namespace

namespace {

// In a window the mix goes to SDL audio; here through SDL's dummy audio driver.
TEST(MixerDevice, RealTimeMixesIntoTheAudioDevice) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  // With no callback set, the mix can go to the device.
  rt::SoundMixer::setOutput(nullptr);
  rt::Clock::setMode(rt::Clock::Mode::Real);
  rt::SoundMixer::reset();
  ASSERT_TRUE(rt::SoundMixer::openDevice());
  // Long enough not to run out while the real clock is ticking.
  auto channel = level(0.1, 5000)->play();
  rt::SoundMixer::advance();
  EXPECT_TRUE(channel->playing());
  rt::SoundMixer::closeDevice();
  // Puts back the virtual clock for whatever runs next in this process.
  rt::Clock::setMode(rt::Clock::Mode::Virtual);
  rt::SoundMixer::reset();
}

}  // namespace
