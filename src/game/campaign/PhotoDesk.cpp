/*
 * Freezes the end of a mission into an aged photo and passes it to the next level's menu under a
 * fading white flash. TAKEPHOTO does this in one go, and its order matters: the statistics and the
 * snapshot both need the world of play, so they come before DESTROY_ALL. The flash then runs by
 * itself, frame by frame, through FLASH_FADEOUT, which saves the game on its last frame. The step
 * to take off the saved position travels with it as a property.
 */
#include "game/campaign/PhotoDesk.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/GameRoot.h"
#include "game/boot/HostLink.h"
#include "game/Routines.h"
#include "game/assets/NamedAssets.h"
#include "game/assets/ObjectManager.h"
#include "game/boot/SaveData.h"
#include "game/campaign/BalloonResults.h"
#include "game/campaign/LevelStats.h"
#include "game/flight/SoundMix.h"
#include "game/sound/Sound.h"
#include "game/stage/StageFit.h"
#include "game/util/Geometry.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/event/Event.h"
#include "rt/media/SoundMixer.h"

namespace skyrend {

namespace {

// Fades go in exact hundredths, so twenty steps of 0.05 reach 0 exactly.
double alphaStep(double alpha, double step) { return std::clamp(std::round((alpha + step) * 100) / 100, 0.0, 1.0); }

// Stretches the drawing to the photo's size whatever its proportions. Each layer lands above the
// earlier ones, so the order of calls is the order of the ageing.
void addStretched(rt::DisplayObjectContainer& parent, const char* drawing, int w, int h, double alpha) {
  auto layer = generateMCByString(drawing);
  layer->setWidth(w);
  layer->setHeight(h);
  layer->setAlpha(alpha);
  parent.addChild(layer);
}

// The aged photo over the snapshot: tint, grain, a 7 px white border and the frame.
void agePhoto(GameRoot& g, rt::BitmapData& picture) {
  const int w = picture.width(), h = picture.height();
  rt::Sprite photo;
  // The layers are built over a copy because the result is drawn back into the same picture, which
  // would otherwise be source and target at once.
  photo.addChild(std::make_shared<rt::Bitmap>(picture.clone(), rt::PixelSnapping::Auto, false));
  addStretched(photo, "FOTO_EFFECT", w, h, 0.7);
  if (g.noiseBitmap) {
    auto grain = std::make_shared<rt::Sprite>();
    // The noise is repeated as a tile, so it covers a photo of any size.
    grain->graphics().beginBitmapFill(g.noiseBitmap, {}, true, false);
    grain->graphics().drawRect(0, 0, w, h);
    grain->graphics().endFill();
    grain->setAlpha(0.1);
    photo.addChild(grain);
  }
  auto border = std::make_shared<rt::Sprite>();
  rt::Graphics& b = border->graphics();
  b.beginFill(0xFFFFFF);
  b.drawRect(0, 0, w, 7);
  b.drawRect(0, h - 7, w, 7);
  // The side strips run only between the top and bottom ones, from 7 to h - 7, so the four meet
  // without overlapping.
  b.drawRect(0, 7, 7, h - 14);
  b.drawRect(w - 7, 7, 7, h - 14);
  b.endFill();
  photo.addChild(border);
  addStretched(photo, "PHOTO_FRAME", w, h, 1);
  picture.draw(photo);
}

std::shared_ptr<rt::Sprite> flashLayer(GameRoot& g, int w, int h, int stepBack) {
  auto flash = std::make_shared<rt::Sprite>();
  flash->setName("PHOTO_FLASH");
  flash->addChild(std::make_shared<rt::Bitmap>(std::make_shared<rt::BitmapData>(w, h, false, 0xFFFFFFFF)));
  flash->setProperty("STEP_BACK", stepBack);
  GameRoot* game = &g;
  // Held weakly, so the flash's own listener does not keep it alive after it is removed.
  std::weak_ptr<rt::Sprite> weak = flash;
  OBJECTMAN_ADDLISTENER(*flash, rt::Event::ENTER_FRAME, rt::Handler([game, weak](rt::Event&) {
                          if (auto f = weak.lock()) FLASH_FADEOUT(*game, *f);
                        }));
  return flash;
}

}  // namespace

std::shared_ptr<rt::DisplayObjectContainer> photoHolder(GameRoot& g, std::shared_ptr<rt::BitmapData> photo) {
  auto holder = std::make_shared<rt::Sprite>();
  holder->setName("PHOTO");
  auto picture = std::make_shared<rt::Bitmap>(photo, rt::PixelSnapping::Auto, true);
  // Puts the photo's middle on the holder's origin, so that turning the holder turns the photo
  // about its centre.
  picture->setX(-photo->width() / 2.0);
  picture->setY(-photo->height() / 2.0);
  holder->addChild(picture);
  holder->setX(g.STAGEWIDTH / 2);
  holder->setY(g.STAGEHEIGHT / 2);
  rt::Random& random = g.random();
  holder->setProperty("ROT", 45 - randRange(random, 0, 90));
  holder->setProperty("POSX", randRange(random, 75, g.STAGEWIDTH / 2 + 25));
  holder->setProperty("POSY", randRange(random, 75, g.STAGEHEIGHT - 75));
  holder->setProperty("TICK", 0);
  return holder;
}

void FLASH_FADEOUT(GameRoot& g, rt::Sprite& flash) {
  // From full opacity this takes 20 frames; until then the function ends at the next line and
  // nothing is saved.
  flash.setAlpha(alphaStep(flash.alpha(), -0.05));
  if (flash.alpha() > 0) return;
  const int stepBack = flash.getProperty("STEP_BACK").toInt();
  // The position is lowered only for the time of the save. At position 8 with a step back of 1 the
  // save holds 7, while the running game goes on with 8.
  g.CINEMATICS_CNT -= stepBack;
  SAVE_GAME(g, false, true);
  g.CINEMATICS_CNT += stepBack;
  OBJECTMAN_REMOVE(flash.self());
}

void TAKEPHOTO(GameRoot& g) {
  rt::SoundMixer::stopAll();
  REMOVE_SOUNDS(g);
  // Has to come before the next step, which reads the ranking it makes.
  CREATE_LEVEL_STATS(g);
  // A lost balloon battle is played again: its photo saves the battle's own step.
  const int stepBack = g.BALLOON_BATTLE && balloonBattleLost(g.BALLOON_BATTLE_RANK) ? 1 : 0;
  rt::Stage* stage = g.stage();
  const std::string quality = stage ? stage->quality() : "";
  // The quality is lowered for the drawing work and put back at the end.
  if (stage) stage->setQuality("LOW");
  SET_stageWidthHeight(g);
  // At least 1 pixel each way, so a stage without size still gives a bitmap.
  const int w = std::max(1, int(g.STAGEWIDTH)), h = std::max(1, int(g.STAGEHEIGHT));
  if (!g.BMPD || g.BMPD->width() != w || g.BMPD->height() != h) {
    g.BMPD = std::make_shared<rt::BitmapData>(w, h, false, 0xFF000000);
    g.BMPBitmap = std::make_shared<rt::Bitmap>(g.BMPD, rt::PixelSnapping::Auto, false);
  }
  // Keeps the instruments out of the photo; this must precede the drawing.
  if (g.HUD) g.HUD->setVisible(false);
  if (g.CONTAINER) g.BMPD->draw(*g.CONTAINER);
  DESTROY_ALL(g);
  agePhoto(g, *g.BMPD);
  auto flash = flashLayer(g, w, h, stepBack);
  auto holder = photoHolder(g, g.BMPD);
  rt::Value next = GET_NEXT_LEVEL(g);
  // Without a next level in text form the menu opens on level "1".
  CREATE_LEVEL_MENU(g, next.isString() ? next.asString() : "1", holder);
  // Added after the menu so that the white layer covers it while it fades.
  g.addChild(flash);
  GELUID(g, "camera_flash.wav", 0, 0, 1);
  GAME_LOG(g, "screen photo");
  // The holder's bitmap was given the same picture. Letting go of it here makes the next photo
  // allocate its own instead of drawing over the one on the desk.
  g.BMPD.reset();
  g.BMPBitmap.reset();
  if (stage && !quality.empty()) stage->setQuality(quality);
}

}  // namespace skyrend
