/*
 * Runs the reward and rescue videos as two zones over one SDK object. init() reads the settings,
 * hooks the focus events and starts the SDK; from then on its status codes drive the work: started
 * loads the zones of the support mode, ready marks a zone playable, closed reports the outcome and
 * loads the zone again. The game side asks for availability first, which picks the zone that the
 * following show plays. Both sides meet in the zones' ready and rewarded flags. A failed or
 * refused show is answered too, so the game is not left waiting.
 */
#include "mvgamewrapper/adservices/MediaBrixAd.h"

#include "mvgamewrapper/ALSettings.h"
#include "mvgamewrapper/HostLog.h"
#include "mvgamewrapper/adservices/SdkAdapter.h"
#include "mvgamewrapper/tracking/TrackingManager.h"
#include "rt/event/TimerEvent.h"
#include "rt/time/Timer.h"

namespace morvane::advertising {
namespace {

using mvgamewrapper::ALSettings;
using mvgamewrapper::tracking::TrackingManager;

// Where the SDK fetches its offer screens' manifests.
constexpr const char* kManifestBase = "https://sdk.mediabrix.example/v2/manifest/";
// The same two notice texts that RewardAdManager sends, so the game hears one vocabulary whichever
// side answers.
constexpr const char* kComplete = "rewardVideoComplete";
constexpr const char* kFail = "rewardVideoFail";

// An absent text as the log shows it.
std::string shown(const std::optional<std::string>& text) { return text.value_or("null"); }
// The SDK gets an empty value for an absent text, not the word "null" that the log shows.
rt::Value valueOf(const std::optional<std::string>& text) { return text ? rt::Value(*text) : rt::Value(); }

void track(const std::string& name) { TrackingManager::trackCustomEvent(name); }

}  // namespace

MediaBrix::MediaBrix(NoticeSink notifyGame) : notifyGame_(notifyGame ? std::move(notifyGame) : hostNotices()) {
  // Set before the SDK object is made, which takes it as its argument. RewardAdManager also
  // matches this name against its priority list, so it must equal the list's "mediabrix" exactly.
  networkName = "mediabrix";
  retryTimer_ = std::make_shared<rt::Timer>(kRetryMs, 1);
  retryTimer_->addEventListener(rt::TimerEvent::TIMER, rt::Handler([this](rt::Event&) { recheck(); }));
  sdk_ = std::make_unique<AdSdk>(networkName);
}

// A running timer is kept by the runtime, and the SDK, gone with the adapter, may give the
// focus back on its way out: neither may call back into a gone adapter.
MediaBrix::~MediaBrix() {
  removeEventListener(rt::Event::DEACTIVATE, onFocusLost_);
  removeEventListener(rt::Event::ACTIVATE, onFocusBack_);
  retryTimer_->stop();
}

void MediaBrix::log(const std::string& line) const { mvgamewrapper::textDebug("MediaBrix :" + line); }

void MediaBrix::init() {
  mvgamewrapper::textDebug("Creating MediaBrix Ad Manager.");
  auto appId = ALSettings::getSubSetting("mbr", "appID");
  // Without an appID sub-setting the whole `mbr` setting is taken as the application id, and the
  // texts and the mode "rewards" keep their defaults from the class.
  appID_ = appId ? *appId : ALSettings::getSetting("mbr").value_or("");
  log(" AppID:" + appID_);
  if (appId) {
    // A text left out of the sub-settings stays without a value; so does the mode, and then
    // no zone is loaded.
    achievementText_ = ALSettings::getSubSetting("mbr", "achievementText");
    rewardText_ = ALSettings::getSubSetting("mbr", "rewardText");
    supportMode_ = ALSettings::getSubSetting("mbr", "mode");
    // The rescue texts start as copies of the reward texts and are replaced only by non-empty help
    // settings. With achievementText "Well done" and an empty helpTitle, the rescue title is "Well
    // done".
    rescueTitle_ = achievementText_;
    rescueText_ = rewardText_;
    if (auto title = ALSettings::getSubSetting("mbr", "helpTitle"); title && !title->empty()) rescueTitle_ = title;
    if (auto text = ALSettings::getSubSetting("mbr", "helpText"); text && !text->empty()) rescueText_ = text;
    log("AchievementText:" + shown(achievementText_));
    log("RewardText:" + shown(rewardText_));
    log("RescueTitle:" + shown(rescueTitle_));
    log("RescueText:" + shown(rescueText_));
    log("Mode:" + shown(supportMode_));
  }
  // Has to follow the settings, since the records built here are what the first loads send.
  setVars();
  // Focus changes are broadcast to every listener.
  onFocusLost_ = rt::Handler([this](rt::Event&) { onFocus(false); });
  onFocusBack_ = rt::Handler([this](rt::Event&) { onFocus(true); });
  addEventListener(rt::Event::DEACTIVATE, onFocusLost_);
  addEventListener(rt::Event::ACTIVATE, onFocusBack_);
  supportsRewardedVideo = true;
  log("Prepaing to initialize:");
  // Hooked up before the start call, so that a status sent during the start is not lost.
  sdk_->onStatus([this](const std::string& code, const std::string& zone) { onStatus(code, zone); });
  sdk_->callOrThrow("start", {kManifestBase, appID_});
}

// Rebuilds both zones' offer records from the current texts. Nothing is sent here: a record
// reaches the SDK with the zone's next load, so a video already loaded keeps the texts it was
// loaded with.
void MediaBrix::setVars() {
  log("Test Vars Set");
  log("AchievmentText:" + shown(achievementText_));
  log("RewardText:" + shown(rewardText_));
  auto vars = [this](const Text& title, const Text& achievement, const Text& reward) {
    return rt::Value(rt::makeRecord({{"title", valueOf(title)},
                                     {"optinbuttonText", "Watch Now!"},
                                     {"enticeText", "Just watch this short video for "},
                                     {"rescueTitle", valueOf(rescueTitle_)},
                                     {"loadingText", "Loading"},
                                     {"achievementText", valueOf(achievement)},
                                     {"rewardText", valueOf(reward)},
                                     {"useMBbutton", "true"}}));
  };
  rewards_.vars = vars(achievementText_, achievementText_, rewardText_);
  // The rescue zone has one body text, used for both the achievement and the reward field. Its
  // title and text are fixed in init(); later titles from the game change the reward record.
  rescue_.vars = vars(rescueTitle_, rescueText_, rescueText_);
}

// Pauses and resumes the SDK with the application. On the way back the timer is started whenever
// the reward zone is not ready, whether or not it was running when the focus went.
void MediaBrix::onFocus(bool active) {
  if (!active) {
    log("onPause");
    sdk_->call("pause");
    if (retryTimer_->running()) {
      log("stoppingTimer");
      retryTimer_->stop();
    }
    return;
  }
  log("onResume");
  sdk_->call("resume");
  if (!rewards_.ready) {
    log("resumingTimer");
    retryTimer_->start();
  }
}

// Gives null for a name that is neither zone's; onStatus() must check before it uses the result.
MediaBrix::Zone* MediaBrix::zoneNamed(const std::string& name) {
  if (name == REWARDS_ZONE) return &rewards_;
  if (name == RESCUE_ZONE) return &rescue_;
  return nullptr;
}

void MediaBrix::onStatus(const std::string& code, const std::string& zoneName) {
  // Handled before the zone lookup because the start concerns the SDK as a whole, not a zone.
  if (code == "onStarted") {
    onStarted();
    return;
  }
  Zone* zone = zoneNamed(zoneName);
  if (code == "onAdReady") {
    log(zoneName + ":onAdReady");
    if (zone) onReady(*zone);
  } else if (code == "onAdRewardConfirmation") {
    log(zoneName + ":onAdRewardConfirmation");
    // Only remembered here; onClosed() turns it into the outcome. The confirmation therefore has
    // to arrive before the close to count as a reward.
    if (zone) zone->rewarded = true;
  } else if (code == "onAdClosed") {
    if (zone) {
      onClosed(*zone);
    } else {
      log(zoneName + ":onAdClosed");
    }
  } else if (code == "onAdUnavailable") {
    log(zoneName + ":onAdUnavailable");
    // The retry is for the reward zone alone, while the tracking event is sent for any zone name.
    if (zone == &rewards_) {
      log("startingTimer");
      retryTimer_->start();
    }
    track(zoneName + "-Unavailable-" + networkName);
  }
}

void MediaBrix::onStarted() {
  log("onStarted");
  log("do analytic call");
  track("loadingRewardAd-" + networkName);
  log("completed");
  log(" SupportMode:" + shown(supportMode_));
  // An absent mode equals none of these texts, so neither zone is loaded. "both" passes both tests
  // and loads the two zones, rewards first.
  if (supportMode_ == "rewards" || supportMode_ == "both") load(rewards_);
  if (supportMode_ == "rescue" || supportMode_ == "both") load(rescue_);
}

void MediaBrix::load(Zone& zone) {
  log(std::string(zone.name) + ":Loading...");
  track((&zone == &rewards_ ? "loadingRewardAd-" : "loadingViewsRescueVideo-") + networkName);
  sdk_->call("load", {zone.name, zone.vars});
}

void MediaBrix::onReady(Zone& zone) {
  zone.ready = true;
  if (&zone == &rescue_) {
    log("View Ad Ready");
    track("viewAdReady-" + networkName);
  } else {
    log("Reward ad ready");
    track("rewardVideoReady-" + networkName);
  }
}

// Besides answering, this chooses the zone for showRewardedVideo() and renews the offer texts, so
// each call has effects even when the answer is false. It reads the ready flag and never starts a
// load.
bool MediaBrix::isRewardedVideoAvailable(const std::string& videoType, const std::string& videoTitle,
                                         const std::string& bonusOffer, const std::string&) {
  Text mode = videoType;
  if (videoType == "help") mode = "rescue";
  else if (videoType == "replace") mode = supportMode_;
  else if (videoType == "achievement") mode = "rewards";
  // Comes after the "replace" case, which may itself yield "both": type "replace" with support
  // mode "both" becomes "both" and then "rewards".
  if (mode == "both") mode = "rewards";
  currentMode_ = mode;
  if (videoTitle != "replace") achievementText_ = videoTitle;
  if (bonusOffer != "replace") rewardText_ = bonusOffer;
  setVars();
  if (mode == "rewards") return rewards_.ready;
  if (mode == "rescue") return rescue_.ready;
  // Reached by unknown types, and by "replace" when the support mode has no value, in which case
  // the event ends in "null".
  track("rewardStats-" + networkName + "-fail-unsupported-type: " + shown(mode));
  return false;
}

void MediaBrix::showRewardedVideo() {
  // The mode is the one left by the latest availability call. Before any such call it has no value
  // and no zone is found.
  Zone* zone = currentMode_ == "rewards" ? &rewards_ : currentMode_ == "rescue" ? &rescue_ : nullptr;
  if (!zone) {
    // No zone was asked for: the game still gets its answer.
    notifyGame_(kFail);
    return;
  }
  if (!zone->ready) {
    log(std::string(zone->name) + ":Is Not Ready");
    notifyGame_(kFail);
    return;
  }
  show(*zone);
}

void MediaBrix::show(Zone& zone) {
  const std::string name = zone.name;
  if (&zone == &rewards_) {
    log(name + ":Showing");
    track("showingRewardVideo-" + networkName);
  } else {
    log("MediaBrix:: " + name + ":Showing");
    track("showingViewsRescueVideo-" + networkName);
  }
  // Both flags are cleared before the SDK is asked, so a status that arrives during the call is
  // not overwritten, and a confirmation left from an earlier video cannot reward this one.
  zone.ready = false;
  zone.rewarded = false;
  if (sdk_->ask("show", {name})) return;
  // The SDK put nothing up: no close will come.
  notifyGame_(kFail);
  load(zone);
}

// Ends a showing: a confirmed reward gives the complete notice, anything else the fail notice.
// Either way the zone is loaded again, since show() marked it as not ready.
void MediaBrix::onClosed(Zone& zone) {
  const std::string name = zone.name;
  const bool rescue = &zone == &rescue_;
  if (zone.rewarded) {
    log(name + (rescue ? ":onAdClosed & Rescue/View" : ":onAdClosed & Rewarded"));
    zone.rewarded = false;
    notifyGame_(kComplete);
    track((rescue ? "rescueViewSuccess-" : "rewardSuccess-") + networkName);
    load(zone);
  } else {
    log(name + ":onAdClosed & not rewarded");
    track((rescue ? "rescueViewdDeclined-" : "rewardDeclined-") + networkName);
    load(zone);
    notifyGame_(kFail);
  }
}

// Runs when the 120 s are over. The reward zone may have become ready in the meantime, and then no
// second load is sent.
void MediaBrix::recheck() {
  log("Timer complete.  Checking for video availability");
  track("mediaBrixRecheckFromTimer");
  retryTimer_->reset();
  if (rewards_.ready) {
    log("video is already ready.");
    return;
  }
  load(rewards_);
}

// Makes and registers the adapter without starting it. Until init() has run, no status can mark a
// zone ready, so the manager's availability questions get false.
std::shared_ptr<MediaBrix> MediaBrixAd(NoticeSink notifyGame) {
  auto adapter = std::make_shared<MediaBrix>(std::move(notifyGame));
  rewardManager().includeAdProvider(adapter);
  return adapter;
}

void initMediaBrixAd(MediaBrix& adapter) { adapter.init(); }

}  // namespace morvane::advertising
