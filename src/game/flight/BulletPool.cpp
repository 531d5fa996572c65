/*
 * Keeps a fixed pool of bullets and moves those in flight, rockets included. A pool bullet's
 * visibility is its state: findFreeBullet shows a hidden one, GUNS_NEW_BULLET fills it in,
 * updateBullets flies it, and hide frees it. The level's freeBulletFrom shortens the search: no
 * free pool bullet lies before that index, so whatever frees one must lower it.
 */
#include "game/flight/BulletPool.h"

#include <algorithm>
#include <cmath>

#include "game/GameRoot.h"
#include "game/flight/FlightStats.h"
#include "game/flight/FlyingObject.h"
#include "game/flight/HitTests.h"
#include "game/flight/PlayLevel.h"
#include "game/Routines.h"
#include "game/flight/Effects.h"
#include "game/flight/SoundMix.h"
#include "game/util/Geometry.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"

namespace skyrend {

namespace {

void hide(PlayLevel* level, Bullet& p, std::size_t index) {
  p.setVisible(false);
  if (rt::DisplayObjectContainer* parent = p.parent()) parent->removeChild(&p);
  // Rockets are left out because findFreeBullet never hands them out.
  if (level && !p.ROCKET) level->freeBulletFrom = std::min(level->freeBulletFrom, index);
}

}  // namespace

void createBulletPool(GameRoot& g, int count) {
  if (!g.BULLETS) g.BULLETS = rt::makeList();
  auto picture = g.get("BULLET_BitmapData").as<rt::BitmapData>();
  if (auto level = currentPlayLevel(g)) level->freeBulletFrom = 0;
  // The clamp keeps a negative count from turning into a huge unsigned size.
  g.BULLETS->reserve(g.BULLETS->size() + std::size_t(std::max(count, 0)));
  for (int i = 0; i < count; ++i) {
    auto bullet = std::make_shared<Bullet>();
    if (picture) {
      auto bmp = std::make_shared<rt::Bitmap>(picture, rt::PixelSnapping::Auto, false);
      bmp->setX(-picture->width() / 2.0);
      bmp->setY(-picture->height());
      bullet->addChild(bmp);
    }
    bullet->setVisible(false);
    g.BULLETS->push_back(rt::Value(bullet));
  }
}

std::shared_ptr<Bullet> findFreeBullet(GameRoot& g) {
  if (!g.BULLETS) return nullptr;
  auto level = currentPlayLevel(g);
  auto& list = *g.BULLETS;
  std::size_t from = level ? std::min(level->freeBulletFrom, list.size()) : 0;
  FlightStats& stats = flightStats();
  for (std::size_t i = from; i < list.size(); ++i) {
    ++stats.freeBulletScanned;
    Bullet* p = bulletAt(list[i]);
    if (!p || p->ROCKET || p->visible()) continue;
    // Everything up to i is now in use. After taking entry 3 the next search starts at 4, until
    // hiding entry 1 brings it back to 1.
    if (level) level->freeBulletFrom = i + 1;
    p->setVisible(true);
    auto bullet = std::static_pointer_cast<Bullet>(p->self());
    if (g.STAGE) g.STAGE->addChild(bullet);
    return bullet;
  }
  // With the pool used up, later searches scan nothing until a bullet is hidden.
  if (level) level->freeBulletFrom = list.size();
  return nullptr;
}

void GUNS_NEW_BULLET(GameRoot& g, double x, double y, double direction, const field::Text& side, double firepower,
                     const std::shared_ptr<FlyingObject>& shooter, bool miss) {
  auto bullet = findFreeBullet(g);
  if (!bullet) {
    ++flightStats().shotsDropped;
    return;
  }
  // A reused bullet still has the values of its last flight, such as a faded alpha or a set
  // DELETE, so they are all written anew.
  bullet->setAlpha(1);
  bullet->setX(x);
  bullet->setY(y);
  bullet->setRotation(direction);
  bullet->ALIGNMENT = side;
  bullet->TRAVELLED = 0;
  bullet->DELETE = false;
  bullet->FIREPOWER = firepower;
  bullet->FIRED_BY = shooter;
  bullet->MISS = miss;
  if (shooter) shooter->SHOTS_FIRED += 1;
}

void updateBullets(GameRoot& g) {
  PhaseScope timed(PlayPhase::Bullets);
  if (!g.BULLETS) return;
  auto level = currentPlayLevel(g);
  std::vector<HitCandidate> outsideLevel;
  std::vector<HitCandidate>& candidates = level ? level->hitCandidates : outsideLevel;
  collectHitCandidates(g, candidates);
  const double bulletSpeed = g.BULLET_SPEED * g.PLANE_MAXSPEED_NODIVIDE;
  const double half = g.BULLET_MAXTRAVEL / 2;
  // Entries added during the pass wait for the next frame; the second test in the loop covers a
  // list that shrinks meanwhile.
  std::size_t n = g.BULLETS->size();
  for (std::size_t i = 0; i < n && i < g.BULLETS->size(); ++i) {
    Bullet* p = bulletAt((*g.BULLETS)[i]);
    if (!p || !p->visible()) continue;
    // DELETE takes effect one frame after it is set, when the bullet is hidden instead of moved.
    if (p->DELETE) {
      hide(level.get(), *p, i);
      continue;
    }
    double speed = bulletSpeed;
    if (p->ROCKET) {
      speed = g.ROCKET_SPEED;
      rt::Point player = g.PLAYER ? positionOf(*g.PLAYER) : rt::Point{g.PLAYER_LAST_X, g.PLAYER_LAST_Y};
      p->DISTANCE = GET_DISTANCE(positionOf(*p), player);
      SET_ENGINE_SOUND(g, *p, "rocket2.wav");
      if (p->SMOKEPOINT) NEW_SMOKE(g, *p, {0, 0}, true);
    }
    double h = p->rotation() * std::numbers::pi / 180;
    // Rotation 0 points up the screen and 90 to the right: at speed 10 and rotation 90 the bullet
    // moves 20 in x.
    p->setX(p->x() + 2 * speed * std::sin(h));
    p->setY(p->y() - 2 * speed * std::cos(h));
    p->TRAVELLED += 1;
    // TRAVELLED counts frames. Past the halfway mark a bullet fades and no longer hits: with
    // BULLET_MAXTRAVEL 100, frame 75 gives alpha (200 - 150) / 100 = 0.5, and frame 101 sets
    // DELETE.
    if (p->TRAVELLED > half) {
      if (p->ROCKET) p->SMOKEPOINT.reset();
      p->setAlpha(std::clamp((200 - std::ceil(p->TRAVELLED * 100 / half)) / 100, 0.0, 1.0));
    } else if (!p->MISS) {
      GUNS_BULLET_HITTEST(g, *p, candidates);
    }
    if (p->TRAVELLED > g.BULLET_MAXTRAVEL) p->DELETE = true;
  }
}

}  // namespace skyrend
