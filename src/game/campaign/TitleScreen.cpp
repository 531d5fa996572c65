/*
 * Builds the title, animates its fire and takes it down again. TITLE_SCREEN fills CONTAINER and
 * keeps CONTAINER2 above it for the menu panels; a press on CONTAINER goes to TITLE_MENU.
 * CLOSE_TITLE is the counterpart: it removes both layers, empties their pointers and takes the
 * resize listener off the stage. A resize runs the two in turn, since sizes and positions are
 * worked out once from the stage size and do not adapt later.
 */
#include "game/campaign/TitleScreen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/GameRoot.h"
#include "game/Routines.h"
#include "game/assets/NamedAssets.h"
#include "game/assets/ObjectManager.h"
#include "game/boot/HostLink.h"
#include "game/boot/SaveData.h"
#include "game/campaign/TitleMenu.h"
#include "game/flight/PreRender.h"
#include "game/sound/Sound.h"
#include "game/stage/StageFit.h"
#include "game/ui/Transitions.h"
#include "rt/display/Bitmap.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/event/Event.h"
#include "rt/event/MouseEvent.h"
#include "rt/media/Sound.h"
#include "rt/media/SoundMixer.h"
#include "rt/text/TextField.h"

namespace skyrend {

namespace {

// Both the extra height of the fire layer and the distance it jumps back; the two uses have to
// agree, or the stage's bottom would be uncovered during the scroll.
constexpr double kFireTile = 633;

GameRoot& game(void* context) { return *static_cast<GameRoot*>(context); }
void fireFrame(void* g, rt::Event& e) { TITLE_SCREEN_LOOP(game(g), e); }
void titlePressed(void* g, rt::Event& e) { TITLE_MENU(game(g), e); }
void stageResized(void* g, rt::Event& e) { REDRAW_TITLE(game(g), e); }

// CLOSE_TITLE removes the listener with a handler built anew here, so adding and removing must use
// the same function and context to match.
rt::Handler resizeHandler(GameRoot& g) { return rt::Handler(&stageResized, &g); }

// An existing layer is kept where it is; a new one goes on top of the root's children. That is why
// CONTAINER is ensured before CONTAINER2.
void ensureLayer(GameRoot& g, field::Layer& layer) {
  if (layer) return;
  layer = std::make_shared<rt::Sprite>();
  g.addChild(layer);
}

std::shared_ptr<rt::Sprite> fireLayer(GameRoot& g) {
  auto fire = std::make_shared<rt::Sprite>();
  fire->graphics().beginBitmapFill(generateBMPByString("title_fire.png"));
  fire->graphics().drawRect(0, 0, g.STAGEWIDTH, g.STAGEHEIGHT + kFireTile);
  fire->graphics().endFill();
  fire->setAlpha(0.35);
  fire->setName("TITLE_FIRE");
  OBJECTMAN_ADDLISTENER(*fire, rt::Event::ENTER_FRAME, rt::Handler(&fireFrame, &g));
  return fire;
}

// The first sentence only on stages wider than 340 px.
std::string titleDisclaimer(double stageWidth) {
  std::string text = stageWidth > 340 ? "Skyrend is a game developed by Ostrel Game Studio. " : "";
  return text +
         "Events in this game are based on actual true events that occurred during the second world war. Some events "
         "however can be purely fictional. WARNING! This game contains flashing images. Flashing images may cause "
         "some people to experience epileptic seizures. Caution is advised. The historical information in this game "
         "is kept to a minimum and can be misinterpreted or in fact be faulty. Ostrel or any other party involved in "
         "this game is not responsible for any damages forthcoming from this game.";
}

// The width is tested first: 400 by 900 gives 8, 480 by 900 and 1000 by 599 give 9, and 481 by 600
// gives 10.
double disclaimerSize(double stageWidth, double stageHeight) {
  if (stageWidth <= 400) return 8;
  if (stageWidth <= 480 || stageHeight < 600) return 9;
  return 10;
}

std::shared_ptr<rt::TextField> disclaimer(GameRoot& g) {
  const double W = g.STAGEWIDTH, size = disclaimerSize(W, g.STAGEHEIGHT);
  auto field = std::make_shared<rt::TextField>();
  rt::TextFormat format = field->defaultTextFormat();
  format.font = "Segoe_UI_Semibold";
  format.size = size;
  format.leading = size <= 8 ? 1 : 2;
  format.color = 0xFFFFFF;
  field->setDefaultTextFormat(format);
  field->setEmbedFonts(true);
  field->setWordWrap(true);
  field->setSelectable(false);
  field->setWidth(W - 20);
  field->setText(titleDisclaimer(W));
  // The height read below depends on the width, the text and this setting, so the field is placed
  // last. With a stage 600 high and a field 64 high, y is 528 and the text ends 10 px above the
  // edge.
  field->setAutoSize("left");
  field->setX(10);
  // The field's box has a 2 px gutter below its last line.
  field->setY(g.STAGEHEIGHT - 10 - field->height() + 2);
  field->setName("TITLE_DISCLAIMER");
  return field;
}

}  // namespace

// Registers the pre-render step for each frame; without a stage nothing is started.
void START_GAME(GameRoot& g) {
  if (rt::Stage* stage = g.stage()) stage->addEventListener(rt::Event::ENTER_FRAME, preRenderHandler(g));
}

void TITLE_SCREEN(GameRoot& g) {
  // Comes first because the layout below reads STAGEWIDTH and STAGEHEIGHT.
  SET_stageWidthHeight(g);
  ensureLayer(g, g.CONTAINER);
  ensureLayer(g, g.CONTAINER2);
  // A screen between two titles may have made CONTAINER anew above the title's second layer.
  if (g.CONTAINER2->parent() == &g && g.getChildIndex(g.CONTAINER2.get()) < g.getChildIndex(g.CONTAINER.get()))
    SET_ON_TOP(*g.CONTAINER2);
  LOAD_GAME(g);
  g.KEEP_MUSIC = false;
  if (g.MUTE_SOUND.truthy() && !g.SOUND_STAY_MUTED) MUTE_GAME(g);
  // Opened while an earlier title tune still plays, the title keeps one tune.
  if (g.TITLE_MUSIC) g.TITLE_MUSIC->stop();
  g.TITLE_MUSIC = MUZIEK(g, "music_lordofthesky.wav", true);
  g.RETURN_TO_EDITOR = false;
  SET_QUALITY(g, "HIGH");

  const double W = g.STAGEWIDTH, H = g.STAGEHEIGHT;
  rt::DisplayObjectContainer& screen = *g.CONTAINER;
  // CONTAINER may be one that was already in use, so its old content goes before the new pictures
  // are added.
  OBJECTMAN_REMOVE_ALL(screen);
  screen.addChild(TITLE_MAIN_BACKGROUND(g));
  screen.addChild(fireLayer(g));
  auto logo = std::make_shared<rt::Bitmap>(TITLE_LOGO(g), rt::PixelSnapping::Auto, true);
  logo->setX((W - logo->width()) / 2);
  logo->setY((H - logo->height()) / 2);
  logo->setName("TITLE_LOGO");
  screen.addChild(logo);
  auto text = disclaimer(g);
  screen.addChild(text);
  auto prompt = generateMCByString("START_2");
  const double promptWidth = std::min(logo->width() * 0.8, 750.0);
  // The height is set while width() still gives the old width. The other way round the ratio would
  // be 1 and the prompt would be stretched: 200 by 20 widened to 400 has to become 40 high.
  prompt->setHeight(prompt->height() * promptWidth / prompt->width());
  prompt->setWidth(promptWidth);
  prompt->setX((W - promptWidth) / 2);
  // Centres the prompt between a point three quarters down the logo and the top of the disclaimer:
  // 385 and 528 give a centre of 456.5.
  const double above = logo->y() + logo->height() * 0.75, below = text->y();
  prompt->setY((above + below) / 2 - prompt->height() / 2);
  prompt->setName("TITLE_START");
  screen.addChild(prompt);

  OBJECTMAN_ADDLISTENER(screen, rt::MouseEvent::MOUSE_DOWN, rt::Handler(&titlePressed, &g));
  if (auto* sprite = dynamic_cast<rt::Sprite*>(&screen)) sprite->setButtonMode(true);
  // This listener sits on the stage, not in a layer, so removing the layers does not take it off;
  // CLOSE_TITLE has to do so.
  if (rt::Stage* stage = g.stage()) stage->addEventListener(rt::Event::RESIZE, resizeHandler(g));
  GAME_LOG(g, "screen title");
}

void TITLE_SCREEN_LOOP(GameRoot&, rt::Event& event) {
  auto* fire = dynamic_cast<rt::DisplayObject*>(event.currentTarget());
  if (!fire) return;
  fire->setY(fire->y() - 20);
  // Adding the tile height instead of setting 0 keeps the overshoot, so the scroll runs on evenly:
  // -620 moves to -640 and becomes -7.
  if (fire->y() < -kFireTile) fire->setY(fire->y() + kFireTile);
}

// Emptying the pointers makes the next TITLE_SCREEN create new layers. Callers that go on to
// another screen must make their own CONTAINER, as leaveTitle does.
void CLOSE_TITLE(GameRoot& g) {
  if (rt::Stage* stage = g.stage()) stage->removeEventListener(rt::Event::RESIZE, resizeHandler(g));
  OBJECTMAN_REMOVE(g.CONTAINER);
  OBJECTMAN_REMOVE(g.CONTAINER2);
  g.CONTAINER.reset();
  g.CONTAINER2.reset();
  TRANSITIONS_KILL_ALL(g);
}

// An open menu panel goes with CONTAINER2 and is not opened again. TITLE_SCREEN then starts the
// music anew and puts the resize listener back.
void REDRAW_TITLE(GameRoot& g, rt::Event&) {
  rt::SoundMixer::stopAll();
  SET_stageWidthHeight(g);
  // Slides of the old layers go too: a panel's slide ending later would act on the new title.
  CLOSE_TITLE(g);
  TITLE_SCREEN(g);
}

}  // namespace skyrend
