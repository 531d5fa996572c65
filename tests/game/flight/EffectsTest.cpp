/*
 * Checks the smoke, fire, explosion, shake, wreck and parachute effects by calling the game's
 * functions directly on hand-made objects. A maker such as NEW_SMOKE or EXPLOSION adds entries to
 * a list in g, and the matching mover is then called once per entry and frame until entries leave
 * the list. The tests count frames and entries, and hold their own pointers to objects whose state
 * they read after removal. The detail level is part of the shared state, so it has to be set
 * before the effects are made.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "FlightFixture.h"
#include "game/flight/Bullet.h"
#include "game/flight/Effects.h"
#include "game/flight/Wrecks.h"
#include "game/stage/StageFit.h"

namespace skyrend {
namespace {

class EffectsTest : public FlightFixture {
 protected:
  EffectsTest() {
    g->SMOKE_B_DATA = std::make_shared<rt::BitmapData>(45, 45, true, 0xFF202020);
    g->SMOKE_W_DATA = std::make_shared<rt::BitmapData>(45, 45, true, 0xFFF0F0F0);
    g->FIRE_DATA = std::make_shared<rt::BitmapData>(40, 42, true, 0xFFFF8800);
    g->EXPLOSION_DATA = std::make_shared<rt::BitmapData>(160, 166, true, 0xFFFFCC00);
    g->EXPLOSION_DENSITY1 = 3.8;
    g->SECOND_FIRE_NONE = false;
    detail("HIGH");
  }
  // Setting the word alone is not enough: SET_DETAIL has to follow, so that settings such as
  // SMOKE_DELAY and DETAIL_WHITE_SMOKE match the new level.
  void detail(const char* level) {
    g->DETAIL = level;
    SET_DETAIL(*g);
  }
  // Runs the list's mover the way the main loop does, frame by frame, until the list is empty.
  template <class Mover>
  int framesUntilEmpty(const rt::List& list, Mover move, int limit = 500) {
    int frames = 0;
    // The limit turns an effect that never ends into a returned count of 500, which fails the
    // comparison instead of hanging the test.
    while (!list->empty() && frames < limit) {
      // The size is read again on each pass because the mover may remove the entry it is given.
      // The index still advances after a removal, so the entry that slid into the gap waits for
      // the next frame.
      for (std::size_t i = 0; i < list->size(); ++i) move(*g, (*list)[i], int(i));
      ++frames;
    }
    return frames;
  }
  // The same, until the first entry ends.
  template <class Mover>
  int framesUntilFirstEnds(const rt::List& list, Mover move, int limit = 500) {
    // Any change of size ends the wait, so the mover must not add to this list. An empty list runs
    // to the limit.
    std::size_t start = list->size();
    int frames = 0;
    while (list->size() == start && frames < limit) {
      for (std::size_t i = 0; i < list->size(); ++i) move(*g, (*list)[i], int(i));
      ++frames;
    }
    return frames;
  }
  // Width and height are written over the fields only; the sprite itself keeps the default 20 px
  // of PlaneSpec. Effects that read WIDTH and HEIGHT can thus be tried at any size.
  std::shared_ptr<FlyingObject> aircraft(double width, double height, std::string lnk = "SPITFIRE") {
    auto p = listed({.lnk = lnk, .side = "AXIS", .x = 300, .y = 300});
    p->WIDTH = width;
    p->HEIGHT = height;
    p->PLANE_I = 7;
    return p;
  }
};

TEST_F(EffectsTest, DetailDecidesWhichEffectsAppear) {
  struct Case {
    const char* detail;
    bool smoke, whiteSmoke, rubble;
    int fragments, smokeDelay;
  };
  for (Case c : {Case{"HIGH", true, true, true, 25, 1}, Case{"MEDIUM", true, false, true, 15, 2}, Case{"LOW", false, false, false, 0, 3}}) {
    detail(c.detail);
    g->SMOKES->clear();
    g->RUBBLES->clear();
    // Each level needs a new victim, because EXPLOSION does nothing more to an object it has
    // already ended.
    auto victim = aircraft(40, 40);
    NEW_SMOKE(*g, *victim, {0, 0});
    EXPECT_EQ(g->SMOKES->size(), c.smoke ? 1u : 0u) << c.detail;
    NEW_SMOKE(*g, *victim, {0, 0}, false, true);
    // The count carries on from the unforced call above: 1 then 2 where smoke shows, 0 then 1 at
    // LOW.
    EXPECT_EQ(g->SMOKES->size(), c.smoke ? 2u : 1u) << c.detail << ": a forced puff shows at every detail";
    EXPECT_EQ(g->DETAIL_WHITE_SMOKE, c.whiteSmoke) << c.detail;
    EXPECT_EQ(g->SMOKE_DELAY, c.smokeDelay) << c.detail;
    EXPLOSION(*g, *victim);
    EXPECT_EQ(int(g->RUBBLES->size()), c.fragments) << c.detail;
    EXPECT_FALSE(g->EXPLOSIONS->empty()) << c.detail << ": fireballs at every detail";
  }
}

TEST_F(EffectsTest, EverySecondBlackPuffAtHighMakesAFire) {
  auto victim = aircraft(40, 40);
  NEW_SMOKE(*g, *victim, {0, 0});
  EXPECT_TRUE(g->FIRES->empty()) << "the first black puff after set-up";
  NEW_SMOKE(*g, *victim, {0, 0}, true);
  EXPECT_TRUE(g->FIRES->empty()) << "white puffs make no fire";
  // This is the third call but the second black puff. The white one in between does not advance
  // the alternation, or no fire would come here.
  NEW_SMOKE(*g, *victim, {0, 0});
  EXPECT_EQ(g->FIRES->size(), 1u);
  detail("MEDIUM");
  for (int k = 0; k < 4; ++k) NEW_SMOKE(*g, *victim, {0, 0});
  EXPECT_EQ(g->FIRES->size(), 1u) << "fires only at HIGH";
  EXPECT_NEAR(framesUntilEmpty(g->FIRES, FIRES_MOVE), 11, 1);
}

TEST_F(EffectsTest, PuffsLiveTheirSpan) {
  struct Case {
    const char* detail;
    bool white;
    int frames;
  };
  for (Case c : {Case{"HIGH", false, 42}, Case{"HIGH", true, 27}, Case{"LOW", false, 18}}) {
    detail(c.detail);
    auto victim = aircraft(40, 40);
    // The last argument forces the puff, since at LOW an ordinary one would not appear and there
    // would be no entry to time.
    NEW_SMOKE(*g, *victim, {0, 0}, c.white, true);
    // Slot 0 of a smoke entry is its display object. The pointer is taken now because the entry is
    // gone once the loop below ends.
    auto puff = (*(*g->SMOKES)[0].asList())[0].as<rt::DisplayObject>();
    int frames = framesUntilEmpty(g->SMOKES, SMOKE_MOVE);
    EXPECT_NEAR(frames, c.frames, 1) << c.detail << (c.white ? " white" : " black");
    EXPECT_EQ(puff->parent(), nullptr) << "the puff leaves the world layer";
  }
}

TEST_F(EffectsTest, TheEntryAfterARemovedOneWaitsAFrame) {
  auto victim = aircraft(40, 40);
  for (int k = 0; k < 2; ++k) {
    NEW_SMOKE(*g, *victim, {0, 0}, false, true);
    // Both entries are put at the same late count, so each ends on its next move. In the first
    // pass index 0 removes the first puff, the second slides down to 0, and index 1 is already
    // past the end. Only the second pass reaches it.
    auto entry = (*g->SMOKES)[std::size_t(k)].asList();
    (*entry)[2] = 20;
  }
  for (std::size_t i = 0; i < g->SMOKES->size(); ++i) SMOKE_MOVE(*g, (*g->SMOKES)[i], int(i));
  EXPECT_EQ(g->SMOKES->size(), 1u);
  for (std::size_t i = 0; i < g->SMOKES->size(); ++i) SMOKE_MOVE(*g, (*g->SMOKES)[i], int(i));
  EXPECT_TRUE(g->SMOKES->empty());
}

TEST_F(EffectsTest, FireballsFollowTheSizeOfTheObject) {
  struct Case {
    std::string lnk;
    bool rocket;
    double width, height;
    std::size_t fireballs;
  };
  for (const Case& c : {Case{"SPITFIRE", false, 40, 40, 4}, Case{"HE_111", false, 120, 100, 5}, Case{"ME_321", false, 300, 220, 12},
                        Case{"BALLOON", false, 30, 30, 2}, Case{"BALLOON", false, 100, 80, 3}, Case{"ROCKET", true, 10, 30, 2}}) {
    g->EXPLOSIONS->clear();
    if (c.rocket) {
      // A rocket is a Bullet, not a FlyingObject, so it cannot come from aircraft() and is put on
      // the world layer by hand.
      auto rocket = std::make_shared<Bullet>();
      rocket->ROCKET = true;
      rocket->LNK = c.lnk;
      rocket->WIDTH = c.width;
      rocket->HEIGHT = c.height;
      g->STAGE->addChild(rocket);
      EXPLOSION(*g, *rocket);
    } else {
      EXPLOSION(*g, *aircraft(c.width, c.height, c.lnk));
    }
    EXPECT_EQ(g->EXPLOSIONS->size(), c.fireballs) << c.lnk << " " << c.width << "x" << c.height;
  }
  // The list was cleared before each case, so only the last rocket's two fireballs are timed here.
  // The fragments on the next line come from all the cases together.
  EXPECT_NEAR(framesUntilFirstEnds(g->EXPLOSIONS, EXPLOSION_MOVE), 32, 1);
  EXPECT_NEAR(framesUntilFirstEnds(g->RUBBLES, RUBBLE_MOVE), 30, 1);
}

TEST_F(EffectsTest, AnExplosionEndsTheObjectOnce) {
  auto victim = aircraft(40, 40);
  auto chaser = listed({.side = "ALLIE"});
  chaser->TARGET = victim;
  EXPLOSION(*g, *victim);
  EXPECT_TRUE(victim->DELETE);
  EXPECT_EQ(chaser->target(), nullptr) << "pilots chasing it let go";
  // The goal check is recognised by the line logged for its timer. The log is never emptied, so a
  // count that stays at 1 means no further check.
  EXPECT_EQ(logged("new Timer(300,1) - line 622"), 1);
  std::size_t fireballs = g->EXPLOSIONS->size();
  // The 3 is a marker: a new shake would overwrite it with 25.
  g->SHAKE_COUNT = 3;
  EXPLOSION(*g, *victim);
  EXPECT_EQ(g->EXPLOSIONS->size(), fireballs) << "no second fireballs";
  EXPECT_EQ(g->SHAKE_COUNT, 3) << "no second shake";
  EXPECT_EQ(logged("new Timer(300,1) - line 622"), 1) << "no second goal check";

  auto wreck = aircraft(40, 40);
  chaser->TARGET = wreck;
  EXPLOSION(*g, *wreck, true);
  EXPECT_FALSE(wreck->DELETE) << "keep: only the blast";
  EXPECT_EQ(chaser->target(), wreck.get());
  EXPECT_EQ(logged("new Timer(300,1) - line 622"), 1);
}

TEST_F(EffectsTest, TheShakeFadesWithDistance) {
  g->STAGE_WH = 600;
  g->PLAYER_LAST_X = 0;
  g->PLAYER_LAST_Y = 0;
  struct Case {
    double distance, force;
  };
  // The forces fit a straight fall of 1 for every 4 px beyond 480, held between 0 and 100. At 680
  // px that is 100 - 200 / 4 = 50, and at 880 px nothing is left.
  for (Case c : {Case{0, 100}, Case{479, 100}, Case{680, 50}, Case{880, 0}, Case{3000, 0}}) {
    auto victim = listed({.x = c.distance, .y = 0});
    // Clearing the count shows that every call starts the 25 frames, even one too far away to have
    // any force.
    g->SHAKE_COUNT = 0;
    SHAKE_SCREEN(*g, *victim);
    EXPECT_DOUBLE_EQ(g->SHAKE_FORCE, c.force) << c.distance << " px";
    EXPECT_EQ(g->SHAKE_COUNT, 25) << c.distance << " px";
  }
  g->SHAKE_FORCE = 100;
  g->CRSHAIR = std::make_shared<rt::Sprite>();
  g->STAGE->setX(0);
  SHAKE_SCREEN_DO(*g);
  EXPECT_EQ(g->SHAKE_COUNT, 24);
  // The shift may go to either side, so only its size is compared.
  EXPECT_DOUBLE_EQ(std::abs(g->STAGE->x()), 12.5);
  EXPECT_DOUBLE_EQ(g->CRSHAIR->x(), -g->STAGE->x()) << "the crosshair stays put on the screen";
}

TEST_F(EffectsTest, TheRedFlashRunsFourFramesAndIgnoresHitsMeanwhile) {
  auto flash = std::make_shared<rt::Sprite>();
  flash->setVisible(false);
  g->HUD->addChild(flash);
  g->RED_FLASH_MC = flash;
  RED_FLASH(*g);
  EXPECT_TRUE(flash->visible());
  EXPECT_EQ(g->SHAKE_COUNT, 10);
  EXPECT_GE(g->SHAKE_FORCE, 30);
  EXPECT_LE(g->SHAKE_FORCE, 50);
  step(2);
  // A value other than the 10 a flash sets, so a restarted shake would show. The two single steps
  // below then complete frames three and four of the first flash.
  g->SHAKE_COUNT = 4;
  RED_FLASH(*g);
  EXPECT_EQ(g->SHAKE_COUNT, 4) << "a hit during the flash adds no shake";
  step(1);
  EXPECT_TRUE(flash->visible());
  step(1);
  EXPECT_FALSE(flash->visible()) << "after 4 frames";
  EXPECT_FALSE(g->RED_FLASH_SET);
  RED_FLASH(*g);
  EXPECT_TRUE(flash->visible()) << "the next hit flashes again";
}

TEST_F(EffectsTest, ABrokenAircraftFallsInThreeStrips) {
  auto victim = listed({.side = "AXIS", .x = 500, .y = 400, .rotation = 30, .size = 100});
  // Read before the break-up, because the wreck takes over this index and moves the aircraft up by
  // one.
  int place = g->STAGE->getChildIndex(victim.get());
  BREAK_UP_PLANE(*g, *victim);
  ASSERT_EQ(g->PLANE_PARTS->size(), 1u);
  auto wreck = (*g->PLANE_PARTS)[0].as<Wreck>();
  EXPECT_EQ(g->STAGE->getChildIndex(wreck.get()), place) << "just under the aircraft";
  EXPECT_EQ(wreck->leftWing->width(), 33);
  EXPECT_EQ(wreck->fuselage->width(), 33);
  // 100 px do not divide by three, so the last strip takes the spare pixel. The strips start at
  // -50, -17 and 16, and the right one ends at 50.
  EXPECT_EQ(wreck->rightWing->width(), 34);
  EXPECT_EQ(wreck->fuselage->x(), -50 + 33);
  EXPECT_EQ(wreck->rightWing->x(), -50 + 66);
  EXPECT_EQ(wreck->rotation(), 30);
  EXPECT_TRUE(wreck->leftEdgePlaced && wreck->rightEdgePlaced) << "the sprite is opaque everywhere";
  EXPECT_EQ(wreck->leftEdge->x(), wreck->fuselage->x() + 1);
  EXPECT_EQ(wreck->leftEdge->y(), -50);

  for (std::string lnk : {"BALLOON", "V1", "BOSS_MINE"}) {
    auto other = listed({.lnk = lnk, .side = "AXIS"});
    BREAK_UP_PLANE(*g, *other);
  }
  auto ground = listed({.lnk = "FLAK", .type = "OBJECT"});
  BREAK_UP_PLANE(*g, *ground);
  auto gone = listed({.side = "AXIS"});
  gone->DELETE = true;
  BREAK_UP_PLANE(*g, *gone);
  EXPECT_EQ(g->PLANE_PARTS->size(), 1u) << "balloons, flying bombs, boss weapons, objects and the exploded stay whole";
}

TEST_F(EffectsTest, AWreckFallsTwentySixFramesPerCrewman) {
  struct Case {
    const char* detail;
    int bailouts, frames;
    std::size_t parachutes;
  };
  // The fall lasts 26 frames times BAILOUTS, so 5 gives 130. MEDIUM keeps that length but drops
  // the parachutes.
  for (Case c : {Case{"HIGH", 1, 26, 1}, Case{"HIGH", 5, 130, 5}, Case{"MEDIUM", 5, 130, 0}}) {
    detail(c.detail);
    g->PLANE_PARTS->clear();
    g->PARACHUTES->clear();
    auto victim = listed({.lnk = "HE_111", .type = "B", .side = "AXIS", .x = 500, .y = 400, .size = 60});
    victim->BAILOUTS = c.bailouts;
    BREAK_UP_PLANE(*g, *victim);
    auto wreck = (*g->PLANE_PARTS)[0].as<Wreck>();
    // Counted before the fall so that only fireballs added during it satisfy the check at the end.
    std::size_t fireballs = g->EXPLOSIONS->size();
    EXPECT_EQ(framesUntilEmpty(g->PLANE_PARTS, BREAK_UP_PLANE2), c.frames) << c.detail << " " << c.bailouts;
    EXPECT_EQ(g->PARACHUTES->size(), c.parachutes) << c.detail << " " << c.bailouts;
    EXPECT_GT(g->EXPLOSIONS->size(), fireballs) << "the wreck bursts at the end";
    EXPECT_EQ(wreck->parent(), nullptr);
    EXPECT_FALSE(g->SMOKES->empty()) << "a falling wreck smokes at every detail";
  }
}

TEST_F(EffectsTest, ParachutesOpenOverFifteenFramesOnlyWithAPlayer) {
  auto victim = listed({.side = "AXIS", .x = 500, .y = 400, .size = 60});
  g->PARACHUTE_BMP = std::make_shared<rt::BitmapData>(30, 30, true, 0xFFFFFFFF);
  BREAK_UP_PLANE(*g, *victim);
  for (int k = 0; k < 26; ++k) BREAK_UP_PLANE2(*g, (*g->PLANE_PARTS)[0], 0);
  ASSERT_EQ(g->PARACHUTES->size(), 1u);
  auto chute = (*g->PARACHUTES)[0].as<Parachute>();
  EXPECT_FALSE(chute->visible());
  EXPECT_NEAR(chute->WIDTH, 30, 1e-6);
  auto player = g->PLAYER;
  g->PLAYER.reset();
  for (int k = 0; k < 30; ++k) PARACHUTE_OPEN(*g, (*g->PARACHUTES)[0], 0);
  EXPECT_FALSE(chute->visible()) << "made without a player it stays closed";
  // Starting the count again makes the 11 calls below the chute's first ones with a player
  // present.
  chute->COUNT = 0;
  g->PLAYER = player;
  double y = chute->y();
  for (int k = 0; k < 11; ++k) PARACHUTE_OPEN(*g, (*g->PARACHUTES)[0], 0);
  EXPECT_TRUE(chute->visible());
  // The chute stays hidden for ten frames and then grows by a fifteenth of its width each frame: 2
  // px at frame 11, and 30 px after the 14 calls that follow.
  EXPECT_NEAR(chute->width(), 30.0 / 15, 1e-9);
  EXPECT_NEAR(chute->y() - y, 11 * 0.4 * 3, 1e-9) << "drifts back with the player's speed";
  for (int k = 0; k < 14; ++k) PARACHUTE_OPEN(*g, (*g->PARACHUTES)[0], 0);
  EXPECT_NEAR(chute->width(), 30, 1e-9) << "fully open at frame 25";
}


TEST_F(EffectsTest, SpinningEffectsGrowByTheirStepNotByTheirTurnedBounds) {
  // Fireballs turn 2 degrees and grow 3 px a frame, puffs and fires take a new turn and grow 1 (or
  // 0.5) and 4: over their lives each stays within its first size plus the steps, seen turned.
  EXPLOSION(*g, *aircraft(40, 40));
  NEW_SMOKE(*g, *g->STAGE, {0, 0}, false, true);
  NEW_FIRE(*g, 0, 0);
  NEW_FIRE(*g, 0, 0);
  struct Watched {
    std::shared_ptr<rt::DisplayObject> effect;
    double first, step;
  };
  // These pointers keep the effects measurable after their entries have left the lists, since 60
  // frames outlast some of them.
  std::vector<Watched> watched;
  for (const auto& e : *g->EXPLOSIONS) watched.push_back({(*e.asList())[0].as<rt::DisplayObject>(), 0, 3});
  for (const auto& e : *g->SMOKES) watched.push_back({(*e.asList())[0].as<rt::DisplayObject>(), 0, 1});
  for (const auto& e : *g->FIRES) watched.push_back({e.as<rt::DisplayObject>(), 0, 4});
  ASSERT_GE(watched.size(), 6u);
  for (Watched& w : watched) w.first = std::max(w.effect->width(), w.effect->height());
  for (int frame = 1; frame <= 60; ++frame) {
    for (std::size_t i = 0; i < g->EXPLOSIONS->size(); ++i) EXPLOSION_MOVE(*g, (*g->EXPLOSIONS)[i], int(i));
    for (std::size_t i = 0; i < g->SMOKES->size(); ++i) SMOKE_MOVE(*g, (*g->SMOKES)[i], int(i));
    for (std::size_t i = 0; i < g->FIRES->size(); ++i) FIRES_MOVE(*g, (*g->FIRES)[i], int(i));
    // A square turned by 45 degrees has bounds 1.414 times its side, hence the root of two. A
    // first size of 40 with step 3 may reach (40 + 30) * 1.414 + 1, about 100, at frame 10. Growth
    // added to the turned bounds would compound and pass this limit.
    for (const Watched& w : watched)
      EXPECT_LE(std::max(w.effect->width(), w.effect->height()), (w.first + frame * w.step) * std::sqrt(2.0) + 1)
          << "frame " << frame;
  }
}

}  // namespace
}  // namespace skyrend
