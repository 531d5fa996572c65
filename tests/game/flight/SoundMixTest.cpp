/*
 * Drives the flight sound mix one frame at a time and reads the outcome from the SoundMix tables
 * and channel volumes. RESET_VOLUMES begins a frame, AIRPLANE_SOUNDS requests loops, SET_SOUND
 * requests one-shots, and PLAY_SOUNDS applies what was requested. Volumes come from each
 * aircraft's DISTANCE, with the player's plane exempt, and are then lowered by the fades. The
 * tests share the game state g and the static rt::SoundMixer, which the fixture resets before and
 * after each test so that leftover channels don't count towards the next test's cap.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "FlightFixture.h"
#include "game/flight/SoundMix.h"
#include "rt/media/Sound.h"
#include "rt/media/SoundMixer.h"

namespace skyrend {
namespace {

class SoundMixTest : public FlightFixture {
 protected:
  SoundMixTest() {
    // The order matters: START_SOUND_MIX sets the fade-in going, so VOLUME_FADEIN is cleared after
    // it. Cleared earlier, it would be set again and the tests would read lowered volumes in their
    // first hundred frames.
    rt::SoundMixer::reset();
    g->STAGE_WH = 600;
    START_SOUND_MIX(*g);
    g->VOLUME_FADEIN = 0;
  }
  ~SoundMixTest() override { rt::SoundMixer::reset(); }

  SoundMix& mix() { return soundMix(*g); }
  // Gives -1 for a key that was not requested, since 0 is a real volume of a requested but
  // inaudible sound.
  double volumeOf(const std::string& key) {
    auto it = mix().volumes.find(key);
    return it == mix().volumes.end() ? -1 : it->second;
  }
  // Reads the volume set on the open channel, not the requested one, so it also shows what the
  // fades have done. It gives -1 when no channel is open for the key.
  double loopVolume(const std::string& key) {
    auto it = mix().loopChannels.find(key);
    return it == mix().loopChannels.end() ? -1 : it->second->soundTransform().volume;
  }
  std::vector<std::string> started() {
    std::vector<std::string> names;
    for (const std::string* key : mix().started) names.push_back(*key);
    return names;
  }
  std::shared_ptr<FlyingObject> computerAt(double distance) {
    auto p = listed({.lnk = "SPITFIRE", .side = "AXIS"});
    p->DISTANCE = distance;
    return p;
  }
  FlyingObject& player() { return *static_cast<FlyingObject*>(g->PLAYER.get()); }
};

// With STAGE_WH at 600 the expected volumes follow (840 - distance) / 720, held between 0 and 1
// and rounded down to a whole percent: 480 gives 360 / 720 = 0.5, 121 gives 0.998 and so 0.99, and
// 833 gives 0.0097 and so 0.
TEST_F(SoundMixTest, VolumeFallsWithDistanceInWholePercent) {
  struct Case {
    double distance, volume;
  };
  for (Case c : {Case{0, 1.0}, Case{120, 1.0}, Case{121, 0.99}, Case{480, 0.5}, Case{832, 0.01}, Case{833, 0}, Case{840, 0}, Case{5000, 0}}) {
    auto p = computerAt(c.distance);
    EXPECT_DOUBLE_EQ(GET_VOLUME(*g, *p), c.volume) << c.distance << " px";
  }
  player().DISTANCE = 5000;
  EXPECT_DOUBLE_EQ(GET_VOLUME(*g, player()), 1.0) << "the player's plane is always at full volume";
}

TEST_F(SoundMixTest, PlanesSharingAnEngineShareOneLoopAtTheLoudest) {
  auto quiet = computerAt(624);
  auto loud = computerAt(336);
  RESET_VOLUMES(*g);
  AIRPLANE_SOUNDS(*g, *quiet);
  AIRPLANE_SOUNDS(*g, *loud);
  AIRPLANE_SOUNDS(*g, player());
  PLAY_SOUNDS(*g);
  // Three planes make two loops, because the computer planes use the key with _cpu and the
  // player's plane the one without.
  EXPECT_EQ(mix().loopChannels.size(), 2u);
  EXPECT_NEAR(loopVolume("LOOP_engine_light3_cpu.wav"), 0.7, 1e-9) << "0.3 and 0.7 give one loop at 0.7";
  EXPECT_DOUBLE_EQ(loopVolume("LOOP_engine_light3.wav"), 1.0) << "the player's own engine";
  EXPECT_TRUE(mix().started.empty()) << "loops are not one-shots";

  // An engine that is not requested keeps its channel at volume 0 instead of being stopped, so the
  // loop can come back without a restart.
  RESET_VOLUMES(*g);
  AIRPLANE_SOUNDS(*g, *quiet);
  PLAY_SOUNDS(*g);
  EXPECT_NEAR(loopVolume("LOOP_engine_light3_cpu.wav"), 0.3, 1e-9) << "each frame's mix starts afresh";
  EXPECT_DOUBLE_EQ(loopVolume("LOOP_engine_light3.wav"), 0) << "not requested this frame";
}

TEST_F(SoundMixTest, AShieldHumsBesideTheEngineAndAnySoundClearsTheImpactMark) {
  player().INVINCIBLE = 30;
  player().IMPACT_SOUND = true;
  AIRPLANE_SOUNDS(*g, player());
  EXPECT_FALSE(player().IMPACT_SOUND);
  EXPECT_TRUE(mix().loops.count("LOOP_forcefield.wav"));
  auto glider = computerAt(0);
  glider->LNK = "ME_321";
  AIRPLANE_SOUNDS(*g, *glider);
  // The two channels are the player's engine and shield. AIRPLANE_SOUNDS opens them itself, so no
  // PLAY_SOUNDS is needed before counting.
  EXPECT_EQ(mix().loopChannels.size(), 2u) << "an aircraft without an engine sound requests nothing";
}

TEST_F(SoundMixTest, ComputerGunfireIsDamped) {
  auto gunner = computerAt(0);
  SET_SOUND(*g, *gunner, "gun_light2.wav", true);
  SET_SOUND(*g, *gunner, "explosion1.wav");
  EXPECT_DOUBLE_EQ(volumeOf("gun_light2.wav"), 0.75);
  EXPECT_DOUBLE_EQ(volumeOf("explosion1.wav"), 1.0) << "only damped requests";
  SET_SOUND(*g, player(), "gun_medium2.wav", true);
  EXPECT_DOUBLE_EQ(volumeOf("gun_medium2.wav"), 1.0) << "the player's own guns";
  PLAY_SOUNDS(*g);
  EXPECT_EQ(started(), (std::vector<std::string>{"explosion1.wav", "gun_medium2.wav", "gun_light2.wav"})) << "loudest first";
}

TEST_F(SoundMixTest, TheFadeInLowersTheFirstHundredFrames) {
  START_SOUND_MIX(*g);
  struct Case {
    int frames;
    double volume;
  };
  // The count runs on across the cases, so RESET_VOLUMES is called 1, 49, 49, 1 and 50 more times.
  // Each call raises the fade-in by one percent up to full volume.
  int done = 0;
  for (Case c : {Case{1, 0.01}, Case{50, 0.5}, Case{99, 0.99}, Case{100, 1.0}, Case{150, 1.0}}) {
    for (; done < c.frames; ++done) RESET_VOLUMES(*g);
    AIRPLANE_SOUNDS(*g, player());
    PLAY_SOUNDS(*g);
    EXPECT_NEAR(loopVolume("LOOP_engine_light3.wav"), c.volume, 1e-9) << "frame " << c.frames;
  }
}

TEST_F(SoundMixTest, AFadeOutSilencesLoopsTwiceAsFast) {
  struct Case {
    int frames;
    double oneShot, loop;
  };
  for (Case c : {Case{0, 1.0, 1.0}, Case{5, 0.75, 0.5}, Case{10, 0.5, 0}, Case{19, 0.05, 0}, Case{20, 0, 0}}) {
    // The counter is a percentage taken off one-shots once and off loops twice. Five frames make
    // 25, which leaves 0.75 and 0.5; ten make 50, which already silences the loops. At 100 the
    // one-shot has volume 0 and is not started.
    g->VOLUME_FADEOUT = 5 * c.frames;
    RESET_VOLUMES(*g);
    AIRPLANE_SOUNDS(*g, player());
    SET_SOUND(*g, player(), "explosion1.wav");
    PLAY_SOUNDS(*g);
    EXPECT_NEAR(volumeOf("explosion1.wav"), c.oneShot, 1e-9) << c.frames << " frames";
    EXPECT_NEAR(loopVolume("LOOP_engine_light3.wav"), c.loop, 1e-9) << c.frames << " frames";
    EXPECT_EQ(mix().started.size(), c.oneShot > 0 ? 1u : 0u) << c.frames << " frames";
  }
}

TEST_F(SoundMixTest, APausedFrameStartsNoOneShot) {
  SET_SOUND(*g, player(), "explosion1.wav");
  PLAY_SOUNDS(*g);
  ASSERT_EQ(mix().started.size(), 1u);
  std::size_t playing = rt::SoundMixer::playingCount();
  g->PAUSE = true;
  // RESET_VOLUMES is left out on purpose: the explosion is still in the table, so a pass that
  // ignored PAUSE would start it again.
  for (int frame = 0; frame < 3; ++frame) PLAY_SOUNDS(*g);
  EXPECT_TRUE(mix().started.empty()) << "the last running frame's requests stay in the table";
  EXPECT_EQ(rt::SoundMixer::playingCount(), playing);
}

TEST_F(SoundMixTest, NoSoundStartsPastTheChannelCapAndTheQuietestAreDropped) {
  // Leaves room for two more sounds. The requests below come to 0.19, 1.0 and 0.88, in an order
  // that is not by loudness, so the 0.19 one must be dropped although it was asked for first.
  std::vector<Channel> busy;
  while (rt::SoundMixer::playingCount() < SoundMix::kChannelCap - 2) busy.push_back(GELUID(*g, "wind.wav", 0, 99, 0));
  auto far = computerAt(700);
  auto near = computerAt(200);
  SET_SOUND(*g, *far, "gun_light1.wav");
  SET_SOUND(*g, player(), "explosion1.wav");
  SET_SOUND(*g, *near, "damage.wav");
  PLAY_SOUNDS(*g);
  EXPECT_EQ(started(), (std::vector<std::string>{"explosion1.wav", "damage.wav"}));
  EXPECT_EQ(mix().dropped, 1);
  EXPECT_EQ(rt::SoundMixer::playingCount(), SoundMix::kChannelCap);

  RESET_VOLUMES(*g);
  AIRPLANE_SOUNDS(*g, player());
  PLAY_SOUNDS(*g);
  EXPECT_TRUE(mix().loopChannels.empty()) << "a loop waits for room";
  EXPECT_LE(rt::SoundMixer::playingCount(), SoundMix::kChannelCap);
  busy.back()->stop();
  AIRPLANE_SOUNDS(*g, player());
  EXPECT_EQ(mix().loopChannels.size(), 1u) << "and starts once there is room";
}

TEST_F(SoundMixTest, TheShakeLoopIsSilentBeforeTheFirstShakeAndTheWindFollowsTheTurbo) {
  PLAY_SOUNDS(*g);
  ASSERT_TRUE(mix().shakeLoop);
  ASSERT_TRUE(mix().turboLoop);
  EXPECT_EQ(mix().shakeLoop->soundTransform().volume, 0);
  EXPECT_EQ(mix().turboLoop->soundTransform().volume, 0);
  g->SHAKE_FORCE = 5;
  g->SHAKE_COUNT = 10;
  player().TURBOVAR = 605;  // the row's top speed
  PLAY_SOUNDS(*g);
  EXPECT_NEAR(mix().shakeLoop->soundTransform().volume, 0.4, 1e-9);
  EXPECT_NEAR(mix().turboLoop->soundTransform().volume, 0.5, 1e-9);
}

TEST_F(SoundMixTest, RemoveSoundsForgetsWithoutStopping) {
  AIRPLANE_SOUNDS(*g, player());
  PLAY_SOUNDS(*g);
  Channel engine = mix().loopChannels.begin()->second;
  REMOVE_SOUNDS(*g);
  EXPECT_TRUE(engine->playing());
  EXPECT_TRUE(mix().volumes.empty());
  EXPECT_TRUE(mix().loopChannels.empty());
  EXPECT_FALSE(mix().shakeLoop);
  AIRPLANE_SOUNDS(*g, player());
  EXPECT_NE(mix().loopChannels.begin()->second, engine) << "the next request starts the loop afresh";
}

TEST_F(SoundMixTest, NothingPlaysWithoutAPlayer) {
  // The request has to come before the reset, because player() dereferences g->PLAYER.
  SET_SOUND(*g, player(), "explosion1.wav");
  g->PLAYER.reset();
  PLAY_SOUNDS(*g);
  EXPECT_TRUE(mix().started.empty());
  EXPECT_FALSE(mix().shakeLoop);
}

}  // namespace
}  // namespace skyrend
