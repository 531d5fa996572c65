#include "placeholders/playerservices/Services.h"

#include "mvgamewrapper/HostLog.h"

namespace morvane::playerservices {

RetentionManager::RetentionManager() { recorderOf<RetentionManager>().record("RetentionManager()"); }
void RetentionManager::receiveGameState(const std::string& state) { recorderOf<RetentionManager>().record("receiveGameState " + state); }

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

}  // namespace morvane::playerservices
