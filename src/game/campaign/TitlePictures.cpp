// The pictures the title and its menus are made of, each composed once from its layers: the
// title picture, the logo with its badge and the camouflage menu background.
#include <algorithm>
#include <cmath>
#include <string>

#include "game/GameRoot.h"
#include "game/Routines.h"
#include "game/assets/NamedAssets.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/Sprite.h"

namespace skyrend {

namespace {

// Cuts off the fraction and never goes below 1, so a picture always has an area: 189.75 gives 189,
// and 0.4 gives 1.
int pixels(double size) { return std::max(1, int(size)); }

// A rectangle of w x h filled with the picture tiled from the corner.
std::shared_ptr<rt::Sprite> tiled(std::shared_ptr<rt::BitmapData> tile, double w, double h, double alpha = 1) {
  auto layer = std::make_shared<rt::Sprite>();
  // Without a picture the layer stays empty but is still returned, so callers can add it
  // unchecked.
  if (tile) {
    layer->graphics().beginBitmapFill(std::move(tile));
    layer->graphics().drawRect(0, 0, w, h);
    layer->graphics().endFill();
  }
  layer->setAlpha(alpha);
  return layer;
}

std::shared_ptr<rt::Bitmap> smoothed(std::shared_ptr<rt::BitmapData> picture) {
  return std::make_shared<rt::Bitmap>(std::move(picture), rt::PixelSnapping::Auto, true);
}

// The layers drawn smoothed into a transparent picture of w x h.
std::shared_ptr<rt::BitmapData> flatten(rt::DisplayObject& layers, double w, double h) {
  // What reaches past the right or bottom edge of w x h is cut off here.
  auto picture = std::make_shared<rt::BitmapData>(pixels(w), pixels(h), true, 0);
  picture->draw(layers, {}, nullptr, rt::BlendMode::Normal, nullptr, true);
  return picture;
}

}  // namespace

// A width of 0 or less asks for 60% of the stage. Either way the logo is at most 700 wide, the
// size of its largest source picture.
std::shared_ptr<rt::BitmapData> TITLE_LOGO(GameRoot& g, double width) {
  const double w = std::min(700.0, width > 0 ? width : g.STAGEWIDTH * 0.6);
  const double h = w * 568 / 800;
  // Takes the smallest source at least as wide as the logo, so the picture is never enlarged: 267
  // uses 300, 420 uses 500 and 501 uses 700.
  const int source = w <= 300 ? 300 : w <= 500 ? 500 : 700;
  auto layers = std::make_shared<rt::Sprite>();
  auto logo = smoothed(generateBMPByString("logo_skyrend_" + std::to_string(source) + ".png"));
  logo->setWidth(w);
  logo->setHeight(h);
  layers->addChild(logo);
  const double badgeWidth = w * 0.15;
  // Leaves the badge off logos up to 400 wide. At 500 it is 75 wide and starts at x 370, its right
  // edge at 89% of the logo.
  if (badgeWidth > 60) {
    auto badge = generateMCByString("EXTENDED_VERSION_LNK");
    badge->setWidth(badgeWidth);
    badge->setHeight(badgeWidth * 10 / 128);
    badge->setX(w * 0.89 - badgeWidth);
    badge->setY(h * 0.78);
    layers->addChild(badge);
  }
  return flatten(*layers, w, h);
}

// Layers are added from the bottom up: camouflage, roundel, the tiled nails and dirt, the gradient
// and last the aircraft, which the gradient therefore does not cover.
std::shared_ptr<rt::BitmapData> TITLE_BACKGROUND(GameRoot& g, double width, double height, bool withAircraft) {
  const double w = width > 0 ? width : g.STAGEWIDTH, h = height > 0 ? height : g.STAGEHEIGHT;
  auto layers = std::make_shared<rt::Sprite>();
  auto camouflage = generateMCByString("BG_CAMO");
  camouflage->setWidth(w);
  camouflage->setHeight(h);
  layers->addChild(camouflage);
  auto roundel = generateMCByString("BG_ROUNDEL");
  // Measured before scaling. One factor for both axes keeps the roundel's shape: a height of 500
  // on a picture 600 high gives 0.84. The position below then uses the scaled size.
  const double roundelScale = h * 0.7 / roundel->height();
  roundel->setScaleX(roundelScale);
  roundel->setScaleY(roundelScale);
  roundel->setX(w - roundel->width());
  roundel->setY((h - roundel->height()) / 2);
  layers->addChild(roundel);
  layers->addChild(tiled(GET_SCALED_BITMAPDATA(g, "BG_POPNAIL", {.numerator = 250, .denominator = 800}), w, h));
  layers->addChild(tiled(generateBMPByString("DETAIL_DIRT.png"), w, h, 0.4));
  layers->addChild(tiled(generateBMPByString("dirt2.png"), w, h));
  auto gradient = generateMCByString("BG_GRADIENT");
  gradient->setWidth(w);
  gradient->setHeight(h);
  layers->addChild(gradient);
  if (withAircraft) {
    auto aircraft = smoothed(generateBMPByString("bf109.png"));
    // Sized and placed by the stage, not by w and h: on 800 by 600 it is 220 high and starts at y
    // 380.
    aircraft->setWidth(g.STAGEWIDTH);
    aircraft->setHeight(g.STAGEWIDTH * 550 / 2000);
    aircraft->setY(g.STAGEHEIGHT - aircraft->height());
    layers->addChild(aircraft);
  }
  return flatten(*layers, w, h);
}

// Scales the title to cover the stage without distortion, keeping its top and right edges. At 1280
// by 720 it becomes 1280 by 960 and loses 240 at the bottom; at 800 by 900 it becomes 1200 by 900
// and loses 400 on the left.
std::shared_ptr<rt::Bitmap> TITLE_MAIN_BACKGROUND(GameRoot& g) {
  const double W = g.STAGEWIDTH, H = g.STAGEHEIGHT;
  double w = W, h = W * 1536 / 2048;
  if (h < H) {
    h = H;
    w = H * 2048 / 1536;
  }
  auto layers = std::make_shared<rt::Sprite>();
  auto title = smoothed(generateBMPByString("title.jpg"));
  title->setWidth(w);
  title->setHeight(h);
  title->setX(W - w);
  layers->addChild(title);
  // Opaque, unlike the other composed pictures, as the title covers the whole stage.
  auto picture = std::make_shared<rt::BitmapData>(pixels(W), pixels(H), false, 0xFF000000);
  picture->draw(*layers, {}, nullptr, rt::BlendMode::Normal, nullptr, true);
  return std::make_shared<rt::Bitmap>(picture);
}

}  // namespace skyrend
