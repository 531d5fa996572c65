/*
 * Puts a short blinking notice on CONTAINER and plays a sound with it. PICKUP_INFO builds the
 * banner and stores it in PICKUP_INFO_MC, and its frame listener then hands it to PICKUP_INFO2,
 * which blinks it and finally removes it.
 */
#include "game/flight/PickupBanner.h"

#include <memory>
#include <string>

#include "game/GameRoot.h"
#include "game/assets/ObjectManager.h"
#include "game/sound/Sound.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"

namespace skyrend {

namespace {

constexpr double kBannerWidth = 127;
constexpr int kFirstBlinks = 15;  // blinking while COUNT is at most this
constexpr int kLastStill = 90;    // and again once it is above this
constexpr int kShownFrames = 105;
constexpr std::string_view kLinkPrefix = "PICKUP_INFO_";

void bannerFrame(void* context, rt::Event& e) {
  if (auto* banner = dynamic_cast<PickupBanner*>(e.currentTarget())) PICKUP_INFO2(*static_cast<GameRoot*>(context), *banner);
}

}  // namespace

void PICKUP_INFO(GameRoot& g, std::string_view bannerLink) {
  // The old banner goes before the CONTAINER check, so it disappears even when no new one can be
  // shown.
  if (g.PICKUP_INFO_MC) OBJECTMAN_REMOVE(g.PICKUP_INFO_MC);
  g.PICKUP_INFO_MC.reset();
  if (!g.CONTAINER) return;
  std::string_view kind = bannerLink.substr(bannerLink.starts_with(kLinkPrefix) ? kLinkPrefix.size() : 0);
  auto banner = std::make_shared<PickupBanner>();
  if (auto picture = g.get("PICKUP_INFO_BMP_" + std::string(kind)).as<rt::BitmapData>())
    banner->addChild(std::make_shared<rt::Bitmap>(picture));
  banner->setX((g.STAGEWIDTH - kBannerWidth) / 2);
  banner->setY(0.75 * g.STAGEHEIGHT);
  banner->setMouseEnabled(false);
  banner->setMouseChildren(false);
  g.CONTAINER->addChild(banner);
  OBJECTMAN_ADDLISTENER(*banner, rt::Event::ENTER_FRAME, rt::Handler(&bannerFrame, &g));
  g.PICKUP_INFO_MC = banner;
  GELUID(g, "pickup_info.wav", 0, 0, 1);
}

void PICKUP_INFO2(GameRoot& g, PickupBanner& banner) {
  // SWITCH lets every second call through, which falls on odd COUNT values. Toggles at 1, 3 to 15
  // are eight in number, so the banner is visible again when the still stretch begins.
  if (banner.SWITCH) {
    banner.SWITCH = false;
    if (banner.COUNT <= kFirstBlinks || banner.COUNT > kLastStill) {
      banner.setVisible(!banner.visible());
      if (banner.visible()) GELUID(g, "pickup_info.wav", 0, 0, 1);
    }
  } else {
    banner.SWITCH = true;
  }
  banner.COUNT += 1;
  if (banner.COUNT <= kShownFrames) return;
  // A banner that has already been replaced must not clear the field, which then holds its
  // successor.
  if (g.PICKUP_INFO_MC.get() == &banner) g.PICKUP_INFO_MC.reset();
  OBJECTMAN_REMOVE(banner.self());
}

}  // namespace skyrend
