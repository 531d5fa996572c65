/*
 * Builds the display over the level and rebuilds it when the game is redrawn. CREATE_HUD adds the
 * parts in a fixed order, because later ones take their place from earlier ones and some depend on
 * GAMEPLAY being set on the way. The lead dots then move themselves every frame according to the
 * player's turn, while the rocket, life and shop buttons are kept in the game root so that other
 * code can replace or remove them. REDRAW_GAME takes the old display apart, forgets those
 * references and calls CREATE_HUD again.
 */
#include "game/flight/Hud.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/GameRoot.h"
#include "game/Routines.h"
#include "game/assets/NamedAssets.h"
#include "game/assets/ObjectManager.h"
#include "game/flight/FlightModel.h"
#include "game/flight/FlyingObject.h"
#include "game/flight/Guns.h"
#include "game/flight/LevelBuild.h"
#include "game/flight/LevelGoals.h"
#include "game/flight/MissionBanner.h"
#include "game/flight/PowerUpShop.h"
#include "game/flight/SoundMix.h"
#include "game/stage/StageFit.h"
#include "game/ui/Buttons.h"
#include "game/ui/PauseMenu.h"
#include "game/ui/TabletControls.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/event/MouseEvent.h"
#include "rt/media/SoundMixer.h"

namespace skyrend {

namespace {

constexpr int kLeadDots = 4;

std::shared_ptr<rt::Bitmap> bitmapOf(const std::shared_ptr<rt::BitmapData>& picture, bool smooth = false) {
  auto bitmap = std::make_shared<rt::Bitmap>(picture);
  bitmap->setSmoothing(smooth);
  return bitmap;
}

void leadDotFrame(void* context, rt::Event& e) {
  if (auto* dot = dynamic_cast<LeadDot*>(e.currentTarget())) POSITION_CROSSHAIR(*static_cast<GameRoot*>(context), *dot);
}

void buildCrosshair(GameRoot& g) {
  if (!g.CRSHAIR) g.CRSHAIR = std::make_shared<rt::Sprite>();
  g.HUD->addChild(g.CRSHAIR);
  if (!g.SET_CROSSHAIR || !g.CROSSHAIR) return;
  double dist = 50.0 / 600 * g.STAGE_WH;
  auto picture = bitmapOf(g.CROSSHAIR);
  double y = g.STAGEHEIGHT / 2 - picture->height() / 2 - dist;
  picture->setX(g.STAGEWIDTH / 2 - picture->width() / 2);
  picture->setY(y);
  picture->setAlpha(0.5);
  // Splits the space above the crosshair into five steps and puts dots on the first four. On a
  // stage 600 high, with STAGE_WH 600 and a picture 40 high, y is 230, the step is 46 and the dots
  // stand at 184, 138, 92 and 46.
  double step = y / 5;
  for (int i = 1; i <= kLeadDots; ++i) CREATE_CROSSHAIR_DOT(g, g.STAGEWIDTH / 2, y - i * step, i * step);
  g.CRSHAIR->addChild(picture);
}

void buildRedFlash(GameRoot& g) {
  int w = std::max(1, int(g.STAGEWIDTH)), h = std::max(1, int(g.STAGEHEIGHT));
  auto pixels = std::make_shared<rt::BitmapData>(w, h, true, 0);
  if (auto drawing = generateMCByString("RED_FLASH_LNK")) {
    // A drawing without a size falls back to the stage's own, giving scale 1 and no division by
    // zero. A drawing 200 wide on a stage 800 wide is stretched by 4.
    double dw = drawing->width() > 0 ? drawing->width() : w, dh = drawing->height() > 0 ? drawing->height() : h;
    pixels->draw(*drawing, rt::Matrix(w / dw, 0, 0, h / dh, 0, 0), nullptr, rt::BlendMode::Normal, nullptr, true);
  }
  auto flash = std::make_shared<rt::Sprite>();
  flash->addChild(bitmapOf(pixels, true));
  flash->setVisible(false);
  // The flash covers the whole stage, so it must not take presses meant for the buttons and the
  // game below it.
  flash->setMouseEnabled(false);
  flash->setMouseChildren(false);
  g.RED_FLASH_MC = flash;
  g.HUD->addChild(flash);
}

void buildRadar(GameRoot& g) {
  auto radar = std::make_shared<rt::Sprite>();
  radar->setName("RADAR");
  if (g.RADAR_BMP) {
    radar->addChild(bitmapOf(g.RADAR_BMP));
    radar->setX(g.STAGEWIDTH - g.RADAR_BMP->width() - 10);
  }
  radar->setY(10);
  radar->setMouseEnabled(false);
  radar->setMouseChildren(false);
  g.RADAR = radar;
  g.HUD->addChild(radar);
}

void openStoryMessageOrBanner(GameRoot& g, bool withCinematics) {
  // A story is told only if there is one, and not when CINEMATICS_ONLYONCE is set or the flight
  // returns to the editor. The editor itself opens the storyteller in every case.
  bool tells = !g.STORY.value_or("").empty() && !g.CINEMATICS_ONLYONCE && !g.RETURN_TO_EDITOR;
  if (tells || g.EDITOR_MODE) {
    DRAW_STORYTELLER(g, withCinematics);
    if (!g.EDITOR_MODE) g.STORYTELLER_COLOR = 0x00FF00;
  } else if (!g.MISSION_MESSAGE.value_or("").empty()) {
    SHOW_MISSION_MESSAGE(g);
  } else {
    SHOW_MISSION_INFO(g);
  }
}

void buildRocketButton(GameRoot& g) {
  FlyingObject* player = g.PLAYER.get();
  if (!player || g.EDITOR_MODE || player->ROCKETS.empty()) return;
  auto button = std::make_shared<rt::Sprite>();
  if (g.ROCKET_MC_BITMAPDATA) button->addChild(bitmapOf(g.ROCKET_MC_BITMAPDATA, true));
  button->setX(g.STAGEWIDTH - button->width() + 15);
  button->setY(g.RADAR ? g.RADAR->y() + g.RADAR->height() : 10);
  button->setButtonMode(true);
  // The listeners hold a plain pointer because the button owns them; a shared pointer would make
  // the button keep itself alive.
  rt::Sprite* raw = button.get();
  GameRoot* game = &g;
  OBJECTMAN_ADDLISTENER(*button, rt::MouseEvent::MOUSE_DOWN, rt::Handler([game, raw](rt::Event&) {
                          // Must stay before the shot: firing the last rocket removes this button
                          // and drops the game's reference to it.
                          raw->setAlpha(0.5);
                          PLAYA_FIRE_ROCKET(*game);
                        }));
  OBJECTMAN_ADDLISTENER(*button, rt::MouseEvent::MOUSE_UP, rt::Handler([raw](rt::Event&) { raw->setAlpha(1); }));
  g.ROCKET_MC = button;
  g.HUD->addChild(button);
}

void buildShopButton(GameRoot& g) {
  auto button = std::make_shared<rt::Sprite>();
  const auto& picture = TABLET_CONTROLS(g) ? g.BUY_POWERUPS_BUTTON_BITMAP : g.BUY_POWERUPS_BUTTON_B_BITMAP;
  if (picture) button->addChild(bitmapOf(picture, true));
  button->setX(g.RADAR ? g.RADAR->x() - 70 : 0);
  button->setY(g.RADAR ? g.RADAR->y() : 10);
  button->setVisible(false);
  button->setButtonMode(true);
  g.BUY_POWERUPS_BUTTON = button;
  g.HUD->addChild(button);
  PICKUP_SET_ACTIVE_BUYBUTTON(g);
}

void removeAndClear(field::Layer& layer) {
  if (layer) OBJECTMAN_REMOVE(layer);
  layer.reset();
}

}  // namespace

void CREATE_HUD(GameRoot& g, bool withCinematics) {
  if (!g.HUD) g.HUD = std::make_shared<rt::Sprite>();
  if (!g.EDITOR_MODE) buildCrosshair(g);
  if (!g.EDITOR_MODE) buildRedFlash(g);
  buildRadar(g);
  if (!g.EDITOR_MODE) CREATE_LIFE_HUD(g);
  // Reads CINEMATICS_ONLYONCE, so it has to run before the block below clears it. That block in
  // turn sets GAMEPLAY before the touch controls ask for it.
  openStoryMessageOrBanner(g, withCinematics);
  if (g.CINEMATICS_ONLYONCE) {
    g.GAMEPLAY = true;
    g.CINEMATICS_ONLYONCE = false;
  }
  if (g.GAMEPLAY && !g.EDITOR_MODE) CREATE_TABLET_CONTROL(g);
  buildRocketButton(g);
  if (g.EDITOR_MODE) EDITOR_CONTROLS(g);
  else if (g.CINEMATICS_CNT <= 1 && !g.RETURN_TO_EDITOR) CREATE_LEVEL_SKIP_TUTORIAL(g);
  if (g.CINEMATICS_CNT >= 3 && !g.EDITOR_MODE && !g.RETURN_TO_EDITOR) buildShopButton(g);
  if (g.CONTAINER) g.CONTAINER->addChild(g.HUD);
}

void CREATE_CROSSHAIR_DOT(GameRoot& g, double x, double y, double d) {
  auto dot = std::make_shared<LeadDot>();
  double half = g.CROSSHAIR_DOT_BMP ? g.CROSSHAIR_DOT_BMP->width() / 2.0 : 0;
  if (g.CROSSHAIR_DOT_BMP) dot->addChild(bitmapOf(g.CROSSHAIR_DOT_BMP));
  // The resting place, from which each frame's shift is measured, so shifts do not add up over
  // time.
  dot->X = x - half;
  dot->D = d;
  dot->setX(dot->X);
  dot->setY(y - half);
  dot->setAlpha(0.3);
  OBJECTMAN_ADDLISTENER(*dot, rt::Event::ENTER_FRAME, rt::Handler(&leadDotFrame, &g));
  g.CRSHAIR->addChild(dot);
}

void POSITION_CROSSHAIR(GameRoot& g, LeadDot& dot) {
  FlyingObject* player = g.PLAYER.get();
  if (!g.GAMEPLAY || !player) return;
  double turn = player->TURNSTEP, top = player->MAXTURNSPEED;
  // At full turn the dots stay where they last were.
  if (std::floor(turn) == std::floor(top) || turn == -top) return;
  double v = g.BULLET_SPEED * g.PLANE_MAXSPEED_NODIVIDE;
  if (!(v > 0)) return;
  double share = dot.D / v;
  // The shift grows with the square of the distance. With turn 5, a dot at share 1 moves by 0.2
  // and one at share 2 by 0.8, so the row bends into a curve.
  dot.setX(dot.X - 0.04 * turn * share * share);
}

void CREATE_LIFE_HUD(GameRoot& g) {
  FlyingObject* player = g.PLAYER.get();
  if (!player || !g.HUD) return;
  removeAndClear(g.LIFE_HUD);
  // A plane built stronger than its table (a towing pair flown in a test flight) shows full health.
  double percent = std::clamp(std::floor(player->LIFE * 100 * player->ORGLIFE), 0.0, 100.0);
  // Clamping lets NaN through, and it would make the conversion to int below undefined. LIFE 45.5
  // with ORGLIFE 0.01 gives 45 and picks "LIFEHUD45".
  if (!std::isfinite(percent)) percent = 0;
  auto button = std::make_shared<rt::Sprite>();
  rt::Value picture = g.get("LIFEHUD" + std::to_string(int(percent)));
  if (auto pixels = picture.as<rt::BitmapData>()) button->addChild(bitmapOf(pixels, true));
  button->setX(10);
  button->setY(10);
  button->setButtonMode(true);
  GameRoot* game = &g;
  OBJECTMAN_ADDLISTENER(*button, rt::MouseEvent::MOUSE_DOWN, rt::Handler([game](rt::Event&) { PAUSE_GAME(*game); }));
  g.LIFE_HUD = button;
  // Goes just beneath the topmost child, or to index 0 in an empty display.
  g.HUD->addChildAt(button, std::max(0, g.HUD->numChildren() - 1));
}

void REDRAW_GAME(GameRoot& g) {
  rt::SoundMixer::stopAll();
  REMOVE_SOUNDS(g);
  if (g.CONTAINER) BACKGROUND_MUSICI(g);
  if (FlyingObject* player = g.PLAYER.get()) SET_DEFAULT_FIRING(g, *player, false);
  SET_stageWidthHeight(g);
  // Emptied so that the rebuilt display does not tell the story again outside the editor; a
  // mission message or the banner takes its place.
  g.STORY = "";
  g.GAMEPLAY = true;
  removeAndClear(g.TURBO);
  removeAndClear(g.OUTOFRANGE_MC);
  removeAndClear(g.STORYTELLER_OBJECTS);
  if (g.STORYTELLER) REMOVE_STORYTELLER(g);
  if (g.BUY_POWERUPS_SCREEN) {
    OBJECTMAN_REMOVE(g.BUY_POWERUPS_SCREEN);
    forgetShop(g);
    SET_STAGE_QUALITY(g);
  }
  OBJECTMAN_KILL_ALSO_WITH_KEYCODE(g);
  if (g.HUD) {
    OBJECTMAN_REMOVE_ALL(*g.HUD);
    OBJECTMAN_REMOVELISTENERS(*g.HUD);
    if (auto* parent = g.HUD->parent()) parent->removeChild(g.HUD.get());
    g.INDICATOR = rt::Value();
    // Without this, buildCrosshair would reuse the old sprite. ROCKET_MC needs the same, since no
    // new button replaces it when the player has no rockets left.
    g.CRSHAIR.reset();
    g.LIFE_HUD.reset();
    g.ROCKET_MC.reset();
    g.BUY_POWERUPS_BUTTON.reset();
    CREATE_HUD(g);
  }
  CREATE_TABLET_CONTROL(g);
  if (FlyingObject* player = g.PLAYER.get()) SET_TURBO(g, *player);
  if (g.PAUSE) {
    PAUSE_GAME(g);
    PAUSE_GAME(g);
  }
  if (g.AREYOUSURE) OBJECTMAN_REMOVE_ALL(*g.AREYOUSURE);
  if (g.AREYOUSURE_MENU) OBJECTMAN_REMOVE_ALL(*g.AREYOUSURE_MENU);
  g.AREYOUSURE.reset();
  g.AREYOUSURE_MENU.reset();
}

}  // namespace skyrend
