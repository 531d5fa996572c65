// The tow pair and the boss weapons on small fixtures: launch timing, the tug's and glider's
// steering, the tow distance, the cable, what each boss does when it explodes, the lifespan, a
// mine's drift and the trigger and alert radii of mines and flying bombs.
#include "game/flight/Bosses.h"

#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

#include "FlightFixture.h"
#include "game/flight/BulletPool.h"
#include "game/flight/Effects.h"
#include "game/flight/SoundMix.h"
#include "game/util/Geometry.h"
#include "rt/display/Shape.h"

namespace skyrend {
namespace {

// Exercises the boss routines by calling them directly, one call standing for one frame, so launch
// frames, steps and angles can be checked exactly without a game loop. The fixture's helpers build
// a linked tug and glider or a single weapon, and the tests then drive the towing, cable, control
// and explosion routines on them. Launched weapons are recognised by the number 999 in the plane
// list, bursts by the visible bullets of the pool, and sounds by their requested volume. These
// live in the shared game state, so tests that loop over cases replace the lists or reset the
// volumes where an earlier case would otherwise be counted.
constexpr double kDegrees = std::numbers::pi / 180;

class Bosses : public FlightFixture {
 protected:
  struct Pair {
    std::shared_ptr<FlyingObject> tug, glider;
  };
  // A tug with its glider TOWINGDISTANCE (60 px) behind it, linked, the glider's nose 18 px ahead.
  Pair towPair(double x, double y, int size = 40) {
    Pair p;
    p.tug = listed({.lnk = "HE_111Z", .type = "T", .side = "AXIS", .x = x, .y = y, .size = size});
    p.glider = listed({.lnk = "ME_321", .type = "T", .side = "AXIS", .x = x, .y = y + 60, .size = size});
    // The link runs both ways: the tug names its glider in GIGANT, the glider its tug in ZWILLING.
    // The tests on killing and exploding check that these links are gone afterwards.
    p.tug->GIGANT = p.glider;
    p.glider->ZWILLING = p.tug;
    p.glider->TOWINGDISTANCE = 60;
    // y grows downward, so -18 is ahead of a glider at rotation 0. As a child sprite the nose
    // turns with the glider, which moves the launch point and the cable's end along with it.
    auto nose = std::make_shared<rt::Sprite>();
    nose->setY(-18);
    p.glider->addChild(nose);
    p.glider->NOSE = nose;
    p.glider->CUSTOM_CONTROL = customControl(*g, BOSS_TOWED);
    return p;
  }
  // A boss weapon 5 px wide on the AXIS side, listed, controlled by BOSS_CONTROL.
  std::shared_ptr<FlyingObject> weapon(const char* lnk, double x = 0, double y = 0, double width = 5) {
    auto w = listed({.lnk = lnk, .type = std::strcmp(lnk, "BOSS_MINE") == 0 ? "OBJECT" : "F", .side = "AXIS", .x = x,
                     .y = y, .size = 5});
    // Set apart from the size, because the trigger radius depends on the width and one case needs
    // a width of 0.
    w->WIDTH = width;
    w->HEIGHT = 5;
    w->PLANE_I = 999;
    w->CUSTOM_CONTROL = customControl(*g, BOSS_CONTROL);
    return w;
  }
  // The weapons launched so far: entries of ALLPLANES numbered 999.
  int launched() const {
    // Counts what is in the list at the moment, so a launch on a given frame shows only as a rise
    // between a count before the call and one after it.
    int n = 0;
    for (const auto& e : *g->ALLPLANES)
      if (auto* p = asFlying(e); p && p->PLANE_I == 999) ++n;
    return n;
  }
  bool requested(const char* sound) const {
    auto& volumes = soundMix(*g).volumes;
    // Looked up with find, since indexing would add the sound to the map. A missing entry and a
    // volume of 0 both mean not requested.
    auto it = volumes.find(sound);
    return it != volumes.end() && it->second > 0;
  }
  std::vector<Bullet*> bulletsInFlight() const {
    std::vector<Bullet*> out;
    // The list holds the whole pool; a bullet counts as in flight only while it is visible.
    for (const auto& e : *g->BULLETS)
      if (Bullet* b = bulletAt(e); b && b->visible()) out.push_back(b);
    return out;
  }
};

TEST_F(Bosses, TheFirstWeaponLeavesOnThe31stFrameOfTowingAndTheNextEveryDeployTimeWithOrWithoutATug) {
  struct Case {
    const char* weapon;
    double deployTime;
    int freedAfter;  // the tug explodes after this frame (0: never)
  };
  // The tug is lost between two launches: for BOSS_V1 at frame 40, between 31 and 106, for
  // BOSS_UFO at 200, between 181 and 331. The later launches must still keep their rhythm.
  const Case cases[] = {{"BOSS_MINE", 90, 0}, {"BOSS_ZEPPELIN", 150, 0}, {"BOSS_V1", 75, 40}, {"BOSS_UFO", 150, 200}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.weapon);
    g->ALLPLANES = rt::makeList();
    g->BOSS_WEAPON = std::string(c.weapon);
    g->DEPLOY_TIME = c.deployTime;
    Pair pair = towPair(0, 0);
    std::vector<int> launches;
    // Ends exactly on the third launch: with a deploy time of 90 that is frame 31 + 180 = 211,
    // after launches at 31 and 121.
    const int frames = 31 + 2 * int(c.deployTime);
    for (int frame = 1; frame <= frames; ++frame) {
      int before = launched();
      BOSS_TOWED(*g, *pair.glider);
      if (launched() > before) launches.push_back(frame);
      if (frame == c.freedAfter) BOSS_KILLED(*g, *pair.tug);
    }
    int dt = int(c.deployTime);
    EXPECT_EQ(launches, (std::vector<int>{31, 31 + dt, 31 + 2 * dt}));
    EXPECT_EQ(pair.glider->zwilling() == nullptr, c.freedAfter > 0);
  }
}

TEST_F(Bosses, TwoGlidersLaunchOnTheirOwnCountersAndTheirWeaponsShareOneNumber) {
  g->BOSS_WEAPON = std::string("BOSS_MINE");
  g->DEPLOY_TIME = 90;
  Pair first = towPair(0, 0), second = towPair(500, 0);
  std::vector<int> firstLaunches, secondLaunches;
  for (int frame = 1; frame <= 160; ++frame) {
    int before = launched();
    BOSS_TOWED(*g, *first.glider);
    if (launched() > before) firstLaunches.push_back(frame);
    before = launched();
    // The second glider starts 20 frames late, so its 31st call falls on frame 51 and its next
    // launch on 51 + 90 = 141. A counter shared by both gliders would break this pattern.
    if (frame > 20) BOSS_TOWED(*g, *second.glider);
    if (launched() > before) secondLaunches.push_back(frame);
  }
  EXPECT_EQ(firstLaunches, (std::vector<int>{31, 121}));
  EXPECT_EQ(secondLaunches, (std::vector<int>{51, 141}));
  EXPECT_EQ(launched(), 4);
}

TEST_F(Bosses, AWeaponLeavesTheNoseJustBelowTheGliderWithItsLaunchValues) {
  g->BOSS_WEAPON = std::string("BOSS_MINE");
  g->DEPLOY_TIME = 90;
  g->DEPLOYEE_MAXLIFE = 3600;
  Pair pair = towPair(100, 200);
  pair.glider->setRotation(30);
  // Already at the deploy time, so the very next call launches and the wait of 30 frames is
  // skipped.
  pair.glider->DEPLOY = 90;
  BOSS_TOWED(*g, *pair.glider);
  ASSERT_EQ(launched(), 1);
  auto* mine = asFlying(g->ALLPLANES->back());
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(mine->LNK, "BOSS_MINE");
  EXPECT_EQ(mine->LIFESPAN, 3600);
  EXPECT_EQ(mine->PLANE_I, 999);
  EXPECT_TRUE(mine->CUSTOM_CONTROL);
  // The direction is drawn at random, so only its range is checked: 150 to 270 here, which is
  // within 60 degrees of straight behind a glider turned to 30.
  EXPECT_GE(mine->LAUNCHDIR, 30 + 120);
  EXPECT_LE(mine->LAUNCHDIR, 30 + 240);
  EXPECT_GE(mine->LAUNCHSPEED, 0);
  EXPECT_LE(mine->LAUNCHSPEED, 500);
  rt::Point nose = g->STAGE->globalToLocal(pair.glider->NOSE->localToGlobal({0, 0}));
  EXPECT_NEAR(mine->x(), nose.x, 1e-9);
  EXPECT_NEAR(mine->y(), nose.y, 1e-9);
  EXPECT_NEAR(nose.x, pair.glider->x() + 18 * std::sin(30 * kDegrees), 1e-9);
  // One index lower means the weapon is drawn directly beneath the glider.
  EXPECT_EQ(g->STAGE->getChildIndex(mine) + 1, g->STAGE->getChildIndex(pair.glider.get()));
  // The launch resets the counter and the same call counts its own frame, hence 1 and not 0.
  EXPECT_EQ(pair.glider->DEPLOY, 1);
}

TEST_F(Bosses, TheTugFliesAwayFromItsTargetExceptInLevel33AndTheGliderFollowsTheTug) {
  struct Case {
    const char* level;
    double heading;  // the tug's heading with its target straight to the right
  };
  for (const Case& c : {Case{"10", 270}, Case{"33", 90}}) {
    SCOPED_TRACE(c.level);
    g->CURRENT_LEVEL = std::string(c.level);
    g->DEPLOY_TIME = 90;
    Pair pair = towPair(0, 0);
    g->PLAYER->setX(800);
    g->PLAYER->setY(0);
    pair.tug->TARGET = g->PLAYER;
    pair.tug->TURBO = pair.glider->TURBO = true;
    // Any value above 0 will do; the check below shows that towing clears it, while the tug's is
    // set to 30.
    pair.glider->TAKE_NO_ORDERS = 12;
    BOSS_TOWED(*g, *pair.glider);
    // Brings a negative heading into 0 to 360, so that -90 compares as 270.
    EXPECT_NEAR(std::fmod(pair.tug->HEADING + 360, 360), c.heading, 1e-9);
    EXPECT_EQ(pair.tug->TAKE_NO_ORDERS, 30);
    EXPECT_FALSE(pair.tug->TURBO || pair.glider->TURBO);
    ASSERT_TRUE(g->GIGANT_TARGET);
    EXPECT_EQ(pair.glider->target(), g->GIGANT_TARGET.get());
    EXPECT_EQ(g->GIGANT_TARGET->x(), pair.tug->x());
    EXPECT_EQ(g->GIGANT_TARGET->y(), pair.tug->y());
    EXPECT_EQ(g->GIGANT_TARGET->parent(), g->STAGE.get());
    EXPECT_EQ(pair.glider->TAKE_NO_ORDERS, 0);
    // The counter starts 30 short of the deploy time and this call adds one: 90 - 30 + 1 = 61.
    // That head start is why the first weapon leaves on the 31st call.
    EXPECT_EQ(pair.glider->DEPLOY, g->DEPLOY_TIME - 29);
  }
}

TEST_F(Bosses, TheGliderCreepsTowardItsTowingDistance) {
  struct Case {
    double gap;        // centre-to-centre distance set up
    double direction;  // of the 0.2 px step, degrees; NaN: no step
  };
  // The glider turned 20 degrees: forward is 20, and the step back goes 20 - (180 - 20) = -140.
  const Case cases[] = {{65, 20}, {55, -140}, {60.5, NAN}, {60, NAN}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gap);
    Pair pair = towPair(0, 0);
    // The tug stays straight ahead while the glider is turned, so the step is seen to follow the
    // glider's rotation and not the line to the tug. At a gap of 65 it moves by about (0.068,
    // -0.188), at 55 by about (-0.129, 0.153); at 60.5 the error is too small for a step.
    pair.glider->setRotation(20);
    pair.glider->setY(c.gap);
    BOSS_TOWED(*g, *pair.glider);
    double dx = pair.glider->x(), dy = pair.glider->y() - c.gap;
    if (std::isnan(c.direction)) {
      EXPECT_EQ(dx, 0);
      EXPECT_EQ(dy, 0);
    } else {
      EXPECT_NEAR(dx, 0.2 * std::sin(c.direction * kDegrees), 1e-9);
      EXPECT_NEAR(dy, -0.2 * std::cos(c.direction * kDegrees), 1e-9);
    }
  }
}

TEST_F(Bosses, TheCableRunsFromTheTugsHookToTheGlidersNoseAsTheWorldLayersSecondChild) {
  // With the glider's centre at y 60 and its nose 18 px ahead, the cable has to end at y 42.
  Pair pair = towPair(100.5, 0, 8);
  pair.glider->setX(130.5);
  BOSS_DRAW_TOWCABLE(*g, *pair.glider);
  auto cable = g->TOWCABLE.as<rt::Shape>();
  ASSERT_TRUE(cable);
  EXPECT_EQ(g->STAGE->getChildIndex(cable.get()), 1);
  rt::Rectangle line = cable->getRect(g->STAGE.get());
  EXPECT_NEAR(line.x, 100.5, 0.01);
  EXPECT_NEAR(line.y, -0.8, 0.01);  // 0.1 of the tug's 8 px above its centre
  EXPECT_NEAR(line.x + line.width, 130.5, 0.01);
  EXPECT_NEAR(line.y + line.height, 42, 0.01);
  BOSS_DRAW_TOWCABLE(*g, *pair.glider);
  EXPECT_EQ(g->TOWCABLE.as<rt::Shape>(), cable) << "one shape for the level's cables";

  // Drawn straight down, 1 px wide and opaque, in the cable's colour.
  cable->graphics().clear();
  pair.glider->setX(100.5);
  BOSS_DRAW_TOWCABLE(*g, *pair.glider);
  rt::SurfaceRef shot = harness().screenshot();
  rt::Point mid = g->STAGE->localToGlobal({100.5, 20});
  const unsigned char* px = shot.data() + int(mid.y) * shot.stride() + int(mid.x) * 4;
  // The bytes lie in memory as blue, green, red, alpha; shifting them together gives a value that
  // reads as ARGB.
  std::uint32_t argb = px[0] | px[1] << 8 | px[2] << 16 | std::uint32_t(px[3]) << 24;
  EXPECT_EQ(argb, 0xFF422E0Fu);
  BOSS_KILLED(*g, *pair.glider);
  // Emptied by hand, so that anything found afterwards must have been drawn by the call below.
  cable->graphics().clear();
  BOSS_DRAW_TOWCABLE(*g, *pair.glider);
  EXPECT_TRUE(cable->graphics().empty()) << "no cable without a tug";
}

TEST_F(Bosses, WhatEachObjectDoesWhenItExplodes) {
  struct Case {
    const char* lnk;
    int bullets;
  };
  const Case cases[] = {{"BOSS_MINE", 20}, {"BOSS_V1", 30}, {"BOSS_UFO", 0}, {"BOSS_ZEPPELIN", 0}, {"SPITFIRE", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lnk);
    g->BULLETS = rt::makeList();
    // A pool of 100 has room for a second burst of 30, so the repeat check further down cannot
    // pass merely because the bullets ran out.
    createBulletPool(*g, 100);
    RESET_VOLUMES(*g);
    auto w = weapon(c.lnk, 300, 400);
    // A value other than 0 tells the two outcomes apart: a bursting weapon ends at 0, the others
    // keep their 4.
    w->SHOTS_FIRED = 4;
    EXPLOSION(*g, *w);
    std::vector<Bullet*> burst = bulletsInFlight();
    ASSERT_EQ(int(burst.size()), c.bullets);
    for (Bullet* b : burst) {
      EXPECT_EQ(b->x(), 300);
      EXPECT_EQ(b->y(), 400);
      EXPECT_EQ(b->FIREPOWER, 1);
      EXPECT_EQ(b->ALIGNMENT, "AXIS");
      EXPECT_EQ(b->FIRED_BY.lock(), w);
      EXPECT_FALSE(b->MISS);
    }
    EXPECT_EQ(requested("explosion2.wav"), c.bullets > 0);
    EXPECT_EQ(w->SHOTS_FIRED, c.bullets > 0 ? 0 : 4) << "a bursting weapon is never credited with shots";
    EXPLOSION(*g, *w);
    EXPECT_EQ(int(bulletsInFlight().size()), c.bullets) << "an object marked DELETE does not burst again";
  }
}

TEST_F(Bosses, EitherHalfOfATowPairExplodingUnlinksBoth) {
  for (bool tugFirst : {true, false}) {
    SCOPED_TRACE(tugFirst);
    Pair pair = towPair(0, 0);
    EXPLOSION(*g, tugFirst ? *pair.tug : *pair.glider);
    EXPECT_EQ(pair.tug->gigant(), nullptr);
    EXPECT_EQ(pair.glider->zwilling(), nullptr);
  }
}

TEST_F(Bosses, AWeaponAgesAndBurstsWhenItsLifespanEnds) {
  createBulletPool(*g, 100);
  // Puts the player far outside the alert radius, so that only the lifespan can set the mine off.
  g->PLAYER->setX(100000);
  auto mine = weapon("BOSS_MINE");
  mine->LIFESPAN = 3;
  // Two calls take the lifespan from 3 to 1; the third brings it to 0 and bursts the mine.
  for (int frame = 1; frame <= 2; ++frame) BOSS_CONTROL(*g, *mine);
  EXPECT_FALSE(mine->DELETE);
  EXPECT_EQ(mine->LIFESPAN, 1);
  RESET_VOLUMES(*g);
  BOSS_CONTROL(*g, *mine);
  EXPECT_TRUE(mine->DELETE);
  EXPECT_EQ(bulletsInFlight().size(), 20u);
  EXPECT_TRUE(requested("explosion2.wav"));

  auto spent = weapon("BOSS_MINE");
  // -1 is the mark left by a detonation. A live weapon would have slowed from 100 to 95 in this
  // call.
  spent->LIFESPAN = -1;
  spent->LAUNCHSPEED = 100;
  BOSS_CONTROL(*g, *spent);
  EXPECT_EQ(spent->LAUNCHSPEED, 100) << "a detonated weapon does nothing more";
  EXPECT_EQ(spent->rotation(), 0);
}

TEST_F(Bosses, AMineDriftsFromItsLaunchSlowingBy5AndCurving2DegreesAFrame) {
  g->PLAYER->setX(100000);
  auto mine = weapon("BOSS_MINE");
  mine->LAUNCHSPEED = 20;
  mine->LAUNCHDIR = 90;
  double x = 0, y = 0;
  struct Frame {
    double speed, rotationBefore;
  };
  // 20 - 5 = 15 moves, then 10 and 5; at 0 the drift ends while the turning goes on.
  const Frame frames[] = {{15, 0}, {10, 2}, {5, 4}, {0, 6}, {0, 8}};
  for (const Frame& f : frames) {
    BOSS_CONTROL(*g, *mine);
    // The drift heads along the rotation less the launch direction, using the rotation before this
    // frame's turn. The first frame has 0 - 90 = -90, so the mine moves left by 2 * 15 / 110,
    // about 0.27 px.
    double h = (f.rotationBefore - 90) * kDegrees;
    x += std::sin(h) * 2 * f.speed / 110;
    y -= std::cos(h) * 2 * f.speed / 110;
    EXPECT_NEAR(mine->x(), x, 1e-9);
    EXPECT_NEAR(mine->y(), y, 1e-9);
    EXPECT_EQ(mine->rotation(), f.rotationBefore + 2);
  }
  EXPECT_EQ(mine->LAUNCHSPEED, 0);
}

TEST_F(Bosses, MinesAndFlyingBombsTrembleInsideTheAlertRadiusAndDetonateInsideTheTriggerRadius) {
  // Target 20 px high, weapon 5 px wide: a mine's trigger radius 10 + 10 = 20 and alert radius
  // 60; a flying bomb's three quarters of that, 15, and 45.
  struct Case {
    const char* lnk;
    double distance, width;
    bool trembles, detonates;
  };
  // The last case has a width of 0: its alert radius would be 3 * 10 = 30, yet at 25 the weapon
  // neither trembles nor detonates. The tremble is divided by the width, so 0 needs its own path.
  const Case cases[] = {
      {"BOSS_MINE", 19, 5, true, true},   {"BOSS_MINE", 21, 5, true, false},  {"BOSS_MINE", 59, 5, true, false},
      {"BOSS_MINE", 61, 5, false, false}, {"BOSS_V1", 14, 5, true, true},     {"BOSS_V1", 16, 5, true, false},
      {"BOSS_V1", 44, 5, true, false},    {"BOSS_V1", 46, 5, false, false},   {"BOSS_MINE", 25, 0, false, false},
  };
  createBulletPool(*g, 100);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lnk) + " at " + std::to_string(c.distance));
    g->ALLPLANES = rt::makeList();
    g->PLAYER->HEIGHT = 20;
    g->PLAYER->setX(0);
    g->PLAYER->setY(-c.distance);
    auto w = weapon(c.lnk, 0, 0, c.width);
    double r = (10 + 2 * c.width) * (std::strcmp(c.lnk, "BOSS_V1") == 0 ? 0.75 : 1);
    // The tremble grows as the target nears. A mine at 19 has (60 - 19) / 2 = 20.5, which divided
    // by the width of 5 gives a shift of 4.1 px.
    double half = (3 * r - c.distance) / 2;
    // Fixes the two random draws, each between -half and half: the upper end for x and the lower
    // end for y. Nothing is scripted for a weapon that should stay still.
    if (c.trembles) script({{-half, half, half}, {-half, half, -half}});
    BOSS_CONTROL(*g, *w);
    EXPECT_EQ(w->target(), g->PLAYER.get());
    // The origin stays at 0 even when the weapon has been shifted, so the tremble is an offset
    // from a fixed point and does not add up to a drift.
    EXPECT_EQ(w->ORGX, 0);
    EXPECT_EQ(w->ORGY, 0);
    EXPECT_NEAR(w->x(), c.trembles ? half / c.width : 0, 1e-9);
    EXPECT_NEAR(w->y(), c.trembles ? -half / c.width : 0, 1e-9);
    EXPECT_EQ(w->DELETE, c.detonates);
    // A lifespan of 0 on entry does not count as run out: a weapon that is not triggered keeps it
    // and lives on, and only detonation sets -1.
    EXPECT_EQ(w->LIFESPAN, c.detonates ? -1 : 0);
  }
}

}  // namespace
}  // namespace skyrend
