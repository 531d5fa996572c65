/*
 * Points one shared triangle at the nearest suitable enemy and draws health bars for planes. Each
 * frame the planes are offered one by one to SET_INDICATOR_OBJ, which keeps the best so far in
 * INDICATOR_OBJECT and INDICATOR_DIST; the frame loop must reset both, and NO_INDICATOR,
 * beforehand. SET_INDICATOR then reads the result. Health bars are children of the HUD, not of
 * their plane, so they are placed anew on each call.
 */
#include "game/flight/Indicators.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "game/GameRoot.h"
#include "game/flight/FlyingObject.h"
#include "game/util/Geometry.h"
#include "rt/display/Graphics.h"
#include "rt/display/Shape.h"
#include "rt/display/Sprite.h"

namespace skyrend {

namespace {

constexpr double kIndicatorMargin = 235;
constexpr std::uint32_t kRed = 0xCC0000, kGreen = 0x00CC00;

rt::Point onStage(const rt::DisplayObject& object, const rt::Point& local = {0, 0}) { return object.localToGlobal(local); }

std::shared_ptr<rt::Shape> indicator(GameRoot& g) {
  if (auto made = g.INDICATOR.as<rt::Shape>()) return made;
  auto triangle = std::make_shared<rt::Shape>();
  auto& gr = triangle->graphics();
  gr.beginFill(kRed);
  gr.moveTo(0, -5);
  gr.lineTo(5, 5);
  gr.lineTo(-5, 5);
  gr.lineTo(0, -5);
  gr.endFill();
  triangle->setY(10);
  if (g.HUD) g.HUD->addChild(triangle);
  g.INDICATOR = rt::Value(triangle);
  return triangle;
}

void drawBar(rt::Graphics& gr, double greenWidth) {
  gr.clear();
  gr.beginFill(kRed);
  gr.drawRect(-15, 0, 30, 4);
  gr.endFill();
  if (greenWidth > 0) {
    gr.beginFill(kGreen);
    gr.drawRect(-14, 1, greenWidth, 2);
    gr.endFill();
  }
}

}  // namespace

void SET_INDICATOR_OBJ(GameRoot& g, FlyingObject& plane) {
  if (!g.PLAYER) {
    g.INDICATOR_OBJECT = rt::Value();
    return;
  }
  auto* player = g.PLAYER.get();
  // The negated comparison also turns away a DISTANCE that is not a number.
  if ((player && plane.ALIGNMENT == player->ALIGNMENT) || !(plane.DISTANCE > 0) || g.NO_INDICATOR) return;
  rt::Point at = onStage(plane);
  double w = g.STAGEWIDTH, h = g.STAGEHEIGHT;
  // One enemy in the upper half of the stage is enough to drop the indicator for the whole frame,
  // whatever was chosen before.
  if (at.x > 0 && at.x < w && at.y > 0 && at.y < h * 0.5) {
    g.NO_INDICATOR = true;
    return;
  }
  // On an 800 by 600 stage this accepts x from -80 to 880 and y from -450 to 0. At equal distance
  // the plane offered first stays.
  if (at.x > -0.1 * w && at.x < 1.1 * w && at.y > -0.75 * h && at.y < 0 && plane.DISTANCE < g.INDICATOR_DIST) {
    g.INDICATOR_OBJECT = rt::Value(plane.self());
    g.INDICATOR_DIST = plane.DISTANCE;
  }
}

void SET_INDICATOR(GameRoot& g) {
  auto triangle = indicator(g);
  auto target = g.INDICATOR_OBJECT.as<FlyingObject>();
  if (!target || !g.PLAYER || g.NO_INDICATOR) {
    triangle->setVisible(false);
    return;
  }
  triangle->setVisible(true);
  rt::Point at = onStage(*target);
  // On a stage 800 wide x stays within 235 to 565. The angle below uses the target's real
  // position, so the triangle still leans towards a target at x = 20.
  triangle->setX(std::min(std::max(at.x, kIndicatorMargin), g.STAGEWIDTH - kIndicatorMargin));
  triangle->setRotation(GET_ANGLE(positionOf(*triangle), at));
}

void SET_HEALTH_INDICATOR(GameRoot& g, FlyingObject& plane) {
  if (!g.PLAYER || !g.HUD) return;
  if (plane.HEALTHBAR_CNT <= 0) {
    if (plane.HEALTHBAR) {
      if (auto* parent = plane.HEALTHBAR->parent()) parent->removeChild(plane.HEALTHBAR.get());
      plane.HEALTHBAR.reset();
    }
    return;
  }
  plane.HEALTHBAR_CNT -= 1;
  auto bar = std::dynamic_pointer_cast<rt::Sprite>(plane.HEALTHBAR);
  if (!bar) {
    bar = std::make_shared<rt::Sprite>();
    bar->setMouseEnabled(false);
    plane.HEALTHBAR = bar;
  }
  // Half the life gives 14 of 28 px; rounding up leaves at least 1 px while any life remains.
  double green = plane.STARTING_LIFE > 0 ? std::min(28.0, std::ceil(plane.LIFE / plane.STARTING_LIFE * 28)) : 0;
  drawBar(bar->graphics(), green);
  rt::Point at = g.HUD->globalToLocal(onStage(plane, plane.HEALTHBARPOINT));
  bar->setX(at.x);
  bar->setY(at.y);
  if (bar->parent() != g.HUD.get() || g.HUD->getChildIndex(bar.get()) != 0) g.HUD->addChildAt(bar, 0);
}

}  // namespace skyrend
