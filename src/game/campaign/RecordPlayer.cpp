/*
 * Builds a record player from separate pictures stacked in one sprite and keeps it moving.
 * RECORD_PLAYER adds the parts from the bottom up and registers RECORD_PLAYER_ANIM for every
 * frame, which finds the moving parts again by the names TURNTABLE and SHINE. Renaming either one
 * would stop its movement without an error.
 */
#include "game/campaign/RecordPlayer.h"

#include <string>

#include "game/GameRoot.h"
#include "game/assets/NamedAssets.h"
#include "game/assets/ObjectManager.h"
#include "game/util/Geometry.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/Sprite.h"
#include "rt/event/Event.h"

namespace skyrend {

namespace {

// The turntable's centre in the player's own coordinates: with the desk's placement and turn it
// lies some 150 px inside the desk's right edge.
constexpr double kBodyX = 306, kBodyY = -247;

std::shared_ptr<rt::Bitmap> part(std::shared_ptr<rt::BitmapData> picture, double x, double y) {
  auto bitmap = std::make_shared<rt::Bitmap>(std::move(picture), rt::PixelSnapping::Auto, true);
  bitmap->setX(x);
  bitmap->setY(y);
  return bitmap;
}

}  // namespace

std::shared_ptr<rt::DisplayObjectContainer> RECORD_PLAYER(GameRoot& g) {
  auto player = std::make_shared<rt::Sprite>();
  player->setName("RECORD_P");
  player->addChild(part(generateBMPByString("recordplayershadow.png"), kBodyX - 30, kBodyY - 20));
  player->addChild(part(createBitmapDataFromClip("RECORDPLAYER_BOX"), kBodyX, kBodyY));
  auto turntable = std::make_shared<rt::Sprite>();
  turntable->setName("TURNTABLE");
  auto label = createBitmapDataFromClip("RECORDPLAYER_LABEL");
  // Centres the label on the turntable's origin; otherwise it would swing around a corner instead
  // of spinning in place.
  turntable->addChild(part(label, -label->width() / 2.0, -label->height() / 2.0));
  turntable->setX(kBodyX + 180);
  turntable->setY(kBodyY + 150);
  player->addChild(turntable);
  // The shine is a child of the player, not of the turntable, so it lies over the label without
  // turning with it.
  auto shine = part(createBitmapDataFromClip("RECORDPLAYER_SHINE_MC"), kBodyX, kBodyY);
  shine->setName("SHINE");
  player->addChild(shine);
  player->addChild(part(createBitmapDataFromClip("RECORDPLAYER_HANDLE"), kBodyX + 300, kBodyY + 30));
  player->addChild(part(createBitmapDataFromClip("RECORDPLAYER_HORN_MC"), kBodyX - 220, kBodyY + 40));
  SET_MOUSE_ENABLED(*player, false);
  GameRoot* game = &g;
  // The listener uses a plain pointer, so it must not run after the player is gone.
  rt::DisplayObjectContainer* self = player.get();
  OBJECTMAN_ADDLISTENER(*player, rt::Event::ENTER_FRAME,
                        rt::Handler([game, self](rt::Event&) { RECORD_PLAYER_ANIM(*game, *self); }));
  return player;
}

void RECORD_PLAYER_ANIM(GameRoot& g, rt::DisplayObjectContainer& player) {
  // 15 degrees a frame make a full turn in 24 frames, so the speed follows the frame rate.
  if (auto turntable = player.getChildByName("TURNTABLE")) turntable->setRotation(turntable->rotation() + 15);
  if (auto shine = player.getChildByName("SHINE")) shine->setAlpha(randRange(g.random(), 90, 100) / 100);
}

}  // namespace skyrend
