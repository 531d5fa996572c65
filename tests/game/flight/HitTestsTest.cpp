/*
 * Places single bullets on or beside planes and checks what GUNS_BULLET_HITTEST does to both. A
 * hit takes life, marks the bullet DELETE and credits the shooter held by the bullet; crossing a
 * damage threshold also adds a smoke source. Bullets are never moved here, so the firing point
 * decides the outcome.
 */
#include <cmath>

#include "FlightFixture.h"
#include "game/flight/Bullet.h"
#include "game/flight/BulletPool.h"
#include "game/flight/HitTests.h"

namespace skyrend {
namespace {

class HitTestsTest : public FlightFixture {
 protected:
  HitTestsTest() {
    g->DETAIL = "MEDIUM";
    g->SMOKE_DELAY = 2;
    // Spent bullets are not returned to the pool in these tests, so one test can fire at most 64.
    createBulletPool(*g, 64);
    shooter = listed({.side = "AXIS", .x = 0, .y = 5000});
  }
  // A bullet of the shooter's side at the world point, flying up.
  Bullet& bulletAt(double x, double y, double firepower = 1) {
    GUNS_NEW_BULLET(*g, x, y, 0, std::string("AXIS"), firepower, shooter, false);
    // The shot is found again by its exact position, which works because it hasn't moved since it
    // was fired. Spent bullets are skipped, so repeated shots at one point each yield the new one.
    // With the pool exhausted nothing matches and the throw below ends the test.
    for (const auto& entry : *g->BULLETS)
      if (Bullet* b = skyrend::bulletAt(entry); b && b->visible() && !b->DELETE && b->x() == x && b->y() == y) return *b;
    throw std::runtime_error("no bullet");
  }
  std::shared_ptr<FlyingObject> shooter;
};

TEST_F(HitTestsTest, ThreeTransparentPointsMiss) {
  auto victim = listed({.side = "ALLIE", .x = 1000, .y = 1000});
  auto picture = std::make_shared<rt::BitmapData>(20, 20, true, 0);
  // Columns 12 to 19 are opaque and the rest is clear. With the 20 px picture centred on x = 1000,
  // a bullet at 995 meets column 5 and one at 1003 meets column 13.
  picture->fillRect({12, 0, 8, 20}, 0xFF3366AA);
  static_cast<rt::Bitmap&>(*victim->PLANE_BMP->getChildAt(0)).setBitmapData(picture);
  Bullet& miss = bulletAt(1000 - 5, 1000);
  GUNS_BULLET_HITTEST(*g, miss);
  EXPECT_FALSE(miss.DELETE);
  EXPECT_EQ(victim->LIFE, 10);
  Bullet& hit = bulletAt(1000 + 3, 1000);
  GUNS_BULLET_HITTEST(*g, hit);
  EXPECT_TRUE(hit.DELETE) << "an opaque point hits";
  EXPECT_EQ(victim->LIFE, 9);
}

TEST_F(HitTestsTest, AShieldedPlayerLosesNothingButSpendsTheBullet) {
  g->PLAYER->INVINCIBLE = 40;
  Bullet& b = bulletAt(0, 0);
  GUNS_BULLET_HITTEST(*g, b);
  EXPECT_TRUE(b.DELETE);
  // Even a shielded hit cuts the bullet's link to its shooter, yet no hit is credited.
  EXPECT_FALSE(b.firedBy());
  EXPECT_EQ(g->PLAYER->LIFE, 10);
  EXPECT_TRUE(g->PLAYER->SMOKE.empty());
  EXPECT_FALSE(g->PLAYER->IMPACT_SOUND);
  EXPECT_EQ(shooter->SHOTS_HIT, 0);
}

TEST_F(HitTestsTest, SmokeSourcesAtHalfAndAFifthOfLife) {
  struct Case {
    double firepower;
    std::vector<std::size_t> sourcesAfterEachHit;
  };
  // Thresholds are inclusive. From 10 lives, firepower 1 reaches 5 on the fifth hit and 2 on the
  // eighth. Firepower 2.5 reaches 5 on the second hit, stands at 2.5 after the third, still above
  // a fifth, and gets the second source at 0.
  const Case cases[] = {{1, {0, 0, 0, 0, 1, 1, 1, 2, 2, 2}}, {2.5, {0, 1, 1, 2}}};
  for (const Case& c : cases) {
    g->ALLPLANES->clear();
    auto victim = listed({.side = "ALLIE", .x = 2000, .y = 2000, .life = 10});
    for (std::size_t i = 0; i < c.sourcesAfterEachHit.size(); ++i) {
      victim->IMPACT_SOUND = false;
      GUNS_BULLET_HITTEST(*g, bulletAt(2000, 2000, c.firepower));
      EXPECT_EQ(victim->SMOKE.size(), c.sourcesAfterEachHit[i]) << "firepower " << c.firepower << " hit " << i + 1;
    }
  }
  EXPECT_GE(shooter->SHOTS_HIT, 14);
}

TEST_F(HitTestsTest, BalloonKillsCreditTheShooterOnlyInBalloonBattles) {
  // The balloon shot down in the first pass stays listed at the same point, but it has no life
  // left and can't be hit again.
  for (bool battle : {false, true}) {
    g->BALLOON_BATTLE = battle;
    shooter->PLANES_DOWNED = 0;
    auto balloon = listed({.lnk = "BALLOON", .side = "ALLIE", .x = 3000, .y = 3000, .life = 1});
    GUNS_BULLET_HITTEST(*g, bulletAt(3000, 3000));
    EXPECT_LE(balloon->LIFE, 0);
    EXPECT_EQ(shooter->PLANES_DOWNED, battle ? 1 : 0);
  }
  auto fighter = listed({.side = "ALLIE", .x = 4000, .y = 4000, .life = 1});
  // Turned off again so that the fighter's credit can't be owed to the balloon rule.
  g->BALLOON_BATTLE = false;
  shooter->PLANES_DOWNED = 0;
  GUNS_BULLET_HITTEST(*g, bulletAt(4000, 4000));
  EXPECT_EQ(shooter->PLANES_DOWNED, 1);
}

TEST_F(HitTestsTest, EveryCandidateIsTestedAndTheSecondHitCreditsNobody) {
  auto a = listed({.side = "ALLIE", .x = 6000, .y = 6000});
  auto b = listed({.side = "ALLIE", .x = 6002, .y = 6000});
  GUNS_BULLET_HITTEST(*g, bulletAt(6001, 6000));
  EXPECT_EQ(a->LIFE, 9);
  EXPECT_EQ(b->LIFE, 9);
  // The bullet keeps testing after its first hit and hurts the second plane as well, but by then
  // its shooter link is gone, so one hit is counted.
  EXPECT_EQ(shooter->SHOTS_HIT, 1);
}

TEST_F(HitTestsTest, OwnSideFarObjectsAndLifelessObjectsAreNeverHit) {
  auto own = listed({.side = "AXIS", .x = 7000, .y = 7000});
  auto far = listed({.side = "ALLIE", .x = 7100, .y = 7000});
  auto crate = listed({.lnk = "CRATE", .type = "OBJECT", .side = "ALLIE", .x = 8000, .y = 8000, .life = 10});
  // Set after listing, so the crate is present in the list and only its lack of life protects it.
  crate->LIFE = 0;
  Bullet& b1 = bulletAt(7000, 7000);
  GUNS_BULLET_HITTEST(*g, b1);
  Bullet& b2 = bulletAt(8000, 8000);
  GUNS_BULLET_HITTEST(*g, b2);
  EXPECT_FALSE(b1.DELETE);
  EXPECT_FALSE(b2.DELETE);
  EXPECT_EQ(own->LIFE, 10);
  EXPECT_EQ(far->LIFE, 10);
}

TEST_F(HitTestsTest, MarksAtHighDetailShowTheMaskInPlaceOfTheSprite) {
  g->DETAIL = "HIGH";
  auto victim = listed({.side = "ALLIE", .x = 9000, .y = 9000});
  GUNS_BULLET_HITTEST(*g, bulletAt(9000, 9000));
  ASSERT_TRUE(victim->HITCHECK_BITMAPDATA);
  auto& shown = static_cast<rt::Bitmap&>(*victim->PLANE_BMP->getChildAt(0));
  EXPECT_EQ(shown.bitmapData(), victim->HITCHECK_BITMAPDATA);
  std::uint32_t pixel = victim->HITCHECK_BITMAPDATA->getPixel32(10, 10);
  // 0x33 is 51, and less 50 leaves 1. Under the limit of 16 the mask pixel is either plain grey or
  // cleared, so both are accepted.
  EXPECT_TRUE(pixel == 0xFF777777u || pixel == 0) << std::hex << pixel << ": red 0x33 less 50 is below 16";
}

TEST_F(HitTestsTest, DamageSmokePuffsEverySecondFrameAtMedium) {
  auto plane = listed({.side = "ALLIE"});
  plane->SMOKE.push_back({{1, 2}, 0});
  std::vector<double> countdowns;
  for (int i = 0; i < 4; ++i) {
    MANAGE_DAMAGE_SMOKE(*g, *plane);
    countdowns.push_back(plane->SMOKE[0].countdown);
  }
  // A countdown found at 0 is set back to SMOKE_DELAY, 2 in this fixture, and otherwise drops by
  // one: 0 becomes 2, then 1, 0 and 2 again.
  EXPECT_EQ(countdowns, (std::vector<double>{2, 1, 0, 2}));
}

}  // namespace
}  // namespace skyrend
