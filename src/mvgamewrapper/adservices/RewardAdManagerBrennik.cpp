/*
 * Turns the mediation library's reports into ready flags and game notices, and the game's requests
 * into calls that show a video. The constructor configures the kinds, builds the dispatcher with
 * its listeners and then hands it to the library. A request clears the grant flag and goes through
 * offer, which shows the video at once or calls the game's opt-in function; the answer comes back
 * through customOptIn or customOptInFiltered and reaches show with the remembered type. Later
 * reports end in granted, dismissed or failed, where rewardGranted_ decides how a dismissal is
 * told.
 */
#include "mvgamewrapper/adservices/RewardAdManagerBrennik.h"

#include "airconnector/BrennikEvent.h"
#include "mvgamewrapper/ALSettings.h"
#include "mvgamewrapper/HostLog.h"
#include "mvgamewrapper/tracking/TrackingManager.h"

namespace morvane::advertising {
namespace {

using airconnector::BrennikEvent;
using airconnector::Text;
using mvgamewrapper::ALSettings;
using mvgamewrapper::textDebug;

// The neutral level that stands for readyStandard_; other neutral levels count as the second
// filter. Setup, the ready handlers and the requests must agree on this text, so they share the
// constant.
constexpr const char* kFirstNeutral = "firstNeutral";

void track(const std::string& name) { mvgamewrapper::tracking::TrackingManager::trackCustomEvent(name); }
void logAndTrack(const std::string& name) {
  textDebug(name);
  track(name);
}

// The result can be null: keywords are tested before they are used, while titles and texts go to
// the library as they come, null included.
Text sub(const char* name) { return ALSettings::getSubSetting("pellix", name); }
// The exact text "true" switches an option on; a null setting, "TRUE" or "1" compares unequal and
// leaves it off.
bool subIsTrue(const char* name) { return sub(name) == "true"; }

// The game passes no filter as an empty name; the library takes it as null.
Text filterOf(const std::string& name) { return name.empty() ? Text() : Text(name); }
// Names built from a null text read "null".
std::string named(const Text& text) { return text.value_or("null"); }

bool isStandard(const std::string& type) { return type == RewardAdManagerBrennik::REWARD_VIDEO_STANDARD; }
// The neutral kind's filter: none means the first.
Text neutralFilter(const Text& filter) { return filter ? filter : Text(kFirstNeutral); }
// Gate for both request methods. networkName and providesGUI treat an unknown type as neutral, so
// a type outside the three has to be stopped before offer.
bool isKind(const std::string& type) {
  return type == RewardAdManagerBrennik::REWARD_VIDEO_ACHIEVEMENT || type == RewardAdManagerBrennik::REWARD_VIDEO_HELP ||
         isStandard(type);
}

}  // namespace

// hookEvents creates events_, so setEventDispatcher has to follow it or the library would be given
// a null dispatcher. An empty notifyGame is replaced by hostNotices(), since the sink is later
// called without a test.
RewardAdManagerBrennik::RewardAdManagerBrennik(std::shared_ptr<InterstitialAdManagerBrennik> interstitial,
                                               NoticeSink notifyGame)
    : brennik_(airconnector::Brennik::getInstance()), notifyGame_(notifyGame ? std::move(notifyGame) : hostNotices()) {
  setUpKinds();
  hookEvents(std::move(interstitial));
  brennik_.setEventDispatcher(events_);
}

// alive_ goes with the members, and the listeners hold weak references to it. The library may keep
// the dispatcher longer; a report that arrives then finds the token expired and does not touch
// this object.
RewardAdManagerBrennik::~RewardAdManagerBrennik() = default;

// A setting of its own switches each kind on, and a kind's keyword filter is set before its auto
// mode. A missing filter setting skips just the filter call. `customUI` is read once and passed on
// with each auto mode.
void RewardAdManagerBrennik::setUpKinds() {
  bool useGameGUI = subIsTrue("customUI");
  if (useGameGUI) textDebug("RewardAdManagerBrennik::useCustomUI");
  if (subIsTrue("includeSuccess")) {
    textDebug("RewardAdManagerBrennik::includeSuccess");
    if (auto keywords = sub("successFilter")) {
      textDebug("RewardAdManagerBrennik::successFilter - " + *keywords);
      // The success and helper kinds have one filter and leave its name null; the neutral kind has
      // two and tells them apart by name.
      brennik_.filterSuccessAds(Text(), keywords);
    }
    brennik_.setSuccessAdsAutoMode(sub("successTitle"), sub("successText"), useGameGUI);
  }
  if (subIsTrue("includeHelper")) {
    textDebug("RewardAdManagerBrennik::includeHelper");
    if (auto keywords = sub("helperFilter")) {
      textDebug("RewardAdManagerBrennik::helperFilter - " + *keywords);
      brennik_.filterHelperAds(Text(), keywords);
    }
    brennik_.setHelperAdsAutoMode(sub("helperTitle"), "Reward:", sub("helperText"), "OK", useGameGUI);
  }
  if (subIsTrue("includeNeutral")) {
    textDebug("RewardAdManagerBrennik::includeNeutral");
    if (auto keywords = sub("neutralFilter")) {
      textDebug("RewardAdManagerBrennik::neutralFilter - " + *keywords);
      brennik_.filterNeutralAds(kFirstNeutral, keywords);
    }
    brennik_.setNeutralAdsAutoMode(sub("neutralTitle"), sub("neutralText"), useGameGUI);
  }
  // Independent of includeNeutral: this block sets keywords for the second filter and leaves the
  // neutral auto mode as it is.
  if (subIsTrue("includeSecondNeutral")) {
    textDebug("RewardAdManagerBrennik::includeSecondNeutral");
    if (auto keywords = sub("secondNeutralFilter")) {
      textDebug("RewardAdManagerBrennik::secondNeutralFilter - " + *keywords);
      brennik_.filterNeutralAds("secondNeutral", keywords);
    }
  }
  // Comes after the last kind is configured, and also when no kind was switched on.
  brennik_.rewardedAdSetupComplete();
}

void RewardAdManagerBrennik::hookEvents(std::shared_ptr<InterstitialAdManagerBrennik> interstitial) {
  events_ = std::make_shared<rt::EventDispatcher>();
  std::weak_ptr<bool> alive = alive_;
  auto on = [this, alive](const std::string& code, std::function<void(const std::string& level)> handle) {
    // The token is tested before the event or the manager is touched, which is what lets the
    // handlers below capture `this`. The cast is unchecked, so `on` may be used only for codes
    // that are dispatched as a BrennikEvent.
    events_->addEventListener(code, rt::Handler([alive, handle](rt::Event& event) {
                                if (!alive.expired()) handle(static_cast<BrennikEvent&>(event).param);
                              }));
  };
  on(BrennikEvent::BRENNIK_VIRTUAL_CURRENCY_GRANTED, [this](const std::string& level) { currencyGranted(level); });
  on(BrennikEvent::BRENNIK_SUCCESS_REWARDED_AD_READY, [this](const std::string&) { readyReward_ = true; });
  on(BrennikEvent::BRENNIK_SUCCESS_REWARDED_AD_UNAVAILABLE, [this](const std::string&) { readyReward_ = false; });
  on(BrennikEvent::BRENNIK_HELPER_REWARDED_AD_READY, [this](const std::string&) { readyHelp_ = true; });
  on(BrennikEvent::BRENNIK_HELPER_REWARDED_AD_UNAVAILABLE, [this](const std::string&) { readyHelp_ = false; });
  // For neutral reports the level is the filter's name: "firstNeutral" changes readyStandard_,
  // while "secondNeutral", or any other text, changes readyStandard2_.
  on(BrennikEvent::BRENNIK_NEUTRAL_REWARDED_AD_READY, [this](const std::string& level) {
    textDebug("onNeutralRewardedAdReady-" + level);
    (level == kFirstNeutral ? readyStandard_ : readyStandard2_) = true;
  });
  on(BrennikEvent::BRENNIK_NEUTRAL_REWARDED_AD_UNAVAILABLE, [this](const std::string& level) {
    textDebug("onNeutralRewardedAdUnavailable-" + level);
    (level == kFirstNeutral ? readyStandard_ : readyStandard2_) = false;
  });
  // The first word builds the event code, the second the tracking name: {"Neutral", "standard"}
  // listens for "onNeutralRewardedAdFailed" and tracks "rewardFail-brennik-standard".
  const std::pair<const char*, const char*> kinds[] = {{"Success", "achieve"}, {"Helper", "help"}, {"Neutral", "standard"}};
  for (const auto& [kind, word] : kinds) {
    std::string w = word;
    // The help kind has two words in tracking: its grant is "rewardComplete-brennik-helper", its
    // dismissal "rewardDismissed-brennik-help". The lambdas copy these strings, because the loop's
    // locals are gone when a report arrives.
    std::string grantWord = w == "help" ? "helper" : w;
    std::string prefix = std::string("on") + kind;
    on(prefix + "RewardGranted",
       [this, grantWord](const std::string&) { granted("rewardComplete-brennik-" + grantWord); });
    on(prefix + "RewardedAdDismissed",
       [this, w](const std::string&) { dismissed("rewardDismissed-brennik-" + w); });
    on(prefix + "RewardedAdFailed", [this, w](const std::string&) { failed("rewardFail-brennik-" + w); });
  }
  // Only interstitial reports are hooked below, so leaving here keeps the rewarded handlers in
  // place.
  if (!interstitial) return;
  std::weak_ptr<InterstitialAdManagerBrennik> target = interstitial;
  // A forwarded report passes two tests: `on` drops it once this manager is gone, and lock() drops
  // it once the interstitial manager is. The listeners therefore do not prolong that manager's
  // life.
  auto forward = [target](void (InterstitialAdManagerBrennik::*handler)()) {
    return [target, handler](const std::string&) {
      if (auto manager = target.lock()) ((*manager).*handler)();
    };
  };
  on(BrennikEvent::BRENNIK_INTERSTITIAL_ADS_AVAILABLE, forward(&InterstitialAdManagerBrennik::onInterstitialAdsAvailable));
  on(BrennikEvent::BRENNIK_INTERSTITIAL_AD_DISMISSED, forward(&InterstitialAdManagerBrennik::onInterstitialAdDismissed));
  on(BrennikEvent::BRENNIK_INTERSTITIAL_AD_FAILED, forward(&InterstitialAdManagerBrennik::onInterstitialAdFailed));
}

// More than a query: it stores type and title, and requestRewardedVideo, which takes no arguments,
// works on what was stored last. An unknown type answers false but still replaces the stored one.
bool RewardAdManagerBrennik::isRewardedVideoAvailable(const std::string& videoType, const std::string& videoTitle,
                                                      const std::string&, const std::string&) {
  textDebug("isRewardedVideoAvailable:" + videoType);
  track("isRewardedVideoAvailable-" + videoType);
  currentVideoType_ = videoType;
  currentVideoTitle_ = videoTitle;
  if (videoType == REWARD_VIDEO_ACHIEVEMENT) return readyReward_;
  if (videoType == REWARD_VIDEO_HELP) return readyHelp_;
  if (isStandard(videoType)) return readyStandard_;
  return false;
}

// Stores the type but leaves the title as the last unfiltered query set it.
bool RewardAdManagerBrennik::isRewardedVideoAvailableFiltered(const std::string& videoType,
                                                              const std::string& filterName) {
  std::string filter = named(filterOf(filterName));
  textDebug("isRewardedVideoAvailableFiltered:" + videoType + "-" + filter);
  track("isRewardedVideoAvailableFiltered-" + videoType + "-" + filter);
  currentVideoType_ = videoType;
  if (videoType == REWARD_VIDEO_ACHIEVEMENT) return readyReward_;
  if (videoType == REWARD_VIDEO_HELP) return readyHelp_;
  // `||` binds tighter than `?:`, so "" and "firstNeutral" read readyStandard_ and "secondNeutral"
  // reads readyStandard2_.
  if (isStandard(videoType)) return filterName.empty() || filterName == kFirstNeutral ? readyStandard_ : readyStandard2_;
  return false;
}

// A type other than the first two falls through to the neutral call, so the caller must have
// checked it with isKind.
Text RewardAdManagerBrennik::networkName(const std::string& type, const Text& filter) {
  if (type == REWARD_VIDEO_ACHIEVEMENT) return brennik_.getSuccessAdNetworkName(filter);
  if (type == REWARD_VIDEO_HELP) return brennik_.getHelperAdNetworkName(filter);
  return brennik_.getNeutralAdNetworkName(filter);
}

// True means the library brings a screen of its own for this kind and filter, and offer then
// leaves out the game's opt-in.
bool RewardAdManagerBrennik::providesGUI(const std::string& type, const Text& filter) {
  if (type == REWARD_VIDEO_ACHIEVEMENT) return brennik_.doesSuccessAdProvideGUI(filter);
  if (type == REWARD_VIDEO_HELP) return brennik_.doesHelperAdProvideGUI(filter);
  return brennik_.doesNeutralAdProvideGUI(filter);
}

// The kind's flag drops without waiting for a report, so a repeated query for achievement or help
// answers false until the next ready report. A type outside the three does nothing, which covers
// an opt-in answer that arrives with no request before it.
void RewardAdManagerBrennik::show(const std::string& type, const Text& filter) {
  if (type == REWARD_VIDEO_ACHIEVEMENT) {
    brennik_.showSuccessAd("success", filter);
    readyReward_ = false;
  } else if (type == REWARD_VIDEO_HELP) {
    brennik_.showHelperAd("helper", filter);
    readyHelp_ = false;
  } else if (isStandard(type)) {
    // The second filter's flag follows the library's reports alone.
    brennik_.showNeutralAd("neutral", neutralFilter(filter));
    readyStandard_ = false;
  }
}

// The library's own screen or no game opt-in: shown at once; else the game's opt-in is asked.
void RewardAdManagerBrennik::offer(const std::string& type, const Text& nameFilter, const Text& guiFilter) {
  // Set before the opt-in function runs, because the game may answer from inside that function and
  // customOptIn puts this name into its tracking. The filter counts here for the standard kind
  // alone; the others are looked up with null.
  currentProvider_ = named(networkName(type, isStandard(type) ? nameFilter : Text()));
  if (providesGUI(type, guiFilter) || !customUIFunction_.isFn()) {
    show(type, nameFilter);
    return;
  }
  textDebug("RewardAdManager::showCustomOptIn");
  track("rewardStats-showCustomOptIn-" + named(networkName(type, nameFilter)));
  track("rewardStats-showCustomOptIn-" + type + "-" + named(networkName(type, nameFilter)));
  // Nothing is shown yet. The video starts when the game answers true through one of the
  // customOptIn methods, which read the type from currentVideoType_.
  customUIFunction_.asFn()({type, currentVideoTitle_});
}

// Opens a new round for the reward. Without it granted would go on ignoring reports after the
// first one, and dismissed would go on telling success.
void RewardAdManagerBrennik::clearGrant() {
  rewardGranted_ = false;
  textDebug("rewardGranted false");
}

// Works on the type left by the last availability query or filtered request. With none stored the
// type is empty, isKind refuses it, and the call ends after tracking and clearing the grant.
void RewardAdManagerBrennik::requestRewardedVideo() {
  textDebug("RewardAdManagerBrennik::requestRewardedVideo");
  track("requestRewardedVideo-" + currentVideoType_);
  clearGrant();
  // The library is asked whether or not it announced a video.
  if (!isKind(currentVideoType_)) return;
  Text filter = isStandard(currentVideoType_) ? Text(kFirstNeutral) : Text();
  // The video is named by the first neutral filter for the standard kind, but the question about
  // the library's screen is put with a null filter; the filtered request uses one filter for both.
  offer(currentVideoType_, filter, Text());
}

void RewardAdManagerBrennik::requestRewardedVideoFiltered(const std::string& videoType, const std::string& filterName) {
  textDebug("RewardAdManagerBrennik::requestRewardedVideoFiltered");
  track("requestRewardedVideoFiltered-" + videoType + "-" + named(filterOf(filterName)));
  // Stored because the later opt-in answer carries no type.
  currentVideoType_ = videoType;
  clearGrant();
  if (!isKind(videoType)) return;
  // An empty filter name becomes "firstNeutral" for "standard" and null for "achievement" and
  // "help"; a given name is passed on for all three.
  Text filter = isStandard(videoType) ? neutralFilter(filterOf(filterName)) : filterOf(filterName);
  offer(videoType, filter, filter);
}

// Tracks under the provider that offer found, then shows the stored type. The null filter becomes
// "firstNeutral" in show for the standard kind. A decline is tracked only: the game gets no
// notice.
void RewardAdManagerBrennik::customOptIn(bool optIn) {
  std::string word = optIn ? "rewardStats-customOptIn-" : "rewardStats-customOptOut-";
  logAndTrack(word + currentProvider_);
  track(word + currentVideoType_ + "-" + currentProvider_);
  if (optIn) show(currentVideoType_, Text());
}

void RewardAdManagerBrennik::customOptInFiltered(bool optIn, const std::string& filterName) {
  // A decline gets names of its own, so it can be told from an acceptance.
  std::string word = optIn ? "rewardStats-customOptInFiltered-" : "rewardStats-customOptOutFiltered-";
  logAndTrack(word + currentProvider_);
  track(word + currentVideoType_ + "-" + currentProvider_ + "-" + named(filterOf(filterName)));
  // The filter comes from this answer, not from the request, so the game has to repeat the name it
  // asked with.
  if (optIn) show(currentVideoType_, filterOf(filterName));
}

void RewardAdManagerBrennik::granted(const std::string& name) {
  if (rewardGranted_) {
    // One grant per request: a repeated report would pay the player twice.
    textDebug(name + " again before a new request: no second reward");
    return;
  }
  logAndTrack(name);
  // Set before the notice goes out: if the game makes a new request from inside the notice, the
  // flag cleared there stays cleared.
  rewardGranted_ = true;
  textDebug("rewardGranted true");
  notifyGame_("rewardVideoComplete");
}

// Counts on the grant arriving before the dismissal: grant then dismissal tells
// "rewardVideoComplete" and "rewardVideoDismissed", a dismissal alone tells "rewardVideoFail". The
// flag is left up until the next request.
void RewardAdManagerBrennik::dismissed(const std::string& name) {
  logAndTrack(name);
  notifyGame_(rewardGranted_ ? "rewardVideoDismissed" : "rewardVideoFail");
}

void RewardAdManagerBrennik::failed(const std::string& name) {
  logAndTrack(name);
  notifyGame_("rewardVideoFail");
}

// The amount is the run of digits at the start of the level: "25 coins" passes 25, "12.5" passes
// 12, while "" and "-5" pass nothing.
void RewardAdManagerBrennik::currencyGranted(const std::string& level) {
  textDebug("RewardAdManagerBrennik::currencyGranted::" + level);
  if (!currencyFunction_.isFn()) return;
  std::size_t digits = 0;
  while (digits < level.size() && level[digits] >= '0' && level[digits] <= '9') ++digits;
  if (digits == 0) {
    textDebug("RewardAdManagerBrennik::currencyGranted without an amount: nothing passed to the game");
    return;
  }
  // At least one digit is certain here; on empty text stod would throw std::invalid_argument.
  currencyFunction_.asFn()({std::stod(level.substr(0, digits))});
}

// offer tests the stored value at each request, so passing something that is no function turns the
// opt-in off again.
void RewardAdManagerBrennik::supplyRewardUI(const rt::Value& showFunction) {
  textDebug("RewardAdManagerBrennik::supplyRewardUI");
  customUIFunction_ = showFunction;
}

void RewardAdManagerBrennik::listenForCurrencyEvent(const rt::Value& cFunction) {
  textDebug("RewardAdManagerBrennik::listenForCurrencyEvent");
  currencyFunction_ = cFunction;
}

// Goes out as an achievement report and not through offer, so the ready flags and the grant flag
// stay untouched.
void RewardAdManagerBrennik::showCurrencyOffer() {
  textDebug("RewardAdManagerBrennik::showCurrencyOffer");
  brennik_.reportAchievement("offer_wall");
}

void RewardAdManagerBrennik::reportGameState(const std::string& state) {
  textDebug("RewardAdManagerBrennik::reportGameState - " + state);
  brennik_.enterGameScreen(state, true);
}

}  // namespace morvane::advertising
