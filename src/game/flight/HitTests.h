#pragma once
// Hit tests and damage: candidates by side and distance, a per-pixel test on each candidate's
// hit mask, and what a hit does (marks, evasion, damage, smoke sources, credit, the kill).
#include <memory>
#include <vector>

#include "game/state/FieldTypes.h"

namespace skyrend {

class GameRoot;
class FlyingObject;
class Bullet;

// An object a projectile may hit, with its place and side taken once a frame.
struct HitCandidate {
  std::shared_ptr<FlyingObject> plane;
  double x, y;
  int side;
};

// 1 for "ALLIE", 2 for "AXIS", 0 for any other side or none.
int sideNumber(const field::Text& alignment);

// The candidates of this frame: the player, then ALLPLANES in list order.
void collectHitCandidates(GameRoot& g, std::vector<HitCandidate>& out);
// Tests the projectile against every candidate of the other side within BULLET_HITTEST_RANGE.
void GUNS_BULLET_HITTEST(GameRoot& g, Bullet& projectile);
void GUNS_BULLET_HITTEST(GameRoot& g, Bullet& projectile, const std::vector<HitCandidate>& candidates);
void GUNS_BULLET_HITCHECK(GameRoot& g, FlyingObject& victim, Bullet& projectile);
// Puffs the plane's damage smoke sources.
void MANAGE_DAMAGE_SMOKE(GameRoot& g, FlyingObject& plane);

}  // namespace skyrend
