#pragma once
// The visible and felt consequences of combat on the world layer: smoke puffs, fires, the
// fireballs and rubble of explosions, the screen shake and the red flash of a hit on the player.
// Each effect is a container holding one pre-rendered picture, kept in its list of the record and
// advanced once a frame by the main loop; a mover drops its entry at its index when it ends, so
// the entry after it waits a frame. The detail switches decide which optional effects appear.
//
// List entries: SMOKES [puff, "BLACK" or "WHITE", age]; FIRES the fire itself;
// EXPLOSIONS [fireball, age, speed, angle offset]; RUBBLES [fragment, age, speed].
#include "rt/geom/Point.h"
#include "rt/value/Value.h"

namespace rt {
class DisplayObject;
}

namespace skyrend {

class GameRoot;

// A smoke puff at a point in the object's own coordinates; unforced puffs only while smoke detail
// is on. At HIGH a black puff also feeds the fire alternation.
void NEW_SMOKE(GameRoot& g, rt::DisplayObject& object, const rt::Point& point, bool white = false, bool forced = false);
// Every second call makes a fire at the world-layer point (the alternation lives for the run).
void NEW_FIRE(GameRoot& g, double x, double y);
void SMOKE_MOVE(GameRoot& g, const rt::Value& entry, int index);
void FIRES_MOVE(GameRoot& g, const rt::Value& fire, int index);

// Fireballs, rubble and the shake of an object blowing up; without keep the object is marked
// DELETE, every pilot chasing it lets go and the goals are checked 300 ms later. An object
// already marked DELETE does not explode again.
void EXPLOSION(GameRoot& g, rt::DisplayObject& object, bool keep = false);
void EXPLOSION_MOVE(GameRoot& g, const rt::Value& entry, int index);
void RUBBLE_MOVE(GameRoot& g, const rt::Value& entry, int index);

// Screen shake: from an explosion's distance to the player, its per-frame step, and the small
// shake of turbo and hard turns.
void SHAKE_SCREEN(GameRoot& g, const rt::DisplayObject& object);
void SHAKE_SCREEN_DO(GameRoot& g);
void SHAKE_LITTLE(GameRoot& g);

// Shows the HUD's red picture for four frames with a shake; a hit during a flash adds nothing.
void RED_FLASH(GameRoot& g);

}  // namespace skyrend
