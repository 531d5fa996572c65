// Stand-ins for the HUD, the phase banner, random pickups and the towed glider's control, which
// later flight work builds: each does the least the level build relies on.
#include <memory>

#include "game/GameRoot.h"
#include "game/Routines.h"
#include "game/assets/ObjectManager.h"
#include "game/flight/LevelGoals.h"
#include "game/ui/TabletControls.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/Sprite.h"
#include "rt/event/Event.h"
#include "rt/time/Clock.h"

namespace skyrend {

namespace {

void buildRadar(GameRoot& g) {
  auto radar = std::make_shared<rt::Sprite>();
  radar->setName("RADAR");
  if (g.RADAR_BMP) {
    radar->addChild(std::make_shared<rt::Bitmap>(g.RADAR_BMP));
    radar->setX(g.STAGEWIDTH - g.RADAR_BMP->width() - 10);
  }
  radar->setY(10);
  g.RADAR = radar;
  g.HUD->addChild(radar);
}

// The story "is told" for 3 s, then play starts as the storyteller's close starts it.
void tellStoryFor3Seconds(GameRoot& g) {
  auto clock = std::make_shared<int>(0);
  const int frames = int(3 * rt::Clock::frameRate());
  GameRoot* game = &g;
  OBJECTMAN_ADDLISTENER(*g.HUD, rt::Event::ENTER_FRAME, rt::Handler([game, clock, frames](rt::Event&) {
                          if (++*clock != frames) return;
                          REMOVE_STORYTELLER(*game);
                        }));
}

}  // namespace

void CREATE_HUD(GameRoot& g, bool) {
  if (!g.CONTAINER || !g.HUD) return;
  if (g.CRSHAIR) g.CONTAINER->addChild(g.CRSHAIR);
  g.CONTAINER->addChild(g.HUD);
  buildRadar(g);
  if (g.CINEMATICS_CNT <= 1 && !g.RETURN_TO_EDITOR && !g.EDITOR_MODE) CREATE_LEVEL_SKIP_TUTORIAL(g);
  const bool tellsStory = !g.STORY.value_or("").empty() && !g.CINEMATICS_ONLYONCE && !g.RETURN_TO_EDITOR;
  if (g.EDITOR_MODE) {
    EDITOR_CONTROLS(g);
    return;
  }
  if (tellsStory && !g.GAMEPLAY) tellStoryFor3Seconds(g);
  else if (!g.MISSION_MESSAGE.value_or("").empty()) SHOW_MISSION_MESSAGE(g);
  else SHOW_MISSION_INFO(g);
  if (g.CINEMATICS_ONLYONCE) {
    g.GAMEPLAY = true;
    g.CINEMATICS_ONLYONCE = false;
  }
  if (g.GAMEPLAY) CREATE_TABLET_CONTROL(g);
}

void SHOW_MISSION_INFO(GameRoot&, bool, std::string_view, std::string_view) {}

void ADD_RANDOM_PICKUPS(GameRoot&) {}

void BOSS_TOWED(GameRoot&, FlyingObject&) {}

}  // namespace skyrend
