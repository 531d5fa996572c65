#pragma once
// The random power-ups and credits of a mission: two of each per five objects, at most three
// of each, placed 2 to 6 stage heights from the middle of the mission's layout, clear of every
// object, alternating power-up and credit. None in balloon battles, test flights and missions
// flagged NOPICKUPS.
namespace skyrend {

class GameRoot;

void ADD_RANDOM_PICKUPS(GameRoot& g);

}  // namespace skyrend
