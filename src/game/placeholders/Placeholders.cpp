// Stand-ins for the routines of the flight and of the campaign, screens and editor that are not
// built yet. Each does the least its callers rely on; the work that builds a routine deletes its
// stand-in here.
#include <algorithm>
#include <cmath>
#include <string>

#include "game/Routines.h"

#include "game/GameRoot.h"
#include "game/flight/MissionBanner.h"
#include "game/flight/PreRender.h"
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
#include "rt/event/MouseEvent.h"
#include "rt/text/TextField.h"

namespace skyrend {

namespace {

// Creates the layer only when the field is empty and stores it there through the reference. An
// existing layer comes back untouched, so the order of the first calls decides the order in which
// layers are added to the game.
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
  // Callers add their pictures and text first, so that this surface ends up above them and takes
  // the press.
  screen.addChild(surface);
  GameRoot* game = &g;
  // The handler keeps a plain pointer, so the game object must outlive the listener.
  OBJECTMAN_ADDLISTENER(*surface, rt::MouseEvent::CLICK, rt::Handler([game, action](rt::Event&) { action(*game); }));
}

// Moves to the next step and runs it at once: a count of 2 becomes 3 and entry 3 is called. A step
// that ends by calling this runs its successor inside its own call.
void advanceCampaign(GameRoot& g) {
  g.CINEMATICS_CNT += 1;
  CINEMATICS(g);
}

}  // namespace

// The callback runs before this returns and must not be empty, since calling an empty
// std::function throws.
void VRK_SPLASH_SCREEN(GameRoot&, std::function<void()> proceed) { proceed(); }

void START_GAME(GameRoot& g) {
  // Without a stage there is nothing to listen on, and the pre-render pass is not hooked up.
  if (rt::Stage* stage = g.stage()) stage->addEventListener(rt::Event::ENTER_FRAME, preRenderHandler(g));
}

void TITLE_SCREEN(GameRoot& g) {
  // Comes first because the backdrop, the picture and the centring below all read the stage size.
  SET_stageWidthHeight(g);
  auto container = ensureLayer(g, g.CONTAINER);
  ensureLayer(g, g.CONTAINER2);
  LOAD_GAME(g);
  g.KEEP_MUSIC = false;
  if (g.MUTE_SOUND.truthy() && !g.SOUND_STAY_MUTED) MUTE_GAME(g);
  g.RETURN_TO_EDITOR = false;
  SET_QUALITY(g, "HIGH");
  // Empties the layer so that a return to the title does not stack a second screen on the first.
  OBJECTMAN_REMOVE_ALL(*container);
  auto backdrop = std::make_shared<rt::Sprite>();
  backdrop->graphics().beginFill(0x1B2A3A);
  backdrop->graphics().drawRect(0, 0, g.STAGEWIDTH, g.STAGEHEIGHT);
  backdrop->graphics().endFill();
  container->addChild(backdrop);
  // The picture is optional: a failed load is logged, and the backdrop and name still make a
  // usable screen.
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
  // The width is known only once the format, auto-size and text are set. On a stage 1024 wide, a
  // name 300 wide lands at x 362.
  name->setX(std::floor((g.STAGEWIDTH - name->width()) / 2));
  name->setY(std::floor((g.STAGEHEIGHT - name->height()) / 2));
  container->addChild(name);
  onPress(g, *container, [](GameRoot& game) { CINEMATICS(game); });
  GAME_LOG(g, "title screen");
}

// The width is capped at 700, and zero or less means 60% of the stage. The smallest source at
// least as wide as the result is chosen, so the logo is not enlarged sideways: a 1024 stage gives
// 614, the 700 source and a height of 435. If no logo is found, the caller still gets a
// transparent picture of that size.
std::shared_ptr<rt::BitmapData> TITLE_LOGO(GameRoot& g, double width) {
  const double wide = std::min(700.0, width > 0 ? width : std::floor(g.STAGEWIDTH * 0.6));
  const int source = wide <= 300 ? 300 : wide <= 500 ? 500 : 700;
  auto logo = generateBMPByString("logo_skyrend_" + std::to_string(source) + ".png");
  // At least one pixel each way, since a tiny width would otherwise round down to an empty bitmap.
  const int w = std::max(1, int(wide)), h = std::max(1, int(wide * 568 / 800));
  auto picture = std::make_shared<rt::BitmapData>(w, h, true, 0);
  if (logo) {
    rt::Matrix m;
    m.a = w / double(logo->width());
    m.d = h / double(logo->height());
    picture->draw(*logo, m, nullptr, rt::BlendMode::Normal, nullptr, true);
  }
  return picture;
}

// Returns a wrapped field that the caller must add to a parent itself. Half the margin goes on
// each side: width 600 with margin 40 gives x 20 and a field 560 wide. A width of zero or less
// falls back to VRK_STAGE_WIDTH.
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

void BACKBUTTON_ROO(GameRoot& g, rt::Event& event) {
  GELUID(g, "button_rollover.wav", 0, 0, 1);
  // A current target that is not a display object fails the cast and is left alone.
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
  // The range is checked as a double before the cast, so a negative count cannot turn into a huge
  // index. With five entries, a count of 5 calls nothing, which ends the chain of steps.
  if (g.CINEMATS && index >= 0 && index < double(g.CINEMATS->size())) g.CINEMATS->at(std::size_t(index)).asFn()({});
  ensureLayer(g, g.CONTAINER);
}

void CINEMATICS_DATE(GameRoot& g, std::string_view, std::string_view, bool asStep) {
  // While DETECT_LEVEL is set the count stays where it is, so this step does not start the next
  // one.
  if (g.DETECT_LEVEL) return;
  if (asStep) advanceCampaign(g);
}

void OPEN_VIDEO(GameRoot& g, std::string_view, std::string_view) {
  if (g.DETECT_LEVEL) return;
  advanceCampaign(g);
}

void BONUS_AIRCRAFT(GameRoot& g) {
  if (g.DETECT_LEVEL) return;
  // The check keeps the aircraft from being listed twice when the step is played again.
  if (!in_array("HE_111Z", g.UNLOCKED_ITEMS)) g.UNLOCKED_ITEMS->push_back("HE_111Z");
  // Saved before advancing, because the next step runs inside that call.
  SAVE_GAME(g);
  advanceCampaign(g);
}

// No fade is drawn: "IN" runs the callback immediately, while "OUT" only raises TELL_STORY, which
// any other direction clears.
void CINEMATICS_BLACK_FADE(GameRoot& g, std::string_view direction, rt::DisplayObjectContainer*,
                           std::function<void()> callback) {
  g.TELL_STORY = direction == "OUT";
  if (direction == "IN" && callback) callback();
}

// The message is not shown yet; the phase banner follows at once, as after a shown message.
void SHOW_MISSION_MESSAGE(GameRoot& g, bool) {
  g.MISSION_MESSAGE = "";
  SHOW_MISSION_INFO(g);
}

void EDITOR_SLIDEOUT(GameRoot&, rt::DisplayObjectContainer& panel) { panel.setX(-panel.width()); }


}  // namespace skyrend
