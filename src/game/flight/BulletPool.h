#pragma once
// The level's bullets: a pool of hidden bullet sprites made once per level, handed out for
// shots and hidden again when spent, and the flight of every projectile (bullets and rockets),
// which fades them in the second half of their flight and hit-tests them in the first.
#include <memory>
#include <string>

#include "game/flight/Bullet.h"
#include "rt/value/Value.h"

namespace skyrend {

class GameRoot;
class FlyingObject;

// The entry of BULLETS as a bullet or rocket, or nullptr.
inline Bullet* bulletAt(const rt::Value& entry) {
  return entry.isObject() ? Bullet::exactly(entry.asObject().get()) : nullptr;
}

// Appends count hidden bullets to BULLETS.
void createBulletPool(GameRoot& g, int count);
// The first free pool bullet, now shown and on top of the world layer; nullptr when none is free.
std::shared_ptr<Bullet> findFreeBullet(GameRoot& g);
// Sends a pool bullet from the world point in the direction; with none free the shot is dropped
// and not counted.
void GUNS_NEW_BULLET(GameRoot& g, double x, double y, double direction, const field::Text& side, double firepower,
                     const std::shared_ptr<FlyingObject>& shooter, bool miss);
// One frame of every projectile in flight.
void updateBullets(GameRoot& g);

}  // namespace skyrend
