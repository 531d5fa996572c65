/*
 * Sends the public operations to one native extension context and passes that context's status
 * events to the registered dispatcher. The constructor creates the context, calls initialize on it
 * and then attaches the status listener. Operations funnel through call(), the one place that
 * handles a missing context, while text() and truth() convert its answer for the queries. No
 * report is passed on until setEventDispatcher() has supplied a dispatcher.
 */
#include "airconnector/Brennik.h"

#include "airconnector/BrennikEvent.h"
#include "rt/native/StatusEvent.h"
#include "rt/value/Error.h"

namespace airconnector {
namespace {

// The slot is a function-local static, so it is built on first use and does not depend on the
// initialization order of other globals.
std::unique_ptr<Brennik>& single() {
  static std::unique_ptr<Brennik> instance;
  return instance;
}

// Null and empty stay distinct: an unset Text becomes a none value, while Text("") becomes a value
// holding an empty string.
rt::Value arg(const Text& text) { return text ? rt::Value(*text) : rt::Value(); }

}  // namespace

// Creates the instance on first use, and again on the first use after reset(). The slot is still
// empty while make_unique runs the constructor, which is why the constructor's own check lets this
// call through.
Brennik& Brennik::getInstance() {
  if (!single()) single() = std::make_unique<Brennik>();
  return *single();
}

// Destroys the instance, so references obtained earlier from getInstance() must not be used
// afterwards. The next instance starts without a dispatcher and needs setEventDispatcher() again.
void Brennik::reset() { single().reset(); }

Brennik::Brennik() {
  if (single()) throw rt::Error("This is a singleton, use getInstance(), do not call the constructor directly.");
  // A failure to create the context must not escape, or getInstance() would throw wherever the
  // extension is absent.
  try {
    // The library has no context types: its one context is asked for with none.
    context_ = rt::ExtensionContext::create(EXTENSION_ID, "");
  } catch (const rt::Error&) {
    // An empty context_ is the mark of a missing extension that call() and hasContext() test.
    context_.reset();
  }
  if (!context_) return;
  // dispatcher_ is still empty during construction, so attaching the listener after this call
  // loses no report that would have been passed on.
  context_->call("initialize", rt::Args{});
  // The dispatcher is looked up when a report arrives, not when the listener is attached, so a
  // later setEventDispatcher() takes effect without registering again.
  context_->addEventListener(rt::StatusEvent::STATUS, rt::Handler([this](rt::Event& event) {
                               if (!dispatcher_) return;
                               const auto& status = static_cast<rt::StatusEvent&>(event);
                               // The status code becomes the event type and so decides which
                               // listeners hear it: code "onHelperRewardGranted" with level "5"
                               // gives an event of that type with param "5".
                               BrennikEvent out(status.code(), status.level());
                               dispatcher_->dispatchEvent(out);
                             }));
}

void Brennik::setEventDispatcher(std::shared_ptr<rt::EventDispatcher> eventDispatcher) {
  dispatcher_ = std::move(eventDispatcher);
}

// Without a context the answer is a none value, which text() turns into null and truth() into
// false.
rt::Value Brennik::call(const std::string& name, const rt::Args& args) {
  return context_ ? context_->call(name, args) : rt::Value();
}

// Only a none answer becomes null; an empty string from the library comes back as a Text holding
// "".
Text Brennik::text(const std::string& name, const rt::Args& args) {
  rt::Value answer = call(name, args);
  return answer.isNone() ? Text() : Text(answer.toString());
}

// A false result does not tell a refusal from a missing extension; hasContext() does.
bool Brennik::truth(const std::string& name, const rt::Args& args) { return call(name, args).truthy(); }

void Brennik::showInterstitialAd() { call("showInterstitialAd"); }
void Brennik::loadSuccessAd(const Text& strAchievement, const Text& strReward, bool useGameGUI) {
  // Arguments are matched by position, and a null text still fills its place as a none value, so
  // the later arguments do not shift.
  call("loadSuccessAd", {arg(strAchievement), arg(strReward), useGameGUI});
}
void Brennik::showSuccessAd(const Text& tag, const Text& filterName) { call("showSuccessAd", {arg(tag), arg(filterName)}); }
void Brennik::loadHelperAd(const Text& strCaption, const Text& strEnticementText, const Text& strReward,
                           const Text& strButtonLabel, bool useGameGUI) {
  call("loadHelperAd", {arg(strCaption), arg(strEnticementText), arg(strReward), arg(strButtonLabel), useGameGUI});
}
void Brennik::showHelperAd(const Text& tag, const Text& filterName) { call("showHelperAd", {arg(tag), arg(filterName)}); }
void Brennik::loadNeutralAd(const Text& strCaption, const Text& strBody, bool useGameGUI) {
  call("loadNeutralAd", {arg(strCaption), arg(strBody), useGameGUI});
}
void Brennik::showNeutralAd(const Text& tag, const Text& filterName) { call("showNeutralAd", {arg(tag), arg(filterName)}); }
void Brennik::filterSuccessAds(const Text& filterName, const Text& filterKeywords) {
  call("filterSuccessAds", {arg(filterName), arg(filterKeywords)});
}
void Brennik::filterHelperAds(const Text& filterName, const Text& filterKeywords) {
  call("filterHelperAds", {arg(filterName), arg(filterKeywords)});
}
void Brennik::filterNeutralAds(const Text& filterName, const Text& filterKeywords) {
  call("filterNeutralAds", {arg(filterName), arg(filterKeywords)});
}
// The queries need their answer from the call itself; nothing is cached here, so each use asks the
// library again.
Text Brennik::getSuccessAdNetworkName(const Text& f) { return text("getSuccessAdNetworkName", {arg(f)}); }
Text Brennik::getSuccessAdNetworkType(const Text& f) { return text("getSuccessAdNetworkType", {arg(f)}); }
Text Brennik::getSuccessAdNetworkTags(const Text& f) { return text("getSuccessAdNetworkTags", {arg(f)}); }
bool Brennik::doesSuccessAdProvideGUI(const Text& f) { return truth("doesSuccessAdProvideGUI", {arg(f)}); }
Text Brennik::getHelperAdNetworkName(const Text& f) { return text("getHelperAdNetworkName", {arg(f)}); }
Text Brennik::getHelperAdNetworkType(const Text& f) { return text("getHelperAdNetworkType", {arg(f)}); }
Text Brennik::getHelperAdNetworkTags(const Text& f) { return text("getHelperAdNetworkTags", {arg(f)}); }
bool Brennik::doesHelperAdProvideGUI(const Text& f) { return truth("doesHelperAdProvideGUI", {arg(f)}); }
Text Brennik::getNeutralAdNetworkName(const Text& f) { return text("getNeutralAdNetworkName", {arg(f)}); }
Text Brennik::getNeutralAdNetworkType(const Text& f) { return text("getNeutralAdNetworkType", {arg(f)}); }
Text Brennik::getNeutralAdNetworkTags(const Text& f) { return text("getNeutralAdNetworkTags", {arg(f)}); }
bool Brennik::doesNeutralAdProvideGUI(const Text& f) { return truth("doesNeutralAdProvideGUI", {arg(f)}); }
void Brennik::reportAchievement(const Text& achievementName) { call("reportAchievement", {arg(achievementName)}); }
void Brennik::reportPurchase(const Text& productName, double productPrice) {
  call("reportPurchase", {arg(productName), productPrice});
}
void Brennik::showMoreGames() { call("showMoreGames"); }
void Brennik::showNewsletter() { call("showNewsletter"); }
void Brennik::showVeltriskGames() { call("showVeltriskGames"); }
void Brennik::suspendAdsForHours(int hours) { call("suspendAdsForHours", {hours}); }
void Brennik::enableLocalNotification(const Text& message) { call("enableLocalNotification", {arg(message)}); }
void Brennik::disableLocalNotification() { call("disableLocalNotification"); }
bool Brennik::arePushNotificationsAvailable() { return truth("arePushNotificationsAvailable"); }
void Brennik::setPushNotificationsChannel(const Text& channel) { call("setPushNotificationsChannel", {arg(channel)}); }
void Brennik::enablePushNotifications() { call("enablePushNotifications"); }
void Brennik::disablePushNotifications() { call("disablePushNotifications"); }
void Brennik::enterGameScreen(const Text& name, bool allowOverlays) { call("enterGameScreen", {arg(name), allowOverlays}); }
void Brennik::leaveGameScreen() { call("leaveGameScreen"); }
void Brennik::setSuccessAdsAutoMode(const Text& strSuccessAchievement, const Text& strSuccessReward, bool useGameGUI) {
  // Same argument order as loadSuccessAd; the helper and neutral variants below likewise mirror
  // loadHelperAd and loadNeutralAd.
  call("setSuccessAdsAutoMode", {arg(strSuccessAchievement), arg(strSuccessReward), useGameGUI});
}
void Brennik::setHelperAdsAutoMode(const Text& strHelperCaption, const Text& strHelperEnticementText,
                                   const Text& strHelperReward, const Text& strHelperButtonLabel, bool useGameGUI) {
  call("setHelperAdsAutoMode",
       {arg(strHelperCaption), arg(strHelperEnticementText), arg(strHelperReward), arg(strHelperButtonLabel), useGameGUI});
}
void Brennik::setNeutralAdsAutoMode(const Text& strNeutralCaption, const Text& strNeutralBody, bool useGameGUI) {
  call("setNeutralAdsAutoMode", {arg(strNeutralCaption), arg(strNeutralBody), useGameGUI});
}
void Brennik::rewardedAdSetupComplete() { call("rewardedAdSetupComplete"); }

}  // namespace airconnector
