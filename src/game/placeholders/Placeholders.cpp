// Stand-ins for the routines of the flight and of the campaign, screens and editor that are not
// built yet. Each does the least its callers rely on; the work that builds a routine deletes its
// stand-in here.
#include <algorithm>
#include <cmath>
#include <string>

#include "game/Routines.h"

#include "game/GameRoot.h"
#include "game/flight/PreRender.h"
#include "game/flight/SoundMix.h"
#include "game/assets/NamedAssets.h"
#include "game/assets/ObjectManager.h"
#include "game/boot/HostLink.h"
#include "game/boot/SaveData.h"
#include "game/sound/Sound.h"
#include "game/stage/StageFit.h"
#include "game/tables/Missions.h"
#include "game/ui/TabletControls.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/event/Event.h"
#include "rt/event/MouseEvent.h"
#include "rt/media/SoundMixer.h"
#include "rt/text/TextField.h"

namespace skyrend {

namespace {

std::shared_ptr<rt::DisplayObjectContainer> ensureLayer(GameRoot& g, field::Layer& layer) {
  if (!layer) {
    layer = std::make_shared<rt::Sprite>();
    g.addChild(layer);
  }
  return layer;
}

// The stand-in screens go on at a press anywhere on them: a transparent surface on top.
void onPress(GameRoot& g, rt::DisplayObjectContainer& screen, void (*action)(GameRoot&)) {
  auto surface = std::make_shared<rt::Sprite>();
  surface->graphics().beginFill(0x000000, 0);
  surface->graphics().drawRect(0, 0, g.STAGEWIDTH, g.STAGEHEIGHT);
  surface->graphics().endFill();
  screen.addChild(surface);
  GameRoot* game = &g;
  OBJECTMAN_ADDLISTENER(*surface, rt::MouseEvent::CLICK, rt::Handler([game, action](rt::Event&) { action(*game); }));
}

}  // namespace

void CREATE_LEVEL_MENU(GameRoot& g, std::string_view levelId, std::shared_ptr<rt::DisplayObjectContainer>, bool) {
  if (!g.CURRENT_LEVEL || g.CURRENT_LEVEL->empty()) g.CURRENT_LEVEL = std::string(levelId);
  if (g.CONTAINER) OBJECTMAN_REMOVE(g.CONTAINER);
  g.CONTAINER.reset();
  auto desk = ensureLayer(g, g.CONTAINER);
  auto backdrop = std::make_shared<rt::Sprite>();
  backdrop->graphics().beginFill(0x3A2E1F);
  backdrop->graphics().drawRect(0, 0, g.STAGEWIDTH, g.STAGEHEIGHT);
  backdrop->graphics().endFill();
  desk->addChild(backdrop);
  desk->addChild(VRK_TEXT(g, "BRIEFING: MISSION " + std::string(levelId), g.STAGEHEIGHT / 2 - 20, true, "center", 24,
                          80, g.STAGEWIDTH));
  SET_QUALITY(g, "HIGH");
  onPress(g, *desk, [](GameRoot& game) { CINEMATICS(game); });
  GAME_LOG(g, "briefing desk " + std::string(levelId));
}

void TAKEPHOTO(GameRoot& g) {
  rt::SoundMixer::stopAll();
  REMOVE_SOUNDS(g);
  DESTROY_ALL(g);
  rt::Value next = GET_NEXT_LEVEL(g);
  CREATE_LEVEL_MENU(g, next.isString() ? next.toString() : "1");
  SAVE_GAME(g, false, true);
}

void EDITOR_SLIDEOUT(GameRoot&, rt::DisplayObjectContainer& panel) { panel.setX(-panel.width()); }


}  // namespace skyrend
