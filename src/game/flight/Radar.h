#pragma once
// The radar on the HUD: the radar picture and a layer of dots, one per object of ALLPLANES
// then PICKUPS, placed by distance (0.04 px per world px, at most 70 px out) and bearing, turned
// with the world so that its top is the player's heading.
namespace skyrend {

class GameRoot;

// Places the dots; they are made again when forced or when the listed objects changed.
void MANAGE_RADAR(GameRoot& g, bool force = false);

}  // namespace skyrend
