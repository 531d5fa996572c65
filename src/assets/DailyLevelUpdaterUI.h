#pragma once
// The daily-level updater's progress screen: its background picture, a bar of 288 x 33
// centred on the stage and a skip button at the bottom right; a click on the button raises
// EVENT_SKIP.
#include <memory>

#include "rt/display/Bitmap.h"
#include "rt/display/Sprite.h"

namespace morvane::assets {

class DailyLevelUpdaterUI : public rt::Sprite {
 public:
  static constexpr const char* EVENT_SKIP = "skip";
  static constexpr double BAR_WIDTH = 288;
  static constexpr double BAR_HEIGHT = 33;
  static constexpr const char* BACKGROUND_PICTURE = "dailyUpdateBackground.png";
  static constexpr const char* SKIP_PICTURE = "dailyUpdateSkip.png";

  // Laid out for a stage of this size.
  DailyLevelUpdaterUI(double stageWidth, double stageHeight);
  std::string className() const override { return "DailyLevelUpdaterUI"; }

  // Redraws the bar at the fraction (0 to 1).
  void setProgress(double fraction);
  double progress() const { return progress_; }
  rt::Sprite& skipButton() { return *skip_; }
  rt::Sprite& bar() { return *bar_; }
  // Takes the pieces off, drops the button's handler and leaves the parent.
  void destroy();

 private:
  std::shared_ptr<rt::Bitmap> background_;
  std::shared_ptr<rt::Sprite> skip_;
  std::shared_ptr<rt::Sprite> bar_;
  rt::Handler onSkip_;
  double progress_ = 0;
};

}  // namespace morvane::assets
