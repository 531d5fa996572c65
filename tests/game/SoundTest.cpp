/*
 * Runs the sound functions on a stepped game clock and checks channel volume, whether a channel
 * still plays and what the music fields of g hold. MUZIEK and GELUID return channels,
 * MUZIEK_FADEOUT lowers one over the frames that follow, and SET_VOLUME and MUTE_GAME act at once.
 * A fade moves only while frames are stepped, so each fade test starts it, calls advance and then
 * looks. The tests also fix what becomes of the field named in a fade, which may hold something
 * else by the time the fade ends.
 */
#include "game/sound/Sound.h"

#include "GameFixture.h"
#include "rt/media/Sound.h"
#include "rt/media/SoundMixer.h"
#include "rt/time/Clock.h"

namespace skyrend {
namespace {

class SoundAndMusic : public GameFixture {
 protected:
  // Steps frames until the clock has moved on by at least ms.
  void advance(double ms) {
    // The end time is fixed once, so an advance may overshoot by part of a frame. The loop ends
    // only because stepping moves this clock.
    double until = rt::Clock::nowMs() + ms;
    while (rt::Clock::nowMs() < until) step();
  }
  double volume(const Channel& c) { return c->soundTransform().volume; }
};

TEST_F(SoundAndMusic, MusicFadesInOverTwoSeconds) {
  // The last argument asks for the fade-in. With true the channel starts at 0 and rises evenly, so
  // 1000 of 2000 ms gives 0.5; with false, as at the end of this test, it starts at 1.
  auto channel = MUZIEK(*g, "music_lordofthesky.wav", true);
  EXPECT_EQ(volume(channel), 0);
  advance(1000);
  EXPECT_NEAR(volume(channel), 0.5, 1e-9);
  advance(1000);
  EXPECT_NEAR(volume(channel), 1, 1e-9);
  EXPECT_TRUE(channel->playing());
  EXPECT_EQ(volume(MUZIEK(*g, "music_lordofthesky.wav", false)), 1);
}

TEST_F(SoundAndMusic, AFadeOutStopsTheChannelAndClearsTheNamedField) {
  auto channel = MUZIEK(*g, "music_lordofthesky.wav", false);
  g->GAME_MUSIC = channel;
  MUZIEK_FADEOUT(*g, channel, 1000, "GAME_MUSIC");
  advance(950);  // ticks every 10 ms: the 96th has set 0.04 by the last frame before 1000 ms
  EXPECT_NEAR(volume(channel), 0.04, 1e-9);
  EXPECT_TRUE(channel->playing());
  EXPECT_TRUE(g->GAME_MUSIC);
  // These 40 ms carry the fade past its 1000 ms end, where the channel stops and the field is
  // emptied together.
  advance(40);
  EXPECT_FALSE(channel->playing());
  EXPECT_FALSE(g->GAME_MUSIC);
}

TEST_F(SoundAndMusic, AFieldGivenANewChannelDuringTheFadeKeepsIt) {
  auto old = MUZIEK(*g, "music_lordofthesky.wav", false);
  g->GAME_MUSIC = old;
  MUZIEK_FADEOUT(*g, old, 500, "GAME_MUSIC");
  // The field changes hands while the old channel is still fading. At the end the field holds a
  // channel other than the faded one, so it is kept, though the old channel is stopped all the
  // same.
  auto fresh = MUZIEK(*g, "music_manseneradeshat.wav", false);
  g->GAME_MUSIC = fresh;
  advance(600);
  EXPECT_FALSE(old->playing());
  EXPECT_EQ(g->GAME_MUSIC, fresh);
}

// What the named field holds when the fade ends decides whether it is cleared: anything that
// tests absent, or the faded channel itself, goes; another channel stays.
TEST_F(SoundAndMusic, TheNamedFieldIsClearedWhenAbsentOrStillHoldingTheFadedChannel) {
  // These values index the held array below, so both must keep the same order.
  enum Holding { Faded, Other, False, Zero, EmptyText, Nothing };
  const struct {
    Holding holding;
    bool cleared;
  } cases[] = {{Faded, true}, {Other, false}, {False, true}, {Zero, true}, {EmptyText, true}, {Nothing, true}};
  for (const auto& c : cases) {
    auto faded = MUZIEK(*g, "music_lordofthesky.wav", false);
    auto other = MUZIEK(*g, "music_manseneradeshat.wav", false);
    const rt::Value held[] = {rt::Value(faded), rt::Value(other), false, 0, "", rt::Value()};
    g->set("VIDEO_MUSIC", held[c.holding]);
    MUZIEK_FADEOUT(*g, faded, 500, "VIDEO_MUSIC");
    advance(600);
    EXPECT_FALSE(faded->playing()) << c.holding;
    if (c.cleared) {
      EXPECT_TRUE(g->get("VIDEO_MUSIC").isNone()) << c.holding;
    } else {
      EXPECT_EQ(g->get("VIDEO_MUSIC").as<rt::SoundChannel>(), other) << c.holding;
    }
    // In the Other case this channel survives the fade, so it is stopped here to keep it from
    // playing into the next case.
    other->stop();
  }
}

TEST_F(SoundAndMusic, AnUndeclaredFieldIsCreatedAndClearedAndAnUnnamedOneKeepsTheStoppedChannel) {
  auto channel = MUZIEK(*g, "music_lordofthesky.wav", false);
  MUZIEK_FADEOUT(*g, channel, 500, "TITLE_MUSIC");
  advance(600);
  EXPECT_TRUE(g->get("TITLE_MUSIC").isNone());
  auto kept = MUZIEK(*g, "music_lordofthesky.wav", false);
  g->UNLOCKED_MUSIC = kept;
  // With no field name the channel still fades and stops, but the field goes on holding it.
  MUZIEK_FADEOUT(*g, kept, 500);
  advance(600);
  EXPECT_EQ(g->UNLOCKED_MUSIC, kept);
  EXPECT_FALSE(kept->playing());
  // A null channel with a field name is accepted. The field holds a different channel from the
  // null one passed in, so it stays as it was.
  MUZIEK_FADEOUT(*g, nullptr, 500, "UNLOCKED_MUSIC");
  advance(600);
  EXPECT_EQ(g->UNLOCKED_MUSIC, kept);
}

TEST_F(SoundAndMusic, AMissingSoundIsASilentChannelLookedUpEachTime) {
  auto first = GELUID(*g, "no_such_sound.wav", 0, 1, 1);
  auto second = GELUID(*g, "no_such_sound.wav", 0, 1, 1);
  ASSERT_TRUE(first && second);
  // Two distinct channels and no cache entry show that a failed lookup is not remembered. The
  // silent channel still takes a volume, so callers need no null check.
  EXPECT_NE(first, second);
  EXPECT_EQ(g->effectCache.count("no_such_sound.wav"), 0u);
  SET_VOLUME(first, 0.4);
  EXPECT_NEAR(volume(first), 0.4, 1e-9);
  EXPECT_TRUE(MUZIEK(*g, "no_such_music.wav", true));
}

TEST_F(SoundAndMusic, EffectsAreCachedAndTheirVolumeIsUnclampedUntilSetVolume) {
  // GELUID passes its last argument on as the volume, even above 1. SET_VOLUME limits to the range
  // 0 to 1: 1.7 becomes 1 and -0.2 becomes 0.
  auto channel = GELUID(*g, "button_action.wav", 0, 1, 1.7);
  EXPECT_EQ(g->effectCache.count("button_action.wav"), 1u);
  EXPECT_NEAR(volume(channel), 1.7, 1e-9);
  SET_VOLUME(channel, 1.7);
  EXPECT_EQ(volume(channel), 1);
  SET_VOLUME(channel, -0.2);
  EXPECT_EQ(volume(channel), 0);
}

TEST_F(SoundAndMusic, MuteGameHonoursThePlayersSwitch) {
  auto button = std::make_shared<rt::Sprite>();
  g->MUTE_BUTTON = button;
  g->MUTE_SOUND = false;
  // A call with true flips the state: this one silences the mixer and dims the button, and the
  // last one restores both. The plain call between them leaves the mixer at 0 even though
  // MUTE_SOUND is then true.
  MUTE_GAME(*g, true);
  EXPECT_EQ(rt::SoundMixer::soundTransform().volume, 0);
  EXPECT_EQ(button->alpha(), 0.5);
  g->MUTE_SOUND = true;
  MUTE_GAME(*g);
  EXPECT_EQ(rt::SoundMixer::soundTransform().volume, 0);
  MUTE_GAME(*g, true);
  EXPECT_EQ(rt::SoundMixer::soundTransform().volume, 1);
  EXPECT_EQ(button->alpha(), 1);
  EXPECT_FALSE(g->SOUND_STAY_MUTED);
}

}  // namespace
}  // namespace skyrend
