/*
 * Fades a drawing in and out on a black ground, then hands control on through a callback. The
 * container holds the ground as child 0 and the drawing as child 1, and the drawing carries the
 * splash's state as properties: the frame count CNT and the callback PROCEED. The frame handler
 * reads them back, so the phases follow counted frames and the stage's frame rate, not a clock.
 */
#include "game/campaign/StudioSplash.h"

#include <cmath>

#include "game/GameRoot.h"
#include "game/Routines.h"
#include "game/assets/NamedAssets.h"
#include "game/assets/ObjectManager.h"
#include "game/boot/HostLink.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Shape.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/event/Event.h"

namespace skyrend {

namespace {

constexpr double kFadeStep = 0.05;

void splashFrame(void* game, rt::Event& event) { VRK_SPLASH_SCREEN_LOOP(*static_cast<GameRoot*>(game), event); }

double frameRate(GameRoot& g) {
  rt::Stage* stage = g.stage();
  return stage ? stage->frameRate() : 30;
}

}  // namespace

std::shared_ptr<rt::Shape> VRK_BACKGROUND(GameRoot& g) {
  auto ground = std::make_shared<rt::Shape>();
  ground->graphics().beginFill(0x000000);
  ground->graphics().drawRect(0, 0, g.VRK_STAGE_WIDTH.toNumber(), g.STAGEHEIGHT);
  ground->graphics().endFill();
  return ground;
}

void VRK_SPLASH_SCREEN(GameRoot& g, std::function<void()> proceed) {
  auto screen = std::make_shared<rt::Sprite>();
  screen->setName(kSplashName);
  screen->addChild(VRK_BACKGROUND(g));
  auto drawing = generateMCByString("VRK_SPLASH_SCREEN_MC");
  if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(drawing)) clip->gotoAndStop(1);
  drawing->setX((g.STAGEWIDTH - 460) / 2);
  drawing->setY((g.STAGEHEIGHT - 450) / 2);
  drawing->setAlpha(0);
  drawing->setProperty("CNT", 0);
  // Stored on the drawing so that the frame handler finds it at the end; an empty callback is
  // accepted and does nothing.
  drawing->setProperty("PROCEED", rt::Fn([proceed](const rt::Args&) {
                         if (proceed) proceed();
                         return rt::Value();
                       }));
  screen->addChild(drawing);
  OBJECTMAN_ADDLISTENER(*screen, rt::Event::ENTER_FRAME, rt::Handler(&splashFrame, &g));
  g.addChild(screen);
  GAME_LOG(g, "screen splash");
}

void VRK_SPLASH_SCREEN_LOOP(GameRoot& g, rt::Event& event) {
  auto* screen = dynamic_cast<rt::DisplayObjectContainer*>(event.currentTarget());
  if (!screen || screen->numChildren() < 2) return;
  auto drawing = screen->getChildAt(1);
  const int count = drawing->getProperty("CNT").toInt() + 1;
  drawing->setProperty("CNT", count);
  const double rate = frameRate(g);
  // At 30 frames a second this is frame 15: the first picture has reached 0.7, and the second
  // fades in from 0 again.
  if (count == int(std::floor(0.5 * rate))) {
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(drawing)) clip->gotoAndStop(2);
    drawing->setAlpha(0);
  }
  // Sums of 0.05 miss 1 and 0 by a rounding rest: within half a step counts as there.
  if (count < 6 * rate) {
    if (drawing->alpha() < 1 - kFadeStep / 2) drawing->setAlpha(drawing->alpha() + kFadeStep);
    return;
  }
  // At 30 frames a second the six seconds end with frame 179; frames 180 to 199 take the alpha
  // down in twenty steps and frame 200 goes on below.
  if (drawing->alpha() > kFadeStep / 2) {
    drawing->setAlpha(drawing->alpha() - kFadeStep);
    return;
  }
  // Fetched first, because the callback runs only after the splash has been removed.
  rt::Value proceed = drawing->getProperty("PROCEED");
  OBJECTMAN_REMOVE(screen->self());
  if (proceed.isFn()) proceed.asFn()({});
}

}  // namespace skyrend
