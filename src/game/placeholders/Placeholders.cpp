#include "game/placeholders/Placeholders.h"

#include <string>

#include "game/GameRoot.h"
#include "game/flight/FlyingObject.h"
#include "game/assets/NamedAssets.h"
#include "game/assets/ObjectManager.h"
#include "game/boot/HostLink.h"
#include "game/boot/SaveData.h"
#include "game/sound/Sound.h"
#include "game/stage/StageFit.h"
#include "game/tables/Missions.h"
#include "game/ui/TabletControls.h"
#include "game/util/Geometry.h"
#include "rt/display/Bitmap.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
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

// The pre-render pass: one work item a frame, then the title screen.
void preRenderFrame(void* context, rt::Event&) {
  GameRoot& g = *static_cast<GameRoot*>(context);
  if (g.PRE_RENDER_PACKAGES && g.PRE_RENDER_SEQ < int(g.PRE_RENDER_PACKAGES->size())) {
    g.PRE_RENDER_PACKAGES->at(std::size_t(g.PRE_RENDER_SEQ++)).asFn()({});
    return;
  }
  if (rt::Stage* stage = g.stage()) stage->removeEventListener(rt::Event::ENTER_FRAME, rt::Handler(&preRenderFrame, &g));
  SET_stageWidthHeight(g);
  SET_QUALITY(g, "HIGH");
  TITLE_SCREEN(g);
}

void advanceCampaign(GameRoot& g) {
  g.CINEMATICS_CNT += 1;
  CINEMATICS(g);
}

}  // namespace

void VRK_SPLASH_SCREEN(GameRoot& g, std::function<void()> callback) { callback(); }

void START_GAME(GameRoot& g) {
  if (rt::Stage* stage = g.stage()) stage->addEventListener(rt::Event::ENTER_FRAME, rt::Handler(&preRenderFrame, &g));
}

void TITLE_SCREEN(GameRoot& g) {
  SET_stageWidthHeight(g);
  auto container = ensureLayer(g, g.CONTAINER);
  ensureLayer(g, g.CONTAINER2);
  LOAD_GAME(g);
  g.KEEP_MUSIC = false;
  if (g.MUTE_SOUND.truthy() && !g.SOUND_STAY_MUTED) MUTE_GAME(g);
  g.RETURN_TO_EDITOR = false;
  SET_QUALITY(g, "HIGH");
  OBJECTMAN_REMOVE_ALL(*container);
  auto backdrop = std::make_shared<rt::Sprite>();
  backdrop->graphics().beginFill(0x1B2A3A);
  backdrop->graphics().drawRect(0, 0, g.STAGEWIDTH, g.STAGEHEIGHT);
  backdrop->graphics().endFill();
  container->addChild(backdrop);
  try {
    if (auto picture = generateBMPByString("title.jpg")) {
      auto title = std::make_shared<rt::Bitmap>(picture, rt::PixelSnapping::Auto, true);
      title->setWidth(g.STAGEWIDTH);
      title->setHeight(g.STAGEHEIGHT);
      container->addChild(title);
    }
  } catch (const std::exception& e) {
    GAME_LOG(g, e.what());
  }
  auto name = std::make_shared<rt::TextField>();
  rt::TextFormat format = name->defaultTextFormat();
  format.size = 64;
  format.bold = true;
  format.color = 0xFFFFFF;
  name->setDefaultTextFormat(format);
  name->setAutoSize("left");
  name->setText("SKYREND");
  name->setName("TITLE_NAME");
  name->setX(std::floor((g.STAGEWIDTH - name->width()) / 2));
  name->setY(std::floor((g.STAGEHEIGHT - name->height()) / 2));
  container->addChild(name);
  GAME_LOG(g, "title screen");
}

void VRK_CREDITS(GameRoot& g, bool withCloseButton) {}

void TITLE_EXIT_GAME(GameRoot& g) { HOST_REQUEST_QUIT(g); }

void CINEMATICS(GameRoot& g) {
  g.BALLOON_BATTLE = false;
  g.EDITOR_MODE = false;
  g.BALLOON_BATTLE_CAMPAIGN = false;
  double index = g.CINEMATICS_CNT;
  if (g.CINEMATS && index >= 0 && index < double(g.CINEMATS->size())) g.CINEMATS->at(std::size_t(index)).asFn()({});
  ensureLayer(g, g.CONTAINER);
}

void CINEMATICS_DATE_SHOW(GameRoot& g, std::string_view place, std::string_view month, bool asStep) {
  if (asStep) advanceCampaign(g);
}

void OPEN_VIDEO_PLAY(GameRoot& g, std::string_view clip, std::string_view narration) { advanceCampaign(g); }

void BONUS_AIRCRAFT_UNLOCK(GameRoot& g) {
  if (!in_array("HE_111Z", g.UNLOCKED_ITEMS)) g.UNLOCKED_ITEMS->push_back("HE_111Z");
  SAVE_GAME(g);
  advanceCampaign(g);
}

void CINEMATICS_BLACK_FADE(GameRoot& g, std::string_view direction, rt::DisplayObjectContainer* parent,
                           std::function<void()> action, bool accomplished) {
  g.TELL_STORY = direction == "OUT";
  if (direction == "IN" && action) action();
}

void CREATE_LEVEL_MENU(GameRoot& g, std::string_view levelId) {
  if (!g.CURRENT_LEVEL || g.CURRENT_LEVEL->empty()) g.CURRENT_LEVEL = std::string(levelId);
  g.CONTAINER.reset();
  ensureLayer(g, g.CONTAINER);
}

void SHOW_MISSION_MESSAGE(GameRoot& g, bool shortened) { g.MISSION_MESSAGE = ""; }

void EDITOR_SLIDEOUT(GameRoot& g, rt::DisplayObjectContainer& menu) { menu.setX(-menu.width()); }

void CREATE_LEVEL_BUILD(GameRoot& g, std::string_view levelId, bool withStory, std::string_view postMission) {
  g.CURRENT_LEVEL = std::string(levelId);
  g.POST_MISSION = std::string(postMission);
  if (!g.missionTable(levelId)) g.setMissionTable(levelId, rt::makeList({defaultMissionHeader()}));
  GAME_LOG(g, "level " + std::string(levelId) + " cannot be flown yet");
}

void CREATE_BALLOON_BATTLE_START(GameRoot& g, std::array<std::string_view, 4> aircraft,
                                 std::array<std::string_view, 3> header, std::string_view story, bool withStory) {
  g.BALLOON_BATTLE = true;
  g.set("STORY_BALLOON", story);
  CREATE_LEVEL_BUILD(g, "_BALLOON", withStory, "");
}

void PRE_RENDER_PACKAGE(GameRoot& g, int package) {}

void DESTROY_ALL(GameRoot& g) {
  if (g.CONTAINER) OBJECTMAN_REMOVE(g.CONTAINER);
  g.CONTAINER.reset();
  g.STAGE.reset();
  g.HUD.reset();
  g.PLAYER.reset();
  g.TABLET_CONTROL1.reset();
  g.TABLET_CONTROL2.reset();
  ACCELEROMETER_DISABLE(g);
  g.PAUSE = false;
}

void REDRAW_GAME(GameRoot& g) {
  rt::SoundMixer::stopAll();
  CREATE_TABLET_CONTROL(g);
}

void SET_DEFAULT_FIRING(GameRoot& g, FlyingObject& plane, bool on) { (*plane.props())["DEFAULT_FIRING"] = on; }

void SET_STAGE_QUALITY(GameRoot& g) { SET_QUALITY(g, ""); }

}  // namespace skyrend
