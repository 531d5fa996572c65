#include "placeholders/playerservices/Services.h"

#include <cctype>

#include "mvgamewrapper/HostLog.h"
#include "rt/value/Error.h"

namespace morvane::playerservices {

TrackingManager::TrackingManager() { recorderOf<TrackingManager>().record("TrackingManager()"); }
void TrackingManager::trackCustomEvent(const std::string& name) {
  mvgamewrapper::textDebug("Tracking event: " + name);
  recorderOf<TrackingManager>().record("trackCustomEvent " + name);
}
void TrackingManager::trackCustomEventWithParams(const std::string& event, const rt::Value& params) {
  std::string call = "trackCustomEventWithParams " + event;
  if (!params.isNone()) call.append(" ").append(params.stringifyJson());
  recorderOf<TrackingManager>().record(call);
}
void TrackingManager::endSession() { recorderOf<TrackingManager>().record("endSession"); }

RetentionManager::RetentionManager() { recorderOf<RetentionManager>().record("RetentionManager()"); }
void RetentionManager::receiveGameState(const std::string& state) { recorderOf<RetentionManager>().record("receiveGameState " + state); }
bool RetentionManager::showEmailSignUpAd() {
  recorderOf<RetentionManager>().record("showEmailSignUpAd");
  return false;
}

SharingManager::SharingManager() { recorderOf<SharingManager>().record("SharingManager()"); }
void SharingManager::shareImage(const rt::Value&, const std::string& title, const std::string& message) {
  recorderOf<SharingManager>().record("shareImage " + title + " " + message);
}
void SharingManager::shareText(const std::string& title, const std::string& message) {
  recorderOf<SharingManager>().record("shareText " + title + " " + message);
}

void OverlayManager::registerOverlay(const std::string& item) { recorderOf<OverlayManager>().record("registerOverlay " + item); }
void OverlayManager::checkOverlaysWithGameLocation(const std::string& location) {
  mvgamewrapper::textDebug("Check overlay with location of:" + location);
  recorderOf<OverlayManager>().record("checkOverlaysWithGameLocation " + location);
}
void OverlayManager::onActivate() { recorderOf<OverlayManager>().record("onActivate"); }

QuickLaunchManager::QuickLaunchManager() { recorderOf<QuickLaunchManager>().record("QuickLaunchManager()"); }
void QuickLaunchManager::checkOverlaysWithGameLocation(const std::string& state) {
  recorderOf<QuickLaunchManager>().record("checkOverlaysWithGameLocation " + state);
}

EasyPushNotificationManager::EasyPushNotificationManager() {}

void DailyLevelUpdater(const std::string& gameName, const std::function<void()>& onComplete) {
  mvgamewrapper::textDebug("Daily levels of " + gameName + ": no download service");
  try {
    onComplete();
  } catch (const std::exception&) {
  }
}

void MVNotifyExtension::checkPollService(const std::string& channel, const std::string&) {
  for (unsigned char c : channel)
    if (!std::isalnum(c) && c != '_') throw rt::Error("Channel must be alphanumeric, no spaces, periods, symbols, etc.");
  throw rt::Error("The notification extension com.morvane.mvnotifyservice is not available.");
}

}  // namespace morvane::playerservices
