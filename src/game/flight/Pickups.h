#pragma once
// Pickups in play: floating power-ups, credits, buoys and tutorial cards that a plane collects
// by flying over them. Each frame a pickup faces up on the screen and counts its clock; every
// sixth frame it sparkles and is tested against the player, then every plane of ALLPLANES.
//
// Kinds and what they do to the taker: SPEED (MAXSPEED x 1.25 rounded up, at most 0.85 x
// ROCKET_SPEED, eased in), AGILITY (MAXTURNSPEED x 1.25), STRENGTH (a 900-frame shield),
// POWER (FIREDELAY - 2, at least 1), LIFE (smoke gone, half the strength back, never less than
// before), CREDIT (one credit, the player's only), BUOY (the player's only; the last one ends
// the goals), TUT_1 to TUT_8 (the tutorial's lesson cards).
namespace skyrend {

class FlyingObject;
class GameRoot;

void PICKUPS_MANAGE(GameRoot& g, FlyingObject& pickup, int index);
// The taker collects the pickup at its index of PICKUPS; a bought power-up comes from the shop
// and touches no list. False when the pickup stays (a buoy under a computer plane).
bool PICKED_UP(GameRoot& g, FlyingObject& pickup, FlyingObject& taker, int index, bool bought = false);
// Takes the pickup out of PICKUPS, at its index when it is still there.
void leavePickups(GameRoot& g, const FlyingObject& pickup, int index);
// A flying bomb of the enemy side with three speed pickups that gets more than a stage height
// ahead of the player and farther than 1.5 x STAGE_WH fails the mission; checked every frame.
void V1_OUTOFRANGE(GameRoot& g, FlyingObject& bomb);

}  // namespace skyrend
