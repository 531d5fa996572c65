/*
 * Builds the on-screen controls for the selected steering mode and handles the Back key's exit
 * question. In touch mode two buttons write TURNAMOUNT on the player directly; in tilt mode the
 * sensor events just store ACCELEROMETER_ANGLE, and ACCELEROMETER_STEER turns the stored angle
 * into TURNAMOUNT when it is called. Both modes keep their sprites in TABLET_CONTROL1 and
 * TABLET_CONTROL2, which CREATE_TABLET_CONTROL empties before it builds anew.
 */
#include "game/ui/TabletControls.h"

#include <algorithm>
#include <cmath>

#include "game/GameRoot.h"
#include "game/assets/NamedAssets.h"
#include "game/assets/ObjectManager.h"
#include "game/Routines.h"
#include "game/sound/Sound.h"
#include "game/stage/StageFit.h"
#include "game/ui/Buttons.h"
#include "game/ui/Dialogs.h"
#include "game/ui/PauseMenu.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/event/AccelerometerEvent.h"
#include "rt/event/KeyboardEvent.h"
#include "rt/event/TouchEvent.h"
#include "rt/input/Accelerometer.h"

namespace skyrend {

namespace {

GameRoot& game(void* context) { return *static_cast<GameRoot*>(context); }

void accelerometerUpdate(void* g, rt::Event& e) {
  ACCELEROMETER_HANDLER(game(g), static_cast<rt::AccelerometerEvent&>(e).accelerationX);
}

std::shared_ptr<rt::Accelerometer> accelerometerOf(GameRoot& g) { return g.ACCELEROMETER.as<rt::Accelerometer>(); }

// playerNumber dereferences PLAYER unchecked, so the touch handlers ask this first; a touch can
// arrive while there is no player.
bool steering(const GameRoot& g) { return g.PLAYER && g.GAMEPLAY; }

double playerNumber(const GameRoot& g, const char* key) { return g.PLAYER->getProperty(key).toNumber(); }

void transparentRect(rt::Sprite& sprite, double x, double y, double w, double h) {
  sprite.graphics().beginFill(0x000000, 0);
  sprite.graphics().drawRect(x, y, w, h);
  sprite.graphics().endFill();
}

// One steering button: `side` -1 turns left, +1 right.
std::shared_ptr<rt::Sprite> steeringButton(GameRoot& g, const char* drawing, int side, double b, double x, double y,
                                           double areaX, double areaW, double areaH) {
  auto button = std::make_shared<rt::Sprite>();
  if (auto art = generateMCByString(drawing)) {
    auto picture = std::make_shared<rt::BitmapData>(int(b), int(b), true, 0);
    rt::Matrix m;
    m.a = m.d = b / 126;
    picture->draw(*art, m, nullptr, rt::BlendMode::Normal, nullptr, true);
    button->addChild(std::make_shared<rt::Bitmap>(picture, rt::PixelSnapping::Auto, true));
  }
  button->setX(x);
  button->setY(y);
  // The invisible extension covers its third of the stage's lower half, in stage coordinates.
  transparentRect(*button, areaX - x, g.STAGEHEIGHT - areaH - y, areaW, areaH);
  GameRoot* game = &g;
  // The listeners hold a raw pointer, since a shared one kept in the button's own listener would
  // form a cycle.
  rt::Sprite* raw = button.get();
  OBJECTMAN_ADDLISTENER(*button, rt::TouchEvent::TOUCH_BEGIN, rt::Handler([game, raw, side](rt::Event&) {
                          raw->setAlpha(0.5);
                          if (steering(*game)) game->PLAYER->setProperty("TURNAMOUNT", side * playerNumber(*game, "MAXTURNSPEED"));
                        }));
  // Clears the turn only if it still goes to this side. With MAXTURNSPEED 6, pressing left gives
  // -6 and then pressing right gives 6; letting go of left finds 6 * -1 below 0 and leaves the
  // right turn running.
  OBJECTMAN_ADDLISTENER(*button, rt::TouchEvent::TOUCH_END, rt::Handler([game, raw, side](rt::Event&) {
                          raw->setAlpha(1);
                          if (steering(*game) && playerNumber(*game, "TURNAMOUNT") * side > 0)
                            game->PLAYER->setProperty("TURNAMOUNT", 0);
                        }));
  return button;
}

void buildTouchButtons(GameRoot& g) {
  double W = g.STAGEWIDTH, H = g.STAGEHEIGHT;
  if (g.PLAYER) g.PLAYER->setProperty("TURNAMOUNT", 0);
  double L = W > H ? W : H;
  // The longer side sets the size. On a 1280 x 720 stage b is 201 and m is 30, so the left button
  // stands at (-30, 549), partly past the corner, and its touch area covers x 0 to 426 and y 360
  // to 720. Below a width of 320 m turns negative and the buttons move inward.
  double b = std::floor(L / (800.0 / 126));
  double m = std::floor(W / 32) - 10;
  double areaW = std::floor(W / 3), areaH = std::floor(H / 2);
  g.TABLET_CONTROL1 = steeringButton(g, "TABLET_BUTTON_LEFT_LNK", -1, b, -m, H - b + m, 0, areaW, areaH);
  g.TABLET_CONTROL2 = steeringButton(g, "TABLET_BUTTON_RIGHT_LNK", 1, b, W - b + m, H - b + m, W - areaW, areaW, areaH);
  g.HUD->addChild(g.TABLET_CONTROL1);
  g.HUD->addChild(g.TABLET_CONTROL2);
}

void buildFireArea(GameRoot& g) {
  double W = g.STAGEWIDTH, H = g.STAGEHEIGHT;
  // At least 136 each way: a stage 400 wide would give 120 and gets 136.
  double w = std::max(0.3 * W, 136.0), h = std::max(0.5 * H, 136.0);
  auto area = std::make_shared<rt::Sprite>();
  transparentRect(*area, 0, 0, w, h);
  if (g.FIREBUTTON_MC_BITMAPDATA) {
    auto picture = std::make_shared<rt::Bitmap>(g.FIREBUTTON_MC_BITMAPDATA);
    picture->setX(-14);
    picture->setY(h - 112);
    area->addChild(picture);
  }
  area->setX(0);
  area->setY(H - h);
  GameRoot* game = &g;
  rt::Sprite* raw = area.get();
  auto firing = [game, raw](double alpha, bool on) {
    raw->setAlpha(alpha);
    if (steering(*game)) SET_DEFAULT_FIRING(*game, *game->PLAYER, on);
  };
  OBJECTMAN_ADDLISTENER(*area, rt::TouchEvent::TOUCH_BEGIN, rt::Handler([firing](rt::Event&) { firing(0.5, true); }));
  OBJECTMAN_ADDLISTENER(*area, rt::TouchEvent::TOUCH_END, rt::Handler([firing](rt::Event&) { firing(1, false); }));
  // Shares the left button's slot, so the next CREATE_TABLET_CONTROL removes it as well.
  g.TABLET_CONTROL1 = area;
  g.HUD->addChild(area);
}

void ON_CLOSE_YOU_SURE(GameRoot& g, std::function<void()> yes, std::string_view text, rt::DisplayObjectContainer& layer) {
  GameRoot* game = &g;
  YES_NO(
      g, std::move(yes),
      [game] {
        // NO undoes the freeze from ON_CLOSE: both flags get the opposite values before MUTE_GAME
        // runs. A pause menu that was open is already gone, so the game resumes rather than
        // returning to it.
        game->PAUSE = false;
        game->MUTE_SOUND = true;
        MUTE_GAME(*game);
        OBJECTMAN_REMOVE(game->ON_CLOSE_MC);
        game->ON_CLOSE_MC.reset();
      },
      text, &layer);
}

}  // namespace

bool TABLET_CONTROLS(GameRoot& g, bool build) {
  if (build) CREATE_TABLET_CONTROL(g);
  return true;
}

void CREATE_TABLET_CONTROL(GameRoot& g) {
  SET_QUALITY(g, "BEST");
  OBJECTMAN_REMOVE(g.TABLET_CONTROL1);
  OBJECTMAN_REMOVE(g.TABLET_CONTROL2);
  g.TABLET_CONTROL1.reset();
  g.TABLET_CONTROL2.reset();
  if (!g.EDITOR_MODE && g.HUD) {
    if (!g.ACCELEROMETER_SUPPORTED) {
      buildTouchButtons(g);
    } else {
      ACCELEROMETER_ENABLE(g);
      if (g.SET_CROSSHAIR) buildFireArea(g);
    }
  }
  SET_QUALITY(g);
}

void ACCELEROMETER_ENABLE(GameRoot& g) {
  auto sensor = accelerometerOf(g);
  // A plain function with &g as its context, not a lambda, so that ACCELEROMETER_DISABLE can name
  // the same handler when it removes it.
  if (g.ACCELEROMETER_SUPPORTED && sensor) sensor->addEventListener(rt::AccelerometerEvent::UPDATE, rt::Handler(&accelerometerUpdate, &g));
}

void ACCELEROMETER_DISABLE(GameRoot& g) {
  auto sensor = accelerometerOf(g);
  if (g.ACCELEROMETER_SUPPORTED && sensor) sensor->removeEventListener(rt::AccelerometerEvent::UPDATE, rt::Handler(&accelerometerUpdate, &g));
}

void ACCELEROMETER_HANDLER(GameRoot& g, double accelerationX) {
  // The sign flips: a reading of 0.25 stores -22.5, which steers left, and 1.7 is first cut to 1
  // and stores -90.
  g.ACCELEROMETER_ANGLE = -90 * std::clamp(accelerationX, -1.0, 1.0);
}

void ACCELEROMETER_STEER(GameRoot& g) {
  if (!g.PLAYER) return;
  // With angle -22.5, sensitivity 0.5 and MAXTURNSPEED 6, v is 11.25 and the turn is -6 * 11.25 /
  // 20 = -3.375. The cap at 20 keeps the turn within MAXTURNSPEED.
  double v = std::min(std::abs(g.ACCELEROMETER_ANGLE * g.slider_sensitivity), 20.0);
  double full = playerNumber(g, "MAXTURNSPEED");
  if (g.ACCELEROMETER_ANGLE < 0) g.PLAYER->setProperty("TURNAMOUNT", -full * v / 20);
  else if (g.ACCELEROMETER_ANGLE > 0) g.PLAYER->setProperty("TURNAMOUNT", full * v / 20);
}

void SET_CLOSE_HANDLER(GameRoot& g, rt::Event& keyEvent) {
  auto* key = dynamic_cast<rt::KeyboardEvent*>(&keyEvent);
  if (!key || key->keyCode != kBackKey) return;
  key->preventDefault();
  ON_CLOSE(g);
}

void ON_CLOSE(GameRoot& g) {
  OBJECTMAN_REMOVE(g.ON_CLOSE_MC);
  g.ON_CLOSE_MC = std::make_shared<rt::Sprite>();
  // Set directly, since PAUSE_GAME toggles and would resume a game that is already paused.
  g.PAUSE = true;
  if (g.PAUSE_MC || g.PAUSE_MEN || g.BLACK_MC) REMOVE_PAUSE_MENU(g);
  // Has to come before the new question is put up, or it would close that one.
  CLOSE_DIALOGS(g);
  g.MUTE_SOUND = false;
  MUTE_GAME(g);
  if (rt::Stage* stage = g.stage()) stage->addChild(g.ON_CLOSE_MC);
  GameRoot* game = &g;
  ON_CLOSE_YOU_SURE(g, [game] { TITLE_EXIT_GAME(*game); }, "EXIT GAME?", *g.ON_CLOSE_MC);
}

}  // namespace skyrend
