#include "assets/DailyLevelUpdaterUI.h"

#include <algorithm>

#include "rt/core/RuntimeOptions.h"
#include "rt/display/BitmapData.h"
#include "rt/event/MouseEvent.h"
#include "rt/image/ImageCodec.h"

namespace morvane::assets {
namespace {

constexpr double kSkipMargin = 16;

std::shared_ptr<rt::BitmapData> packagedPicture(const char* name) {
  return rt::loadImageFile(rt::runtimeOptions().appDir + "/" + name);
}

}  // namespace

DailyLevelUpdaterUI::DailyLevelUpdaterUI(double stageWidth, double stageHeight)
    : background_(std::make_shared<rt::Bitmap>(packagedPicture(BACKGROUND_PICTURE))),
      skip_(std::make_shared<rt::Sprite>()),
      bar_(std::make_shared<rt::Sprite>()) {
  setName("dailyLevelUpdater");
  background_->setWidth(stageWidth);
  background_->setHeight(stageHeight);
  addChild(background_);

  bar_->setName("progressBar");
  bar_->setX(std::round((stageWidth - BAR_WIDTH) / 2));
  bar_->setY(std::round((stageHeight - BAR_HEIGHT) / 2));
  addChild(bar_);
  setProgress(0);

  auto skipPicture = std::make_shared<rt::Bitmap>(packagedPicture(SKIP_PICTURE));
  skip_->setName("btn_skip");
  skip_->addChild(skipPicture);
  skip_->setButtonMode(true);
  skip_->setX(stageWidth - skipPicture->width() - kSkipMargin);
  skip_->setY(stageHeight - skipPicture->height() - kSkipMargin);
  onSkip_ = rt::Handler([this](rt::Event&) {
    rt::Event skip(EVENT_SKIP);
    dispatchEvent(skip);
  });
  skip_->addEventListener(rt::MouseEvent::CLICK, onSkip_);
  addChild(skip_);
}

void DailyLevelUpdaterUI::setProgress(double fraction) {
  progress_ = std::clamp(fraction, 0.0, 1.0);
  auto& g = bar_->graphics();
  g.clear();
  g.beginFill(0x000000, 0.8);
  g.drawRect(0, 0, BAR_WIDTH, BAR_HEIGHT);
  g.endFill();
  if (progress_ > 0) {
    g.beginFill(0xFFFFFF, 1.0);
    g.drawRect(0, 0, BAR_WIDTH * progress_, BAR_HEIGHT);
    g.endFill();
  }
}

void DailyLevelUpdaterUI::destroy() {
  skip_->removeEventListener(rt::MouseEvent::CLICK, onSkip_);
  for (auto* child : {static_cast<rt::DisplayObject*>(bar_.get()), static_cast<rt::DisplayObject*>(skip_.get()),
                      static_cast<rt::DisplayObject*>(background_.get())})
    if (child->parent() == this) removeChild(child);
  if (parent()) parent()->removeChild(this);
}

}  // namespace morvane::assets
