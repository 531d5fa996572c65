/*
 * Draws a black ground with an optional picture centred on it and refits both to the stage on
 * request. The ground is scaled while the picture is only moved, so it keeps its proportions.
 */
#include "game/campaign/BlackCard.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/GameRoot.h"
#include "game/assets/NamedAssets.h"
#include "game/assets/ObjectManager.h"
#include "rt/display/Stage.h"

namespace skyrend {

BlackCard::BlackCard(GameRoot& g, std::string_view drawing) : g_(g), ground_(std::make_shared<rt::Sprite>()) {
  ground_->graphics().beginFill(0x000000);
  // A side of 100 makes the scale in fitStage simply the stage size divided by 100.
  ground_->graphics().drawRect(0, 0, 100, 100);
  ground_->graphics().endFill();
  addChild(ground_);
  if (!drawing.empty()) {
    face_ = generateMCByString(drawing);
    if (face_) addChild(face_);
  }
  fitStage();
}

void BlackCard::fitStage() {
  rt::Stage* stage = g_.stage();
  const double w = stage ? stage->stageWidth() : g_.STAGEWIDTH, h = stage ? stage->stageHeight() : g_.STAGEHEIGHT;
  ground_->setScaleX(w / 100);
  ground_->setScaleY(h / 100);
  if (face_) {
    // Whole pixels keep the drawing off fractional positions.
    face_->setX(std::floor((w - face_->width()) / 2));
    face_->setY(std::floor((h - face_->height()) / 2));
  }
}

void BlackCard::raise() {
  if (auto* parent = this->parent()) parent->setChildIndex(this, parent->numChildren() - 1);
}

void BlackCard::dismiss() {
  OBJECTMAN_REMOVELISTENERS(*this);
  if (auto* parent = this->parent()) parent->removeChild(this);
}

// Rounding stops small errors from adding up: 0.95 + 0.05 gives 20 / 20, exactly 1, which the
// fades test for.
double fadeStep(double alpha, double step) { return std::clamp(std::round((alpha + step) * 20) / 20, 0.0, 1.0); }

}  // namespace skyrend
