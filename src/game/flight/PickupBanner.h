#pragma once
// The banner that names a power-up the player took: it blinks every two frames for its first
// 16 frames, stands until frame 91, blinks again and goes after 106 frames, with
// "pickup_info.wav" each time it shows. A new banner replaces the one on screen.
#include <string_view>

#include "rt/display/Sprite.h"

namespace skyrend {

class GameRoot;

class PickupBanner : public rt::Sprite {
 public:
  std::string className() const override { return "PICKUP_INFO_MC"; }
  int COUNT = 0;        // frames shown
  bool SWITCH = false;  // alternation flag
};

// bannerLink: "PICKUP_INFO_" + kind.
void PICKUP_INFO(GameRoot& g, std::string_view bannerLink);
void PICKUP_INFO2(GameRoot& g, PickupBanner& banner);

}  // namespace skyrend
