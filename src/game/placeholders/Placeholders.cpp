// Stand-ins for the routines of the flight and of the campaign, screens and editor that are not
// built yet. Each does the least its callers rely on; the work that builds a routine deletes its
// stand-in here.
#include <algorithm>
#include <cmath>
#include <string>

#include "game/Routines.h"

#include "game/GameRoot.h"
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
#include "rt/display/BitmapData.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/event/Event.h"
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

void VRK_SPLASH_SCREEN(GameRoot&, std::function<void()> proceed) { proceed(); }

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

std::shared_ptr<rt::BitmapData> TITLE_LOGO(GameRoot& g, double width) {
  double wide = std::min(700.0, width > 0 ? width : std::floor(g.STAGEWIDTH * 0.6));
  return std::make_shared<rt::BitmapData>(std::max(1, int(wide)), std::max(1, int(wide * 568 / 800)), true, 0);
}

std::shared_ptr<rt::TextField> VRK_TEXT(GameRoot& g, std::string_view text, double y, bool bold,
                                        std::string_view align, double size, double margin, double width,
                                        std::uint32_t colour) {
  auto field = std::make_shared<rt::TextField>();
  rt::TextFormat format = field->defaultTextFormat();
  format.size = size;
  format.bold = bold;
  format.color = colour;
  format.align = std::string(align);
  field->setDefaultTextFormat(format);
  field->setWordWrap(true);
  field->setSelectable(false);
  field->setX(margin / 2);
  field->setY(y);
  field->setWidth((width > 0 ? width : g.VRK_STAGE_WIDTH.toNumber()) - margin);
  field->setText(std::string(text));
  return field;
}

void VRK_CREDITS(GameRoot&, bool) {}

void BACKBUTTON_ROO(GameRoot&, rt::Event& event) {
  if (auto* button = dynamic_cast<rt::DisplayObject*>(event.currentTarget())) button->setAlpha(0.5);
}

void BACKBUTTON_ROU(GameRoot&, rt::Event& event) {
  if (auto* button = dynamic_cast<rt::DisplayObject*>(event.currentTarget())) button->setAlpha(1);
}

void TITLE_EXIT_GAME(GameRoot& g) { HOST_REQUEST_QUIT(g); }

void CINEMATICS(GameRoot& g) {
  g.BALLOON_BATTLE = false;
  g.EDITOR_MODE = false;
  g.BALLOON_BATTLE_CAMPAIGN = false;
  double index = g.CINEMATICS_CNT;
  if (g.CINEMATS && index >= 0 && index < double(g.CINEMATS->size())) g.CINEMATS->at(std::size_t(index)).asFn()({});
  ensureLayer(g, g.CONTAINER);
}

void CINEMATICS_DATE(GameRoot& g, std::string_view, std::string_view, bool asStep) {
  if (g.DETECT_LEVEL) return;
  if (asStep) advanceCampaign(g);
}

void OPEN_VIDEO(GameRoot& g, std::string_view, std::string_view) {
  if (g.DETECT_LEVEL) return;
  advanceCampaign(g);
}

void BONUS_AIRCRAFT(GameRoot& g) {
  if (g.DETECT_LEVEL) return;
  if (!in_array("HE_111Z", g.UNLOCKED_ITEMS)) g.UNLOCKED_ITEMS->push_back("HE_111Z");
  SAVE_GAME(g);
  advanceCampaign(g);
}

void CINEMATICS_BLACK_FADE(GameRoot& g, std::string_view direction, rt::DisplayObjectContainer*,
                           std::function<void()> callback) {
  g.TELL_STORY = direction == "OUT";
  if (direction == "IN" && callback) callback();
}

void CREATE_LEVEL_MENU(GameRoot& g, std::string_view levelId, std::shared_ptr<rt::DisplayObjectContainer>, bool) {
  if (!g.CURRENT_LEVEL || g.CURRENT_LEVEL->empty()) g.CURRENT_LEVEL = std::string(levelId);
  g.CONTAINER.reset();
  ensureLayer(g, g.CONTAINER);
}

void TAKEPHOTO(GameRoot& g) {
  rt::SoundMixer::stopAll();
  DESTROY_ALL(g);
  rt::Value next = GET_NEXT_LEVEL(g);
  CREATE_LEVEL_MENU(g, next.isString() ? next.toString() : "1");
  SAVE_GAME(g, false, true);
}

// Nothing is told, so the storyteller closes at once.
void DRAW_STORYTELLER(GameRoot& g, bool) {
  if (!g.EDITOR_MODE) REMOVE_STORYTELLER(g);
}

void REMOVE_STORYTELLER(GameRoot& g) {
  g.GAMEPLAY = true;
  SHOW_MISSION_MESSAGE(g);
  if (!g.END_LEVEL_WHEN_STORYTELLER_CLOSES) return;
  g.END_LEVEL_WHEN_STORYTELLER_CLOSES = false;
  DESTROY_ALL(g);
  advanceCampaign(g);
}

void SHOW_MISSION_MESSAGE(GameRoot& g, bool) { g.MISSION_MESSAGE = ""; }

void EDITOR_CONTROLS(GameRoot&) {}

void EDITOR_SLIDEOUT(GameRoot&, rt::DisplayObjectContainer& panel) { panel.setX(-panel.width()); }

void CREATE_LEVEL(GameRoot& g, std::string_view levelId, bool, std::string_view postMission) {
  if (g.DETECT_LEVEL) {
    g.NEXT_LEVEL_NUMBER = std::string(levelId);
    return;
  }
  g.CURRENT_LEVEL = std::string(levelId);
  g.POST_MISSION = std::string(postMission);
  if (!g.missionTable(levelId)) g.setMissionTable(levelId, rt::makeList({defaultMissionHeader()}));
  GAME_LOG(g, "level " + std::string(levelId) + " cannot be flown yet");
}

void CREATE_BALLOON_BATTLE(GameRoot& g, std::string_view aircraft1, std::string_view playerAircraft,
                           std::string_view aircraft3, std::string_view aircraft4, std::string_view location,
                           std::string_view, std::string_view, std::string_view story, bool withStory) {
  if (g.DETECT_LEVEL) {
    g.NEXT_LEVEL_NUMBER = "_BALLOON";
    auto table = rt::makeList({rt::makeList({location})});
    for (auto [lnk, controller] : {std::pair{aircraft1, "COMPUTER"}, {playerAircraft, "PLAYER"},
                                   {aircraft3, "COMPUTER"}, {aircraft4, "COMPUTER"}})
      table->push_back(rt::makeList({lnk, controller, 0, 10}));
    g.setMissionTable("_BALLOON", table);
    return;
  }
  g.BALLOON_BATTLE = true;
  g.set("STORY_BALLOON", story);
  CREATE_LEVEL(g, "_BALLOON", withStory);
}

void PRE_RENDER1(GameRoot&) {}
void PRE_RENDER2(GameRoot&) {}
void PRE_RENDER3(GameRoot&) {}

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

void SET_DEFAULT_FIRING(GameRoot&, rt::DisplayObject& plane, bool on) { (*plane.props())["DEFAULT_FIRING"] = on; }

void SET_STAGE_QUALITY(GameRoot& g) { SET_QUALITY(g, ""); }

}  // namespace skyrend
