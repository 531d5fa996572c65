/*
 * Follows a shot from aiming to its return to the pool. AIM_GUNS decides whether a mount fires,
 * MANAGE_GUNS paces the shots, GUNS_NEW_BULLET takes a free pool bullet and updateBullets flies it
 * and frees it again. Targets come from ALLPLANES and bullets from BULLETS, so the tests clear or
 * rebuild these lists when leftovers would alter the result. Rockets skip the pool: the mounted
 * object itself becomes the projectile.
 */
#include <cmath>

#include "FlightFixture.h"
#include "game/flight/Bullet.h"
#include "game/flight/BulletPool.h"
#include "game/flight/Guns.h"

namespace skyrend {
namespace {

class GunsTest : public FlightFixture {
 protected:
  // An enemy `distance` px from the plane at the bearing (degrees, 0 up, clockwise).
  std::shared_ptr<FlyingObject> enemyAt(const FlyingObject& from, double bearing, double distance = 300) {
    // y grows downward, so the cosine is subtracted: bearing 0 lies above the plane, and 90 at 300
    // px gives x + 300 with y unchanged. The plane's own rotation is not added.
    double r = bearing * std::numbers::pi / 180;
    return listed({.side = "AXIS", .x = from.x() + std::sin(r) * distance, .y = from.y() - std::cos(r) * distance});
  }
  // The qualified name is needed, as this member hides the free function it calls.
  Bullet* bulletAt(std::size_t i) { return skyrend::bulletAt((*g->BULLETS)[i]); }
};

TEST_F(GunsTest, NoseCones) {
  auto plane = listed({.side = "ALLIE", .x = 1000, .y = 1000, .rotation = -10});
  struct Case {
    double bearing;
    bool narrowOut, wideOut;
  };
  // The nose points to -10, so angles count from there: bearing 10 is 20 degrees off and inside
  // both cones, 21 and -41 are 31 off and leave the narrow one, -49.5 is 39.5 off and still in the
  // wide one, and -51 is 41 off and outside both.
  for (Case c : {Case{10, false, false}, Case{21, true, false}, Case{-41, true, false}, Case{-49.5, true, false}, Case{-51, true, true}, Case{170, true, true}}) {
    auto e = enemyAt(*plane, c.bearing);
    EXPECT_EQ(SET_OUT_OF_RANGE(*g, *plane, e.get()), c.narrowOut) << c.bearing;
    EXPECT_EQ(SET_OUT_OF_RANGE(*g, *plane, e.get(), true), c.wideOut) << c.bearing;
  }
  EXPECT_TRUE(SET_OUT_OF_RANGE(*g, *plane)) << "no object at all";
}

TEST_F(GunsTest, HalfTurretsFireOnlyInsideTheirWindow) {
  struct Case {
    double range, bearing;
    bool fires;
  };
  // The window reaches 45 degrees to either side of its centre, edges included: centre 180 takes
  // 225 but not 226. Centre 0 has to wrap, so both 45 and 315 fire while 46 and 314 do not.
  const Case cases[] = {{180, 100, false}, {180, 140, true}, {180, 225, true}, {180, 226, false}, {0, 0.5, true},
                        {0, 30, true},     {0, 45, true},    {0, 46, false},   {0, 100, false},  {0, 200, false},
                        {0, 314, false},   {0, 315, true},   {0, 330, true},   {90, 60, true},   {90, 30, false}};
  for (const Case& c : cases) {
    g->ALLPLANES->clear();
    auto plane = listed({.lnk = "HE_111", .type = "B", .side = "ALLIE", .x = 5000, .y = 5000});
    auto mount = gun(*plane, false, c.range);
    enemyAt(*plane, c.bearing);
    AIM_GUNS(*g, *plane, *mount);
    EXPECT_EQ(mount->FIRING, c.fires) << "window " << c.range << " at " << c.bearing;
  }
}

TEST_F(GunsTest, GunsOutOfReachDoNotFire) {
  auto plane = listed({.side = "ALLIE", .x = 5000, .y = 5000});
  auto turret = gun(*plane, false);
  enemyAt(*plane, 120, 727);
  AIM_GUNS(*g, *plane, *turret);
  EXPECT_FALSE(turret->FIRING) << "727 px is beyond reach";
  // Takes the 727 px enemy away, leaving the nearer one as the sole possible target.
  g->ALLPLANES->pop_back();
  enemyAt(*plane, 120, 726);
  AIM_GUNS(*g, *plane, *turret);
  EXPECT_TRUE(turret->FIRING) << "a full turret turns anywhere";
}

TEST_F(GunsTest, AComputerForwardGunFiresAtAnotherEnemyInsideTheCone) {
  auto plane = listed({.side = "ALLIE", .x = 5000, .y = 5000});
  auto forward = gun(*plane, true);
  // The chosen target is straight behind, where a forward gun can't point. The second enemy, 10
  // degrees off the nose at 600 px, is the one that lets the gun fire.
  auto behind = enemyAt(*plane, 180, 200);
  enemyAt(*plane, 10, 600);
  plane->TARGET = behind;
  AIM_GUNS(*g, *plane, *forward);
  EXPECT_TRUE(forward->FIRING);
  EXPECT_EQ(plane->target(), behind.get()) << "the pilot's target is kept";
}

TEST_F(GunsTest, ShotsLeaveEveryFireDelayFrames) {
  for (double delay : {1.0, 6.0}) {
    g->ALLPLANES->clear();
    g->BULLETS->clear();
    // Nothing returns bullets to the pool during the 30 frames, so it must hold at least 30; shots
    // that find no bullet are not counted and would spoil the totals.
    createBulletPool(*g, 100);
    auto plane = listed({.side = "ALLIE", .x = 5000, .y = 5000});
    plane->FIREDELAY = delay;
    auto forward = gun(*plane, true);
    plane->TARGET = enemyAt(*plane, 0, 300);
    forward->FIRING = true;
    for (int frame = 0; frame < 30; ++frame) MANAGE_GUNS(*g, *plane);
    EXPECT_EQ(plane->SHOTS_FIRED, delay == 1 ? 30 : 5) << delay;
  }
}

TEST_F(GunsTest, BulletsFlyFadeAndGoBackToThePool) {
  // The player and the shooter are kept 100000 px from the bullet's path along y = 0, so it flies
  // its full range unhindered.
  g->PLAYER->setY(100000);
  createBulletPool(*g, 1500);
  EXPECT_EQ(g->BULLETS->size(), 1500u);
  auto shooter = listed({.side = "ALLIE", .y = 100000});
  GUNS_NEW_BULLET(*g, 0, 0, 90, std::string("ALLIE"), 1, shooter, false);
  Bullet* b = bulletAt(0);
  ASSERT_TRUE(b->visible());
  EXPECT_EQ(b->parent(), g->STAGE.get());
  EXPECT_EQ(shooter->SHOTS_FIRED, 1);
  struct Expect {
    int frame;
    double x, alpha;
    bool deleted;
  };
  // Flying at bearing 90, x is the distance covered, 1500 / 33 px a frame. Up to frame 16 the
  // bullet is opaque, then it loses a sixteenth a frame, cut to hundredths: 0.9375 becomes 0.93 at
  // frame 17. Alpha reaches 0 one frame before DELETE is set.
  const Expect expects[] = {{1, 45.4545, 1, false},   {16, 727.2727, 1, false}, {17, 772.7273, 0.93, false},
                            {24, 1090.909, 0.5, false}, {32, 1454.545, 0, false}, {33, 1500, 0, true}};
  int frame = 0;
  for (const Expect& e : expects) {
    while (frame < e.frame) {
      updateBullets(*g);
      ++frame;
    }
    EXPECT_NEAR(b->x(), e.x, 1e-3) << "frame " << e.frame;
    EXPECT_NEAR(b->alpha(), e.alpha, 1e-9) << "frame " << e.frame;
    EXPECT_EQ(b->DELETE, e.deleted) << "frame " << e.frame;
  }
  // DELETE only marks the bullet; the following update hides it and takes it off the world layer,
  // and after that it can be reused.
  updateBullets(*g);
  EXPECT_FALSE(b->visible());
  EXPECT_EQ(b->parent(), nullptr);
  GUNS_NEW_BULLET(*g, 0, 0, 0, std::string("ALLIE"), 1, shooter, false);
  EXPECT_TRUE(bulletAt(0)->visible()) << "the first free bullet is handed out again";
}

TEST_F(GunsTest, AShotWithThePoolEmptyIsDroppedUncounted) {
  createBulletPool(*g, 2);
  auto shooter = listed({.side = "ALLIE"});
  for (int i = 0; i < 3; ++i) GUNS_NEW_BULLET(*g, 0, 0, 0, std::string("ALLIE"), 1, shooter, false);
  EXPECT_EQ(shooter->SHOTS_FIRED, 2);
  EXPECT_EQ(g->STAGE->numChildren(), 4) << "the player, the shooter and two bullets";
}

TEST_F(GunsTest, ARocketLeavesItsPlaneForTheWorldLayerUnderThePlane) {
  createBulletPool(*g, 3);
  auto plane = listed({.side = "ALLIE", .x = 100, .y = 100, .rotation = 30});
  auto mount = std::make_shared<Bullet>();
  mount->setX(5);
  plane->addChildAt(mount, 1);
  plane->ROCKETS.push_back(mount);
  FIRE_ROCKET(*g, *plane);
  EXPECT_TRUE(plane->ROCKETS.empty());
  EXPECT_EQ(mount->parent(), g->STAGE.get());
  // One index below its plane, so the rocket is drawn emerging from under it.
  EXPECT_EQ(g->STAGE->getChildIndex(mount.get()) + 1, g->STAGE->getChildIndex(plane.get()));
  EXPECT_DOUBLE_EQ(mount->rotation(), 30);
  EXPECT_EQ(mount->TRAVELLED, -64);
  EXPECT_EQ(mount->FIREPOWER, 50);
  EXPECT_TRUE(mount->ROCKET);
  EXPECT_EQ(g->BULLETS->back().as<Bullet>(), mount);
  EXPECT_EQ(plane->SHOTS_FIRED, 1);
  FIRE_ROCKET(*g, *plane);
  EXPECT_EQ(plane->SHOTS_FIRED, 1) << "no rocket left";
  // The rocket is marked by the 97th update and hidden by the next, in the same two stages as a
  // bullet.
  for (int i = 0; i < 97; ++i) updateBullets(*g);
  EXPECT_TRUE(mount->DELETE);
  updateBullets(*g);
  EXPECT_FALSE(mount->visible());
  EXPECT_EQ(findFreeBullet(*g), bulletAt(0)->self()) << "a spent rocket is never handed out";
}

}  // namespace
}  // namespace skyrend
