/*
 * Runs a reward programme on top of a native SDK. The constructor probes for the SDK, starts a
 * session and listens for status events, which drive a count of dismissed rewards. That count and
 * the SDK's own answers decide whether an achievement is presented during play and whether an ad
 * is skipped. Reported game states put the button on the stage or take it off. The button exists
 * only after a successful support check, so a state may be passed on only to a supported service.
 */
#include "mvgamewrapper/gameservices/SessionMService.h"

#include "mvgamewrapper/ALSettings.h"
#include "mvgamewrapper/HostLog.h"
#include "mvgamewrapper/adservices/AdManagerSlots.h"
#include "mvgamewrapper/gameservices/GameServicesManager.h"
#include "mvgamewrapper/gameservices/StoreButton.h"
#include "rt/native/ExtensionContext.h"
#include "rt/native/GameServiceSdks.h"
#include "rt/native/StatusEvent.h"

namespace morvane::playerservices {
namespace {
using mvgamewrapper::textDebug;
}  // namespace

// The caller gets the object whether or not it was added to the manager, so supported() tells the
// two cases apart.
std::shared_ptr<SessionMService> SessionMService::make() {
  auto service = std::make_shared<SessionMService>();
  if (service->supported()) GameServicesManager::addProvider(service);
  return service;
}

SessionMService::SessionMService() : appId_(mvgamewrapper::ALSettings::getSetting("sem").value_or("")) {
  textDebug("SessionM: Checking for support.");
  // A device without the SDK does not support it.
  if (rt::hasNativeExtension(rt::sdk::kSessionM)) sdk_ = rt::ExtensionContext::create(rt::sdk::kSessionM, rt::sdk::kContextType);
  // The && stops at a null sdk_, so a device without the extension gets false here and leaves the
  // constructor with button_ still null.
  supported_ = sdk_ && sdk_->call("isSupported").truthy();
  if (!supported_) {
    textDebug("SessionM:  is not supported on this platform!");
    return;
  }
  rewardsClosed_ = 0;
  button_ = std::make_shared<StoreButton>("Rewards", [this] { openRewards(); });
  sdk_->call("startSession", appId_);
  textDebug("SessionM: Supported, using version: " + sdk_->call("getVersion").toString());
  sdk_->addEventListener(rt::StatusEvent::STATUS, rt::Handler([this](rt::Event& e) {
                           auto& status = static_cast<rt::StatusEvent&>(e);
                           onStatus(status.code(), status.level());
                         }));
}

// showOnTop() hands the stage a shared pointer to the button, and the tap handler holds a bare
// `this`. Taking the button off here keeps it from staying on the stage after its service is gone.
SessionMService::~SessionMService() {
  if (button_) button_->takeOff();
}

// Keeps the run of dismissals: a dismissal adds one and an engagement sets it back to 0.
// Dismissed, dismissed, engaged, dismissed leaves 1, not 3.
void SessionMService::onStatus(const std::string& code, const std::string& level) {
  if (code == rt::sdk::kUserUpdated) {
    auto user = sdk_->call("getUser");
    textDebug("SessionM: User updated: " + user.get("pointBalance").toString() + " mPOINTS, " +
              user.get("unclaimedAchievementCount").toString() + " unclaimed achievement(s)");
  } else if (code == rt::sdk::kAchievementDismissed) {
    textDebug("SessionM: User action: " + code);
    ++rewardsClosed_;
    textDebug("SessionM: Skipped rewards:" + std::to_string(rewardsClosed_));
  } else if (code == rt::sdk::kAchievementEngaged) {
    textDebug("SessionM: User action: " + code);
    rewardsClosed_ = 0;
  } else {
    textDebug("SessionM: " + code + (level.empty() ? "" : " " + level));
  }
}

int SessionMService::unclaimedCount() { return sdk_->call("getUser").get("unclaimedAchievementCount").toInt(); }

bool SessionMService::hasUnclaimedAchievement() { return !sdk_->call("getUnclaimedAchievement").isNone(); }

bool SessionMService::disableAds() {
  // Support is tested first because sdk_ may be null. Two dismissals still let the ad be skipped;
  // the third makes 3 > 2 and the answer stays false until the count is reset.
  if (!supported_ || rewardsClosed_ > 2 || !sdk_->call("shouldShowBadge").truthy()) return false;
  textDebug("SessionM: is telling game to skip the ad");
  return true;
}

void SessionMService::receiveGameState(const std::string& state) {
  textDebug("SessionM: received game state: " + state);
  if (state != "main_menu") {
    button_->takeOff();
    return;
  }
  int count = unclaimedCount();
  button_->setBadge(std::to_string(count));
  button_->showOnTop();
  textDebug("SessionM: user has unclaimed achievements:" + std::to_string(count));
  // The choice between reward and ad rests on this separate question to the SDK, not on the count
  // shown in the badge.
  if (hasUnclaimedAchievement()) {
    textDebug("SessionM: Found " + std::to_string(count) + " unclaimed achievements.");
    sdk_->call("presentActivity", rt::sdk::kAchievement);
  } else {
    textDebug("SessionM: No unclaimed achievements. Showing an ad instead.");
    if (auto ads = advertising::AdManagerSlots::interstitial) ads->showAd("main_menu", true);
  }
}

void SessionMService::openRewards() {
  // Clears the badge at once instead of at the next main menu, and forgets earlier dismissals so
  // that rewards are presented during play again.
  button_->setBadge("0");
  rewardsClosed_ = 0;
  sdk_->call("presentActivity", rt::sdk::kRewardsPortal);
}

void SessionMService::grantAchievement(const std::string& id) {
  if (id == "levelCompleted") return;
  textDebug("SessionM logging action:" + id);
  sdk_->call("logAction", id);
  if (!hasUnclaimedAchievement()) {
    textDebug("SessionM: No unclaimed achievements.");
  } else if (rewardsClosed_ > 2) {
    textDebug("SessionM: The user isn't claiming rewards so we will stop showing during game play.");
  } else {
    textDebug("SessionM: Presenting rewards to player.");
    sdk_->call("presentActivity", rt::sdk::kAchievement);
  }
}

}  // namespace morvane::playerservices
