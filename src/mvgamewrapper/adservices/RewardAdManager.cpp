/*
 * Takes the game's request for a rewarded video from the question to the result screen. An
 * availability call stores the texts and chooses a provider; the request then goes straight to the
 * provider, to the game's own opt-in function or to the opt-in overlay. Starting the video gives
 * up the chosen provider, so a new video needs a new availability call. The adapter's success or
 * failure comes back through one path that sends the notice and puts up the result overlay. An
 * open-request flag guards the notices, and the game's input is switched off while an overlay is
 * up.
 */
#include "mvgamewrapper/adservices/RewardAdManager.h"

#include <utility>

#include "apis/ApiTransport.h"
#include "mvgamewrapper/ALSettings.h"
#include "mvgamewrapper/AppController.h"
#include "mvgamewrapper/HostLog.h"
#include "mvgamewrapper/MVGameWrapper.h"
#include "mvgamewrapper/tracking/TrackingManager.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Stage.h"
#include "rt/log/Log.h"
#include "rt/module/ClassRegistry.h"
#include "rt/time/Timeout.h"

namespace morvane::advertising {
namespace {

using mvgamewrapper::textDebug;
using mvgamewrapper::tracking::TrackingManager;

void track(const std::string& name) { TrackingManager::trackCustomEvent(name); }

// In force until the server's list arrives, and kept when the request itself fails. Names are
// compared exactly with each adapter's networkName.
const std::vector<std::string> kBuiltInOrder = {"mediabrix", "hyprmx", "supersonic", "inmobi", "adcolony",
                                                "testRewardVideoAd"};
// What an unreadable order reply leaves: the built-in order without the test adapter.
const std::vector<std::string> kUnreadableOrder = {"mediabrix", "hyprmx", "supersonic", "inmobi", "adcolony"};

}  // namespace

RewardHost RewardHost::ofHost() {
  using mvgamewrapper::MVGameWrapper;
  RewardHost host;
  // Stage and orientation are read once, now, so the wrapper must exist before the host is built.
  // The two functions below look it up at each call instead.
  host.stage = MVGameWrapper::instance ? MVGameWrapper::instance->stage() : nullptr;
  host.landscape = MVGameWrapper::ORIENTATION == "landscape";
  host.notifyGame = [](const std::string& notice) {
    if (auto& controller = MVGameWrapper::appController) controller->notifyGame(notice);
  };
  host.gpuFramework = []() -> std::shared_ptr<rt::ClassDef> {
    auto* wrapper = MVGameWrapper::instance;
    return wrapper && wrapper->usesGpuFramework ? wrapper->gpuFrameworkClass : nullptr;
  };
  return host;
}

// The overlays are built from host_, not from the parameter, which has been moved from by then.
// This relies on host_ being declared before overlays_.
RewardAdManager::RewardAdManager(RewardHost host)
    : host_(std::move(host)),
      priorityList_(kBuiltInOrder),
      overlays_(host_.stage, {[this] { userOptIn(); }, [this] { userCancel(); }, [this] { closeFailure(); },
                              [this] { closeConfirmation(); }}) {
  textDebug("Reward Ad Manager Created v2");
  overlays_.load(host_.landscape);
  std::string address = apis::makerServerBase() + "/api/getRewardedAdOrder";
  textDebug("Rewarded Ad flow request:" + address);
  // The reply may arrive after the manager is gone. The weak pointer expires with alive_, so the
  // callback returns before it touches a member.
  std::weak_ptr<bool> alive = alive_;
  apis::httpGet()(address, [this, alive](const apis::HttpOutcome& outcome) {
    if (alive.expired()) return;
    if (outcome.ok) {
      readOrder(outcome.body);
    } else {
      textDebug("RewardAdManager: error receiving json data");
    }
  });
}

// A close timer still running finds the manager gone and does nothing.
RewardAdManager::~RewardAdManager() { *alive_ = false; }

// Replaces the priority list with the server's. For the reply ["adcolony","mediabrix"] adcolony is
// asked first, and adapters of other names are no longer asked at all.
void RewardAdManager::readOrder(const std::string& reply) {
  textDebug("Rewarded Ad Network jsonReady." + reply);
  rt::Value json;
  try {
    json = rt::Value::parseJson(reply);
  } catch (const std::exception&) {
  }
  // A reply that is no list (not JSON, or a server's error object) is unreadable; an empty
  // list still empties the order.
  if (!json.isList()) {
    rt::log("RewardAdManager: error getting needed information from json data");
    priorityList_ = kUnreadableOrder;
    return;
  }
  std::vector<std::string> order;
  for (const auto& name : *json.asList()) {
    order.push_back(name.toString());
    textDebug("Rewarded Ad Network jsonReady: added " + order.back());
  }
  priorityList_ = std::move(order);
}

// The manager shares ownership, so an adapter lives at least as long as its registration.
// Duplicates are not filtered: an adapter added twice can be asked twice in one search.
void RewardAdManager::includeAdProvider(std::shared_ptr<AdNetworkBase> adProvider) {
  adProviders_.push_back(std::move(adProvider));
}

// "none" is also the answer once a video has been started, because showRewardVideo() clears the
// provider. Callers that need the name must take it before that.
std::string RewardAdManager::providerName() const {
  return rewardedVideoProvider_ ? rewardedVideoProvider_->networkName : "none";
}

// Fills in the texts in two steps: "replace" becomes a stock text, and a stock text then gives way
// to the `mbr` sub-setting if there is one. A title "replace" with achievementText "Well done"
// thus ends as "Well done".
void RewardAdManager::updateText() {
  if (videoTitle_ == "replace") videoTitle_ = "Good job!";
  if (bonusOffer_ == "replace") bonusOffer_ = "Get a bonus!";
  if (bonusConfirmation_ == "replace") bonusConfirmation_ = "Bonus Awarded!";
  using mvgamewrapper::ALSettings;
  // The test is on the stock text, so a game that passes "Good job!" itself gets the setting's
  // text too. The confirmation text has no such setting.
  if (auto title = ALSettings::getSubSetting("mbr", "achievementText"); title && videoTitle_ == "Good job!")
    videoTitle_ = *title;
  if (auto offer = ALSettings::getSubSetting("mbr", "rewardText"); offer && bonusOffer_ == "Get a bonus!")
    bonusOffer_ = *offer;
  textDebug("Updating Text.  Video Title:" + videoTitle_);
  overlays_.setTexts(videoTitle_, bonusOffer_, bonusConfirmation_);
}

bool RewardAdManager::isRewardedVideoAvailable(const std::string& videoType, const std::string& videoTitle,
                                               const std::string& bonusOffer, const std::string& bonusConfirmation) {
  textDebug("Rewarded Media Video Type:" + videoType);
  track("isRewardedVideoAvailable-" + videoType);
  videoType_ = videoType;
  videoTitle_ = videoTitle;
  bonusOffer_ = bonusOffer;
  bonusConfirmation_ = bonusConfirmation;
  // Must precede the search, because the adapters are handed the finished texts.
  updateText();
  // Each call replaces the earlier choice, with null when no adapter has a video.
  rewardedVideoProvider_ = getRewardedVideoProvider();
  if (!rewardedVideoProvider_) {
    textDebug("RewardAdManager:: no ad providers found");
    track("isRewardedVideoAvailable-fail-" + videoType_);
    return false;
  }
  // The search has already had a yes from this adapter. It is asked again with the same arguments,
  // and this second answer is the one returned.
  return rewardedVideoProvider_->isRewardedVideoAvailable(videoType_, videoTitle_, bonusOffer_, bonusConfirmation_);
}

// Walks the priority list outside and the adapters inside, so the list decides and the
// registration order matters only between adapters of the same name. An adapter not on the list is
// never asked, and an empty list finds nothing.
std::shared_ptr<AdNetworkBase> RewardAdManager::getRewardedVideoProvider() {
  textDebug("getRewardedVideoProvider");
  track("rewardStats-getRewardedVideoProvider");
  for (const auto& name : priorityList_) {
    textDebug("find: " + name);
    for (const auto& adapter : adProviders_) {
      textDebug("check: " + adapter->networkName);
      if (adapter->networkName != name) continue;
      track("rewardStats-check-" + name);
      if (adapter->isRewardedVideoAvailable(videoType_, videoTitle_, bonusOffer_, bonusConfirmation_)) {
        track("rewardStats-" + name + "-success");
        textDebug("found:" + name);
        return adapter;
      }
      track("rewardStats-" + name + "-fail");
    }
  }
  return nullptr;
}

void RewardAdManager::requestRewardedVideo() {
  textDebug("RewardAdManager::requestRewardedVideo");
  track("requestRewardedVideo-" + videoType_);
  // Opened before the provider is checked, since answer() drops any notice while no request is
  // open, including the failure just below.
  requestOpen_ = true;
  if (!rewardedVideoProvider_) {
    textDebug("No rewarded video providers found");
    track("requestRewardedVideo-noproviders");
    answer("rewardVideoFail");
    return;
  }
  // Such an adapter has its own offer screen, so a second opt-in from here would ask the player
  // twice.
  if (rewardedVideoProvider_->includesRewardUI()) {
    showRewardVideo();
    return;
  }
  std::string name = providerName();
  // The game's function takes over the offer. The request stays open and the provider stays chosen
  // until customOptIn() brings the player's decision.
  if (showOptInFunction_.isFn()) {
    textDebug("RewardAdManager::showCustomOptIn");
    track("rewardStats-showCustomOptIn-" + name);
    track("rewardStats-showCustomOptIn-" + videoType_ + "-" + name);
    showOptInFunction_.asFn()({videoType_, videoTitle_});
    return;
  }
  textDebug("RewardAdManager::showOptIn");
  track("rewardStats-showOptIn-" + name);
  track("rewardStats-showOptIn-" + videoType_ + "-" + name);
  showOptIn();
}

void RewardAdManager::showOptIn() {
  // An overlay that cannot be shown has no buttons to press, so the request is failed at once
  // instead of staying open.
  if (!overlays_.loaded(Role::OptIn)) {
    textDebug("RewardAdManager: the opt-in overlay did not load; the offer fails");
    answer("rewardVideoFail");
    return;
  }
  // Already up, with the input switched off when it was put there.
  if (overlays_.onStage(Role::OptIn)) return;
  overlays_.size(Role::OptIn);
  stopInput();
  // Only a movie clip has frames to rewind. For any other display object the cast gives null and
  // it is added unchanged.
  if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(overlays_.overlay(Role::OptIn))) {
    clip->gotoAndStop(1);
  } else {
    textDebug("RewardAdManager: the opt-in overlay has no frames; shown as it is");
  }
  overlays_.addOnTop(Role::OptIn);
}

// Any value that is not a function clears the earlier one and brings the manager's own overlays
// back. The function also decides whether result overlays appear, see showOutcome().
void RewardAdManager::supplyRewardUI(const rt::Value& showFunction) {
  textDebug("RewardAdManager:supplyRewardUI");
  showOptInFunction_ = showFunction.isFn() ? showFunction : rt::Value();
}

void RewardAdManager::userOptIn() {
  textDebug("RewardAdManager::userOptIn");
  track("rewardStats-userOptIn-" + providerName());
  // The opt-in overlay stays up until the outcome arrives. A second tap finds no provider and
  // starts nothing.
  if (rewardedVideoProvider_) showRewardVideo();
}

void RewardAdManager::userCancel() {
  textDebug("RewardAdManager::userCancel");
  track("rewardStats-userCancel-" + providerName());
  // No provider means the video has already been started, so the outcome will come from the
  // adapter and not from this button.
  if (!rewardedVideoProvider_) return;
  // The input comes back before the notice, so the game can be touched again when it hears of the
  // failure.
  if (overlays_.remove(Role::OptIn)) resumeInput();
  answer("rewardVideoFail");
}

void RewardAdManager::customOptIn(bool optIn) {
  std::string name = providerName();
  std::string line = std::string("rewardStats-") + (optIn ? "customOptIn-" : "customOptOut-");
  textDebug(line + name);
  track(line + name);
  // Without a chosen provider there is nothing to start or decline, so a stray or repeated call
  // ends here.
  if (!rewardedVideoProvider_) return;
  track(line + videoType_ + "-" + name);
  if (optIn) {
    showRewardVideo();
  } else {
    // The game declined on its own screen: the request ends without a notice.
    requestOpen_ = false;
  }
}

// Needs a chosen provider; the callers check for one. The member is emptied before the video
// starts, so a choice made while the adapter is still in its call is not wiped afterwards, and the
// local pointer keeps the adapter alive meanwhile.
void RewardAdManager::showRewardVideo() {
  auto provider = std::exchange(rewardedVideoProvider_, nullptr);
  track("ShowRewardedVideoCalled-" + provider->networkName);
  provider->showRewardedVideo();
}

void RewardAdManager::answer(const std::string& notice) {
  if (!requestOpen_) {
    textDebug("RewardAdManager: " + notice + " dropped: no open request");
    return;
  }
  // Closed before the notice goes out: a game that requests the next video from inside the notice
  // opens a new request, which a later reset would close again.
  requestOpen_ = false;
  if (host_.notifyGame) host_.notifyGame(notice);
}

void RewardAdManager::videoSuccess() {
  textDebug("RewardAdManager: Reward Video Success");
  showOutcome("rewardVideoComplete", Role::Success);
}

void RewardAdManager::videoFail() {
  textDebug("RewardAdManager: Reward Video Failed");
  showOutcome("rewardVideoFail", Role::Failure);
}

// Order matters here: the opt-in leaves the stage first, then the game is told, then the result
// overlay follows. A repeated outcome stops at the first check and shows nothing.
void RewardAdManager::showOutcome(const std::string& notice, Role role) {
  if (!requestOpen_) {
    answer(notice);  // logged and dropped
    return;
  }
  bool hadOptIn = overlays_.remove(Role::OptIn);
  answer(notice);
  // With no result overlay to follow, the input that the opt-in had switched off must be given
  // back here. Otherwise it stays off until the result overlay closes.
  if (showOptInFunction_.isFn() || !overlays_.loaded(role)) {
    if (hadOptIn) resumeInput();
    return;
  }
  bool success = role == Role::Success;
  if (success) textDebug("RewardAdManager: SizingOverlay");
  overlays_.size(role);
  if (success) textDebug("RewardAdManager: OverlaySized");
  // A result of the same role is still up from before, and the timer started with it will close
  // it, so no second one is started.
  if (overlays_.onStage(role)) return;
  stopInput();
  if (success) textDebug("RewardAdManager: adding stage overlay");
  overlays_.addOnTop(role);
  if (success) textDebug("RewardAdManager: stage overlay added");
  startCloseTimer();
}

// Closes the result overlay after 10 s if the player has not done so. The weak pointer guards
// against a manager destroyed in the meantime.
void RewardAdManager::startCloseTimer() {
  textDebug("RewardAdManager: Starting Close Timer");
  std::weak_ptr<bool> alive = alive_;
  rt::setTimeout([this, alive] {
    if (alive.expired()) return;
    textDebug("RewardAdManager: Closing Overlays from Timer");
    closeConfirmation();
    closeFailure();
    // An opt-in put up since keeps the game's input locked.
    if (!overlays_.onStage(Role::OptIn)) resumeInput();
  }, kCloseDelayMs);
}

void RewardAdManager::closeConfirmation() {
  // The input is touched only if the overlay was really taken down, so a button press and the
  // timer can both come here without harm.
  if (overlays_.remove(Role::Success)) resumeInput();
}

void RewardAdManager::closeFailure() {
  if (overlays_.remove(Role::Failure)) resumeInput();
}

// Stops are not counted: the root's flag is simply set, so one resumeInput() undoes any number of
// them.
void RewardAdManager::stopInput() {
  textDebug("RewardAdManager: stopInput");
  setGameTouchable(false);
}

void RewardAdManager::resumeInput() {
  textDebug("RewardAdManager: resumeInput");
  setGameTouchable(true);
}

// A game on the GPU display framework takes its touches from the stage itself, so the taps
// meant for an overlay would reach it too; its current root is switched off while one is up.
void RewardAdManager::setGameTouchable(bool touchable) {
  // Looked up at each switch rather than kept, so the flag goes to the root that is current at
  // that moment. Without a framework the overlays work as usual and the input is left alone.
  auto framework = host_.gpuFramework ? host_.gpuFramework() : nullptr;
  if (!framework) {
    textDebug("RewardAdManager: no GPU display framework found");
    return;
  }
  // A failed lookup or property write ends in the log. The overlay steps around this call then go
  // on, with the game's touches unchanged.
  try {
    auto current = framework->getStatic("current").as<rt::Object>();
    auto root = current ? current->getProperty("root").as<rt::Object>() : nullptr;
    if (!root) {
      textDebug("RewardAdManager: the GPU display framework has no root yet");
      return;
    }
    root->setProperty("touchable", touchable);
    textDebug(std::string("RewardAdManager: GPU display framework root touchable:") + (touchable ? "true" : "false"));
  } catch (const std::exception& e) {
    textDebug(std::string("RewardAdManager: the GPU display framework could not be reached: ") + e.what());
  }
}

// Goes to all registered adapters, not just the chosen one, because any of them may be loading or
// playing.
void RewardAdManager::pause() {
  textDebug("RewardAdManager - pause");
  for (const auto& adapter : adProviders_) adapter->pause();
}

void RewardAdManager::resume() {
  textDebug("RewardAdManager - resume");
  for (const auto& adapter : adProviders_) adapter->resume();
}

}  // namespace morvane::advertising
