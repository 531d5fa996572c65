/*
 * Takes a played level apart and empties the fields of GameRoot that refer to it. Display objects
 * and sounds go first, then the object lists and named fields, and garbage is cleaned once those
 * references are dropped.
 */
#include <memory>

#include "game/GameRoot.h"
#include "game/assets/ObjectManager.h"
#include "game/flight/MainLoop.h"
#include "game/flight/PowerUpShop.h"
#include "game/Routines.h"
#include "game/flight/SoundMix.h"
#include "game/ui/Buttons.h"
#include "game/ui/TabletControls.h"
#include "game/ui/Transitions.h"
#include "rt/media/SoundMixer.h"

namespace skyrend {

namespace {

// A failure while reading or removing the object is swallowed, so that one bad banner cannot stop
// the teardown; the field is cleared either way.
void removeQuietly(GameRoot& g, const char* field) {
  try {
    if (auto object = g.get(field).as<rt::DisplayObject>()) OBJECTMAN_REMOVE(object);
  } catch (const std::exception&) {
  }
  g.clear(field);
}

}  // namespace

void DESTROY_ALL(GameRoot& g) {
  if (g.ACCELEROMETER_SUPPORTED) ACCELEROMETER_DISABLE(g);
  for (const char* banner : {"TURBO", "OUTOFRANGE_MC", "TOWCABLE", "PICKUP_INFO_MC", "BUY_POWERUPS_SCREEN"})
    removeQuietly(g, banner);
  forgetShop(g);
  TRANSITIONS_KILL_ALL(g);
  OBJECTMAN_KILL_ALSO_WITH_KEYCODE(g);
  if (g.CONTAINER) OBJECTMAN_REMOVE(g.CONTAINER);
  // The channels must be stopped before REMOVE_SOUNDS, which merely forgets them.
  rt::SoundMixer::stopAll();
  REMOVE_SOUNDS(g);
  // Bullets are detached from whatever parent they still have while their list can be walked,
  // before the loop below clears it.
  if (g.BULLETS)
    for (const auto& entry : *g.BULLETS)
      if (auto object = entry.as<rt::DisplayObject>(); object && object->parent()) object->parent()->removeChild(object.get());
  for (const rt::List* list : {&g.PICKUPS_FX, &g.ALLPLANES, &g.BULLETS, &g.SMOKES, &g.EXPLOSIONS, &g.RUBBLES, &g.FIRES,
                               &g.PLANE_PARTS, &g.PARACHUTES})
    if (*list) CLEAR_ARRAY(*list);
  for (const char* field : {"PLAYER", "RADAR", "HUD", "RED_FLASH_MC", "CONTAINER", "STAGE", "LIFE_HUD", "INDICATOR",
                            "MISSION_INFO_BITMAPDATA", "TUTORIAL_INSTRUCTION1", "TUTORIAL_INSTRUCTION2", "BUY_POWERUPS_BUTTON",
                            "ROCKET_MC"})
    g.clear(field);
  removeLevelStageHandlers(g);
  if (TABLET_CONTROLS(g)) {
    g.TABLET_CONTROL1.reset();
    g.TABLET_CONTROL2.reset();
  }
  g.STORY_BEAM1.reset();
  g.STORY_BEAM2.reset();
  OBJECTMAN_CLEAN_GARBAGE();
  g.PAUSE = false;
}

}  // namespace skyrend
